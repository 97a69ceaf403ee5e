#pragma once
// LocalNotificationManager: calls players back. Going to the background schedules up to eight
// notifications, from two hours to four weeks ahead and never before 10:00 local time; every start
// clears them and reports whether a notification opened the app. While the game runs, due ones
// are shown once a second. Knows nothing of the game's screens.
#include <functional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "services/LocalClock.h"

namespace rungle {

class LocalNotificationManager : public ComponentOf<LocalNotificationManager> {
public:
    /// The first manager started.
    static inline LocalNotificationManager* Instance = nullptr;

    /// Minutes after going to the background, by the position of the text.
    static constexpr int kScheduleMinutes[8] = {120, 1440, 4320, 7200, 10080, 20160, 30240, 40320};
    static constexpr const char* PACKAGE_ID = "com.rungle.game";
    static constexpr const char* PRODUCT_NAME = "Rungle";

    /// Message texts, one per notification in schedule order; eight at most are used.
    std::vector<std::string> notiTexts;
    /// When true, going to the background schedules nothing.
    bool isAd = false;
    bool isInitChannel = false;
    /// Local time now; tests fix it.
    LocalClock::Function clock = LocalClock::Default();
    /// The operating system's description; old releases ("4.4", "5.1"...) get no emojis.
    std::function<std::string()> osDescription = DefaultOsDescription;

    void CheckOpenNoti();
    void CreateChannel();
    void SetNotification();
    /// Schedules one notification `delayMin` minutes from now, moved past 10:00 when it would
    /// come in the night. `type` is not used.
    void Set(int id, int delayMin, const std::string& title, const std::string& message, int type = 0);
    /// Cancels every scheduled notification of the app; `id` is not used.
    void Cancel(int id);
    void CancelAll();
    void LogNotificationParams();
    void Init() {}

    static std::string DefaultOsDescription();
    /// "02:00:00", or "1.00:00:00" with days.
    static std::string DelayText(int delayMin);

protected:
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    void ScheduleChanged();
    float deliverTimerSec_ = 0;
    /// When the soonest scheduled notification is due, on the real clock; -1 for none.
    double nextFireRealSec_ = -1;
};

}  // namespace rungle
