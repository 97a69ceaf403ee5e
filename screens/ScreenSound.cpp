/*
 * Keeps each audio switch as an integer preference and plays the click only while the sound switch
 * is on; SwitchKey gives reading and writing the same key.
 */
#include "screens/ScreenSound.h"

#include "platform/Log.h"
#include "platform/Prefs.h"
#include "presentation/SoundManager.h"

namespace rungle {
namespace {

const char* SwitchKey(AudioSwitch type) {
    switch (type) {
        case AudioSwitch::Sound: return "SoundOn";
        case AudioSwitch::Vibration: return "Vibration";
        // Music leaves the switch and shares the final return, which also covers a value outside
        // the enum.
        case AudioSwitch::Music: break;
    }
    return "Music";
}

}  // namespace

void ScreenSound::Click() {
    if (IsActivating(AudioSwitch::Sound)) SoundManager::Play(SFX::clickSFX);
}

void ScreenSound::CoinReward() { Log::Info("SFX coinReward"); }

void ScreenSound::SingleCoin() { Log::Info("SFX singleCoin"); }

void ScreenSound::PlayWin() { Log::Info("SFX winSfx"); }

void ScreenSound::FadeMusic(float volume, float sec) { Log::Info(Format("music: volume to %.1f over %.1f s", volume, sec)); }

void ScreenSound::PauseSFX() {}

void ScreenSound::ResumeSFX() {}

// A key never stored reads as 1, so on; a stored value other than 1 counts as off.
bool ScreenSound::IsActivating(AudioSwitch type) { return Prefs::GetInt(SwitchKey(type), 1) == 1; }

void ScreenSound::SetActivating(AudioSwitch type, bool active) { Prefs::SetInt(SwitchKey(type), active ? 1 : 0); }

}  // namespace rungle
