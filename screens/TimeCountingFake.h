#pragma once
// TimeCountingFake: a label that counts down to a deadline kept in the preference store and starts
// a new period of `dayCount` days whenever the deadline has passed, counting the periods that ran
// out. Redraws about once a second on game time; every focus change recomputes the time left from
// the stored deadline. Knows nothing of the panel that carries it.
#include <string>

#include "platform/Component.h"
#include "platform/ui/ITextLabel.h"
#include "services/LocalClock.h"

namespace rungle {

class TimeCountingFake : public ComponentOf<TimeCountingFake> {
public:
    /// Preference key of the deadline ("ddMMyyyy HHmmss", local time); the run-out counter lives
    /// under KEY + "_T_O_COUNT".
    std::string KEY;
    /// Where the countdown is shown; may be null (nothing is drawn).
    ITextLabel* timeText = nullptr;
    /// Composite format whose {0} receives the time text, e.g. "Ends in {0}".
    std::string contentText = "{0}";
    /// Format for the time formatter; empty means "{0}:{1}:{2}" (hours, minutes, seconds).
    std::string customFormat;
    /// With a custom format: days, hours and minutes instead of hours, minutes and seconds.
    bool isUseDayFormat = false;
    /// Length of a period in days. 2 by default; values below 1 are taken as 1.
    int dayCount = 2;
    /// Local time now; tests fix it.
    LocalClock::Function clock = LocalClock::Default();

    bool isCustomFormat = false;
    float totalSec = 0;   ///< seconds left
    bool isCounting = false;
    float interval = 0;   ///< seconds until the next redraw

    void Setup();
    void ResetTime();
    /// Setup(), then the number of periods that ran out so far.
    int GetOutOfTimeCount();
    /// The text last shown.
    const std::string& shownText() const { return shownText_; }

    void Describe(nlohmann::json& out) const override;

protected:
    void OnEnable() override;
    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;

private:
    std::string CountKey() const { return KEY + "_T_O_COUNT"; }
    int PeriodDays() const;
    void StartPeriod(DateTime now);
    void Redraw();
    std::string shownText_;
};

}  // namespace rungle
