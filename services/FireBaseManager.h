#pragma once
// FireBaseManager: the front of the analytics service. For now each event is only written to the
// log ("LOG " and the name); sending, delays and parameters come with the analytics issue. Knows
// nothing of why an event is logged.
#include <string>

#include "data/GameMode.h"
#include "platform/Component.h"

namespace rungle {

class FireBaseManager : public ComponentOf<FireBaseManager> {
public:
    /// Set when the first front wakes; cleared when it is destroyed and on engine shutdown.
    static inline FireBaseManager* Instance = nullptr;

    void LogEvent(const std::string& eventName);
    void LogLevelEnd(int level, GameMode mode);
    /// "Best_007": the name followed by the level with at least three digits.
    static std::string WithLevel(const std::string& prefix, int level);

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace rungle
