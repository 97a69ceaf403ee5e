// The audio layer under the sound manager: decoding WAV bytes (and refusing bad ones with a log
// line), players over the mixer on the engine's virtual clock, and vibration behind its switch.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/Haptics.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioPlayer.h"
#include "platform/audio/WavReader.h"
#include "presentation/AudioType.h"
#include "presentation/SoundManager.h"
#include "tests/unit/data/DataFixture.h"

namespace rungle::test {
namespace {

// Builds WAV files byte by byte in memory and feeds them to the decoder, then plays generated
// clips through a player and the shared mixer. Put16 and Put32 append a value's bytes as they lie
// in memory, which matches the WAV layout on a little-endian host, and Wav joins them into a
// header whose fields a test can spoil one at a time. The player tests need the fixture because
// playback time moves with Frames.
void Put32(std::string& s, uint32_t v) { s.append(reinterpret_cast<const char*>(&v), 4); }
void Put16(std::string& s, uint16_t v) { s.append(reinterpret_cast<const char*>(&v), 2); }

/// A WAV file with the given format and raw sample bytes.
std::string Wav(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits, const std::string& data) {
    std::string s = "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and 8
    // for the data chunk's header make 36, plus the samples.
    Put32(s, uint32_t(36 + data.size()));
    s += "WAVEfmt ";
    Put32(s, 16);
    Put16(s, tag);
    Put16(s, channels);
    Put32(s, rate);
    // Bytes per second, then bytes per sample frame: 22050 Hz stereo at 16 bits gives 88200 and 4.
    Put32(s, rate * channels * bits / 8);
    Put16(s, uint16_t(channels * bits / 8));
    Put16(s, bits);
    s += "data";
    Put32(s, uint32_t(data.size()));
    return s + data;
}

std::string Samples16(std::initializer_list<int16_t> v) {
    std::string s;
    for (int16_t x : v) Put16(s, uint16_t(x));
    return s;
}

TEST(WavReaderTest, DecodesPcmAndRefusesWhatItCannotRead) {
    // Two stereo frames: 16384 and 0 become 0.5 and 0, averaging 0.25, while two samples of -32768
    // average -1.
    auto stereo = WavReader::Decode(Wav(1, 2, 22050, 16, Samples16({16384, 0, -32768, -32768})), "stereo");
    ASSERT_TRUE(stereo);
    ASSERT_EQ(stereo->samples.size(), 2u);
    EXPECT_FLOAT_EQ(stereo->samples[0], 0.25f) << "channels mixed down";
    EXPECT_FLOAT_EQ(stereo->samples[1], -1.0f);
    // Eight-bit WAV samples are unsigned around 128, so 0xff decodes to 127/128, about 0.992.
    auto eight = WavReader::Decode(Wav(1, 1, 8000, 8, std::string("\x80\xff", 2)), "eight");
    ASSERT_TRUE(eight);
    EXPECT_EQ(eight->sampleRate, 8000);
    EXPECT_NEAR(eight->samples[1], 0.99f, 0.01f);

    std::string good = Wav(1, 1, 22050, 16, Samples16({1, 2, 3}));
    struct Case {
        const char* what;
        std::string bytes;
    } bad[] = {
        {"empty", ""},
        {"not a riff file", "RIFX" + good.substr(4)},
        {"cut inside the header", good.substr(0, 30)},
        {"compressed", Wav(2, 1, 22050, 4, "ab")},
        {"twelve-bit", Wav(1, 1, 22050, 12, "abcd")},
        {"no channels", Wav(1, 0, 22050, 16, "ab")},
    };
    for (auto& c : bad) {
        // Capture restarts for each case, so one case's log line cannot satisfy the next.
        Log::StartCapture();
        EXPECT_FALSE(WavReader::Decode(c.bytes, "bad")) << c.what;
        EXPECT_TRUE(Logged(Log::StopCapture(), "audio: cannot read clip 'bad'")) << c.what;
    }
    // The header still promises 6 data bytes but 5 remain, which is two whole samples.
    auto cut = WavReader::Decode(good.substr(0, good.size() - 1), "cut");  // a half sample short
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->samples.size(), 2u) << "a cut-off file keeps what is there";
}

class PlayerTest : public DataTest {
protected:
    ClipRef Clip(const std::string& name, float sec) {
        auto clip = std::make_shared<AudioClip>();
        clip->name = name;
        // The count follows the clip's own default rate, so the clip lasts sec seconds whatever
        // that rate is.
        clip->samples.assign(size_t(sec * clip->sampleRate), 0.5f);
        return clip;
    }
};

TEST_F(PlayerTest, OneShotsEndOnTheVirtualClockWhileALoopGoesOnAndPauseHoldsBoth) {
    auto& player = Top("Player").AddComponent<AudioPlayer>();
    player.clip = Clip("loop", 0.5f);
    player.loop = true;
    player.SetVolume(0.5f);
    player.Play();
    player.PlayOneShot(Clip("blip", 0.1f), 0.8f);
    EXPECT_FLOAT_EQ(AudioMixer::Get().played().back().volume, 0.4f) << "one-shot × player volume";
    // At sixty frames a second this outlasts the 0.1 s blip but not the 0.5 s loop.
    Frames(12);  // 0.2 s
    EXPECT_EQ(AudioMixer::Get().activeVoices(), 1) << "the blip has ended";
    Frames(30);  // 0.7 s: past the loop's length
    EXPECT_TRUE(player.isPlaying());
    // The position wraps at the clip's length: 42 frames are 0.7 s, less 0.5 s leaves 0.2 s.
    EXPECT_NEAR(player.time(), 0.2f, 0.03f);
    player.Pause();
    float held = player.time();
    Frames(30);
    EXPECT_FALSE(player.isPlaying());
    EXPECT_FLOAT_EQ(player.time(), held);
    player.UnPause();
    EXPECT_TRUE(player.isPlaying());
    player.Stop();
    EXPECT_EQ(AudioMixer::Get().activeVoices(), 0);
}

TEST_F(PlayerTest, VibrationFollowsItsSwitch) {
    auto& sound = SoundManager::AddTo(Top("Sound"));
    Haptics::ClearPlayed();
    sound.Vibrate();
    ASSERT_EQ(Haptics::played().size(), 1u);
    EXPECT_FALSE(Haptics::played()[0].options.fallbackToVibration);
    EXPECT_TRUE(Haptics::played()[0].options.gamepadRumble);
    sound.SetActivating(AudioType::Vibration, false);
    sound.Vibrate();
    EXPECT_EQ(Haptics::played().size(), 1u);
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(Prefs::GetInt("Vibration", -1), 0);
}

}  // namespace
}  // namespace rungle::test
