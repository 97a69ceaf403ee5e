#pragma once
// FirstOpenController: records the very first start of an install and counts starts of its own
// ("PLAY_COUNT", separate from the facade's "OPEN_COUNT"). On the first start it also empties the
// wallet. Knows nothing of levels.
#include "platform/Component.h"

namespace rungle {

class FirstOpenController : public ComponentOf<FirstOpenController> {
public:
    static constexpr const char* FIRST_START_KEY = "IsGameStartedForTheFirstTime";
    static constexpr const char* RATED_KEY = "Did player rate game";
    static constexpr const char* PLAY_COUNT_KEY = "PLAY_COUNT";
    static constexpr int OPEN_AGAIN = 111;
    static constexpr int OPEN_FIRST = 123;

    /// The first record created in this run; cleared when it is destroyed.
    static inline FirstOpenController* instance = nullptr;
    /// OPEN_FIRST during the run of the very first start, OPEN_AGAIN otherwise.
    int open = 0;

    bool IsOpenFirst() const { return open != OPEN_AGAIN; }
    static bool DidPlayerRate();
    static void PlayerRated();
    /// Starts counted by this record; 1 during the first start.
    static int PlayCount();

protected:
    void Awake() override;
};

}  // namespace rungle
