#pragma once
// SkipLadderUI: the popup a skip opens over the next level — the skipped level's ladder looked
// back on (the player's chain so far beside a shortest one) and one Continue. The skip itself
// has already happened when it opens, so closing the game here loses nothing. Knows nothing of
// paying for skips.
#include "platform/ui/ITextLabel.h"
#include "screens/Panel.h"

namespace rungle {

class LadderView;
class RectTransform;
struct LadderReview;

class SkipLadderUI : public Panel {
public:
    /// Set at PostInit; cleared when destroyed and on engine shutdown.
    static inline SkipLadderUI* Instance = nullptr;
    /// Set in the scene; either may be null.
    ITextLabel* titleText = nullptr;
    LadderView* ladderView = nullptr;
    /// The card, which fits the ladder: its height is the ladder's and cardBeyondLadder.
    RectTransform* card = nullptr;
    float cardBeyondLadder = 0;

    void PostInit() override;
    /// Opens the popup on `review`, titled with its level.
    void ShowReview(const LadderReview& review);
    void Button_Continue();
};

}  // namespace rungle
