#pragma once
// Haptics: the platform's haptic feedback — named patterns played on whatever the device offers
// (a phone's engine, the rumble of an attached game controller), nothing where there is none.
// Every request is kept in `played()` (cleared on engine shutdown) so tests can assert it.
// Knows nothing of the game's switches.
#include <memory>
#include <string>
#include <vector>

namespace rungle {

enum class HapticPattern { Success };

struct HapticOptions {
    /// Where there are no haptics, buzz the device's plain vibrator instead.
    bool fallbackToVibration = false;
    /// Also rumble attached game controllers.
    bool gamepadRumble = true;
};

struct HapticEvent {
    HapticPattern pattern = HapticPattern::Success;
    HapticOptions options;
    double realSec = 0;  ///< real seconds since start
};

/// What plays a pattern: the desktop's controller rumble, the headless recorder.
class HapticsDevice {
public:
    virtual ~HapticsDevice() = default;
    virtual void Play(HapticPattern pattern, const HapticOptions& options) = 0;
};

class Haptics {
public:
    static void Play(HapticPattern pattern, const HapticOptions& options = {});
    /// Takes the device; null: requests are only recorded.
    static void SetDevice(std::unique_ptr<HapticsDevice> device);
    static const std::vector<HapticEvent>& played();
    static void ClearPlayed();
    static const char* PatternName(HapticPattern pattern);
};

}  // namespace rungle
