// The settings' sound switch: each press clicks twice (the toggle, then the panel), and both clicks
// obey the state stored by that press, so turning sounds off is silent and turning them on is not.
#include "platform/audio/AudioMixer.h"
#include "presentation/SoundManager.h"
#include "screens/Button_Audio.h"
#include "screens/SettingUI.h"
#include "tests/unit/data/DataFixture.h"

namespace rungle::test {
namespace {

class SettingsSoundTest : public DataTest {
protected:
    SettingsSoundTest() {
        Top("Sound").AddComponent<SoundManager>();
        GameObject& panel = Top("SettingUI");
        setting = &panel.AddComponent<SettingUI>();
        for (auto [name, type, toggle] : {std::tuple{"Button_Sound", AudioType::Sound, &setting->buttonSound},
                                          std::tuple{"Button_Vibrate", AudioType::Vibration, &setting->buttonVibration}}) {
            GameObject& o = panel.AddChild(name);
            auto& audio = o.AddComponent<Button_Audio>();
            audio.type = type;
            audio.deactiveObj = &o.AddChild("On");  // shown while the switch is on
            audio.activeObj = &o.AddChild("Off");
            *toggle = &audio;
        }
        Frames(1);
        setting->buttonSound->Setup();
    }

    /// Clicks the mixer started during `press` (asked-for sounds that the switch silenced do not count).
    template <typename F>
    int ClicksDuring(F press) {
        AudioMixer::Get().ClearPlayed();
        press();
        int clicks = 0;
        for (const auto& event : AudioMixer::Get().played()) clicks += event.clip == "sounds/click";
        return clicks;
    }

    SettingUI* setting = nullptr;
};

TEST_F(SettingsSoundTest, TurningSoundsOffSilencesBothClicksAndTurningThemOnSoundsBoth) {
    struct Step {
        bool onAfter;
        int clicks;
    };
    GameObject& on = *setting->buttonSound->deactiveObj;
    GameObject& off = *setting->buttonSound->activeObj;
    ASSERT_TRUE(on.activeSelf());
    ASSERT_FALSE(off.activeSelf());
    for (const Step step : {Step{false, 0}, Step{true, 2}, Step{false, 0}}) {
        SCOPED_TRACE(step.onAfter ? "turning on" : "turning off");
        EXPECT_EQ(ClicksDuring([&] { setting->Button_Sound(); }), step.clicks);
        EXPECT_EQ(SoundManager::Instance->IsActivating(AudioType::Sound), step.onAfter);
        EXPECT_EQ(Prefs::GetInt(SoundManager::SOUND_KEY, 1), step.onAfter ? 1 : 0);
        EXPECT_EQ(on.activeSelf(), step.onAfter);
        EXPECT_EQ(off.activeSelf(), !step.onAfter);
    }
}

TEST_F(SettingsSoundTest, TheVibrationSwitchClicksTwiceOnlyWhileSoundsAreOn) {
    EXPECT_EQ(ClicksDuring([&] { setting->Button_Vibrate(); }), 2);
    EXPECT_FALSE(SoundManager::Instance->IsActivating(AudioType::Vibration));
    setting->Button_Sound();
    EXPECT_EQ(ClicksDuring([&] { setting->Button_Vibrate(); }), 0);
    EXPECT_TRUE(SoundManager::Instance->IsActivating(AudioType::Vibration));
}

}  // namespace
}  // namespace rungle::test
