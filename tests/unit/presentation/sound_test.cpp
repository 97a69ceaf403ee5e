// The sound manager on a running engine with the game's own sound table and clips: switches and
// their storage, delayed plays, the coin throttle, music fades and the advertisement muting.
#include <gtest/gtest.h>

#include "data/PrefInfo.h"
#include "platform/Time.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioPlayer.h"
#include "presentation/AudioType.h"
#include "presentation/SoundManager.h"
#include "tests/unit/data/DataFixture.h"

namespace rungle::test {
namespace {

// Runs a sound manager on the test engine and judges it by the mixer's record of started clips,
// the music player's volume and the stored preferences. Make empties that record before adding the
// manager, so Played counts from its first sound. Stored switches that a test relies on must be
// written before Make, and a test that needs the theme running spends a frame after it. Delays,
// fades and the coin throttle move only with Frames, so durations are counted in frames, sixty to
// the second.
class SoundTest : public DataTest {
protected:
    SoundManager& Make() {
        AudioMixer::Get().ClearPlayed();
        sound = &SoundManager::AddTo(Top("Sound"));
        return *sound;
    }
    /// Sounds started since Make, by clip name.
    int Played(const std::string& clip) const {
        int n = 0;
        for (auto& e : AudioMixer::Get().played()) n += e.clip == clip ? 1 : 0;
        return n;
    }
    // Reads through the pointer that Make sets, so Make has to come first.
    float Volume() const { return sound->musicPlayer->volume(); }
    SoundManager* sound = nullptr;
};

TEST_F(SoundTest, SwitchesAreOnExactlyWhenTheStoredValueIsOne) {
    struct Case {
        const char* key;
        AudioType type;
        int stored;  // -100: absent
        bool on;
    } cases[] = {
        {"SoundOn", AudioType::Sound, -100, true}, {"SoundOn", AudioType::Sound, 0, false},
        {"SoundOn", AudioType::Sound, 2, false},   {"Music", AudioType::Music, -100, true},
        {"Music", AudioType::Music, -1, false},    {"Vibration", AudioType::Vibration, 1, true},
        {"Vibration", AudioType::Vibration, 7, false},
    };
    for (auto& c : cases) {
        // Each case starts from empty storage, so a value left by the case before cannot decide
        // the result.
        Prefs::DeleteAll();
        if (c.stored != -100) Prefs::SetInt(c.key, c.stored);
        SoundManager probe;  // FetchData alone: no players needed
        probe.FetchData();
        // An absent key counts as on, but 2, 7 and -1 count as off, so the rule is equality with
        // one and not merely nonzero.
        EXPECT_EQ(probe.IsActivating(c.type), c.on) << c.key << " stored " << c.stored;
    }
}

TEST_F(SoundTest, UnlockingAnItemClapsAndPlaysTheUnlockSound) {
    Make();
    Frames(1);
    // Nothing is called on the manager here: the unlock has to reach it from PrefInfo, which is
    // why it gets a frame to start in first.
    PrefInfo::SetUnlocked(4, true, 2);
    Frames(1);
    EXPECT_TRUE(PrefInfo::IsUnlocked(4, 2));
    EXPECT_EQ(Played("sounds/clap"), 1);
    EXPECT_EQ(Played("sounds/unlock"), 1);
}

TEST_F(SoundTest, FirstStartPlaysTheThemeAndSwitchChangesAreStored) {
    auto& s = Make();
    Frames(1);
    EXPECT_EQ(Played("sounds/theme"), 1);
    EXPECT_FLOAT_EQ(Volume(), 0.9f);
    s.SetActivating(AudioType::Music, false);
    EXPECT_FALSE(s.IsMusicPlaying());
    EXPECT_EQ(Prefs::GetInt("Music", -1), 0);
    // The fade is shorter than one frame, so three frames surely finish it at 0.5. The 0.9 found
    // below then comes from switching the music on.
    s.FadeMusicVolume(0.5f, 0.01f);
    Frames(3);
    s.SetActivating(AudioType::Music, true);  // inside a level at 0.5, back at 0.9
    EXPECT_TRUE(s.IsMusicPlaying());
    EXPECT_FLOAT_EQ(Volume(), 0.9f);
    EXPECT_EQ(Prefs::GetInt("Music", -1), 1);
    s.SetActivating(AudioType::Sound, false);
    s.PlaySFX(SFX::clickSFX, 1, 0);
    EXPECT_EQ(Played("sounds/click"), 0);
    EXPECT_EQ(Prefs::GetInt("SoundOn", -1), 0);
}

TEST_F(SoundTest, ADelayedPlayAsksTheSwitchOnlyWhenRequested) {
    auto& s = Make();
    // Asked for while the switch is on, so it still sounds 30 frames later although the switch has
    // gone off by then.
    s.PlaySFX(SFX::clickSFX, 0.5f, 0.5f);     // requested while on
    s.SetActivating(AudioType::Sound, false);
    s.PlaySFX(SFX::keyboard, 1, 0.25f);       // requested while off
    // After 0.33 s the keyboard sound's 0.25 s have passed and the click's 0.5 s have not; the
    // next 20 frames reach 0.67 s.
    Frames(20);
    EXPECT_EQ(Played("sounds/click"), 0) << "too early";
    Frames(20);
    ASSERT_EQ(Played("sounds/click"), 1);
    EXPECT_EQ(Played("sounds/key"), 0);
    for (auto& e : AudioMixer::Get().played()) {
        if (e.clip == "sounds/click") {
            EXPECT_FLOAT_EQ(e.volume, 0.65f) << "0.15 louder than asked";
        }
    }
}

TEST_F(SoundTest, SingleCoinSoundsOncePerTenthOfGameTime) {
    auto& s = Make();
    Frames(1);
    for (int i = 0; i < 10; ++i) {
        s.PlaySFX(SFX::singleCoin, 1, 0);
        // A frame passes after i = 3 and i = 7, so the requests fall four, four and two to a
        // frame, all within one tenth of a second.
        if (i % 4 == 3) Frames(1);  // ten requests over three frames, 0.05 s
    }
    int coins = 0;
    // The coin sound is drawn from several clips, so any name with this prefix counts.
    for (auto& e : AudioMixer::Get().played()) coins += e.clip.rfind("sounds/coin_", 0) == 0 ? 1 : 0;
    EXPECT_EQ(coins, 1);

    Time::SetTimeScale(0);  // an advertisement: the throttle stands still
    // Half a second of frames adds no game time, so the next request is still refused. Ten frames
    // at normal scale add 0.17 s and let the last one through, for two in all; a throttle on real
    // time would give three.
    Frames(30);
    s.PlaySFX(SFX::singleCoin, 1, 0);
    Time::SetTimeScale(1);
    Frames(10);
    s.PlaySFX(SFX::singleCoin, 1, 0);
    coins = 0;
    for (auto& e : AudioMixer::Get().played()) coins += e.clip.rfind("sounds/coin_", 0) == 0 ? 1 : 0;
    EXPECT_EQ(coins, 2);
}

TEST_F(SoundTest, FadesStandStillAtTimeScaleZeroAndASecondTakesOverWhereTheFirstStopped) {
    auto& s = Make();
    Frames(1);
    s.FadeMusicVolume(0.5f, 0.5f);
    // Going from 0.9 to 0.5 in half a second, the volume is near 0.7 after 15 frames.
    Frames(15);  // a quarter second: about half way
    float halfway = Volume();
    EXPECT_NEAR(halfway, 0.7f, 0.03f);
    Time::SetTimeScale(0);
    Frames(60);
    EXPECT_FLOAT_EQ(Volume(), halfway);
    Time::SetTimeScale(1);
    // The new fade runs from about 0.7 to 0.1 in one second, so 30 frames bring it near 0.4. If
    // the first fade kept running, it would pull the volume towards 0.5 instead.
    s.FadeMusicVolume(0.1f, 1.0f);
    float first = Volume();
    EXPECT_NEAR(first, halfway, 0.03f) << "the second fade starts where the first is";
    Frames(30);
    EXPECT_NEAR(Volume(), (halfway + 0.1f) / 2, 0.03f);
    Frames(40);
    EXPECT_FLOAT_EQ(Volume(), 0.1f);
}

TEST_F(SoundTest, AdvertisementMutesWithoutStoringAndRestoresTheSwitches) {
    // Written before Make, so the manager starts with music off, while the sound switch has no
    // stored value and counts as on.
    Prefs::SetInt("Music", 0);
    auto& s = Make();
    Frames(1);
    s.SetMusicAndSoundAds(false);
    EXPECT_FALSE(Prefs::HasKey("SoundOn")) << "a kill while the ad is up keeps the player's switches";
    EXPECT_EQ(Prefs::GetInt("Music", -1), 0);
    // The mute lives in memory only: the switch reads off although nothing was stored for it.
    EXPECT_FALSE(s.soundBool());
    s.PlaySFX(SFX::clickSFX, 1, 0);
    EXPECT_EQ(Played("sounds/click"), 0);
    // Closing the advertisement writes both switches: sound returns to on and is now stored, and
    // music returns to the player's own off.
    s.SetMusicAndSoundAds(true);
    EXPECT_EQ(Prefs::GetInt("SoundOn", -1), 1);
    EXPECT_EQ(Prefs::GetInt("Music", -1), 0);
    EXPECT_FALSE(s.IsMusicPlaying());
}

TEST_F(SoundTest, ChangingToAnotherClipFadesWhileTheSameClipOnlySetsTheVolume) {
    auto& s = Make();
    auto menu = std::make_shared<AudioClip>();
    menu->name = "menu";
    menu->samples.assign(22050 * 5, 0.2f);
    // The manager's own table gets a second music clip, which must be there before ChangeMusic
    // asks for menutheme.
    s.soundPrefab.clips.push_back({menu, SFX::menutheme});
    Frames(1);
    Log::StartCapture();
    // The theme is already playing, so the volume is set within the call and no fade starts.
    s.ChangeMusic(SFX::theme, 0.4f, false, false);
    EXPECT_FLOAT_EQ(Volume(), 0.4f);
    s.ChangeMusic(SFX::menutheme, 0.7f, false, false);
    EXPECT_EQ(s.musicPlayer->clip->name, "sounds/theme") << "fading out first";
    Frames(70);  // 0.5 s out, 0.5 s in
    auto lines = Log::StopCapture();
    int fades = 0;
    for (auto& l : lines) fades += l.text == "ISISIS:False";
    EXPECT_EQ(fades, 1) << "one faded change, none for the same clip";
    EXPECT_EQ(s.musicPlayer->clip->name, "menu");
    EXPECT_FLOAT_EQ(Volume(), 0.7f);
    EXPECT_FALSE(s.isChanging);
}

TEST_F(SoundTest, StackedOrUnmatchedAdvertisementCallsNeverLeaveTheGameMuted) {
    auto& s = Make();
    Frames(1);
    s.SetMusicAndSoundAds(true);  // a close with no open
    EXPECT_TRUE(s.soundBool());
    EXPECT_TRUE(s.musicBool());
    // The second opening finds the game already muted. If it took those values for the player's
    // switches, the close would bring back silence; one close must undo both openings.
    s.SetMusicAndSoundAds(false);  // an interstitial, then a rewarded one over it
    s.SetMusicAndSoundAds(false);
    s.SetMusicAndSoundAds(true);
    EXPECT_EQ(Prefs::GetInt("SoundOn", -1), 1);
    EXPECT_EQ(Prefs::GetInt("Music", -1), 1);
    EXPECT_TRUE(s.IsMusicPlaying());
    EXPECT_FLOAT_EQ(Volume(), 0.9f);
}

TEST_F(SoundTest, TheGamesSoundTableLoadsEveryClipItNames) {
    Log::StartCapture();
    auto table = SoundPrefab::Load("sounds/SoundPrefab");
    auto lines = Log::StopCapture();
    ASSERT_TRUE(table);
    // An error logged while the table loads fails the test and shows its text.
    for (auto& l : lines) EXPECT_NE(l.level, LogLevel::Error) << l.text;
    EXPECT_EQ(table->clips.size(), 8u);
    EXPECT_EQ(table->coinClips.size(), 3u);
    EXPECT_EQ(table->winClips.size(), 3u);
    for (SFX name : {SFX::clickSFX, SFX::keyboard, SFX::keyboardDelete, SFX::theme, SFX::winSfx, SFX::coinReward,
                     SFX::clap, SFX::unlockSkin}) {
        auto clip = table->GetClip(name);
        ASSERT_TRUE(clip) << SfxName(name);
        EXPECT_EQ(clip->sampleRate, 22050);
    }
    EXPECT_EQ(table->GetClip(SFX::popUpOpen), nullptr) << "names the game never plays map to nothing";
}

TEST_F(SoundTest, ScreamAndSingleCoinNeverReadTheClipList) {
    SoundPrefab table;
    auto clip = std::make_shared<AudioClip>();
    clip->samples.assign(100, 0.1f);
    // Scream and singleCoin are listed here on purpose, to show that the lookup passes over these
    // entries, while clap in the same list is found.
    table.clips = {{clip, SFX::scream}, {clip, SFX::singleCoin}, {clip, SFX::clap}};
    EXPECT_EQ(table.GetClip(SFX::scream), nullptr);
    EXPECT_EQ(table.GetClip(SFX::singleCoin), nullptr);
    EXPECT_EQ(table.GetClip(SFX::clap), clip);
    EXPECT_EQ(table.GetClip(SFX::fall), nullptr);
    // With a single coin clip, whichever one the lookup picks must be this one.
    table.coinClips = {clip};
    EXPECT_EQ(table.GetClip(SFX::singleCoin), clip);
}

}  // namespace
}  // namespace rungle::test
