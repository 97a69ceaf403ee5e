// Compressed music and clips that arrive late: the theme decodes from Ogg Vorbis (whole, and in
// slices across frames while it already plays), damaged Ogg files are refused with one log line
// and give a silent clip, a missing clip is logged once, and a clip that arrives after it was
// asked for starts on the players still waiting for it — paused, stopped or muted ones excepted.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/Files.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioPlayer.h"
#include "platform/audio/VorbisReader.h"
#include "presentation/AudioType.h"
#include "presentation/SoundManager.h"
#include "tests/unit/data/DataFixture.h"

namespace rungle::test {
namespace {

// 32 s at 22050 Hz is 705600 frames. The clips are mono, so one frame is one sample and the number
// can be compared with both samples.size() and readyFrames().
constexpr size_t kThemeFrames = 32 * 22050;

// An unreadable file gives an empty string instead of throwing, so the failure shows in the
// caller's own assertion on the decoded clip or on the size.
std::string ThemeBytes() {
    auto bytes = Files::ReadAll(std::string(RUNGLE_SOURCE_DIR) + "/assets/sounds/theme.ogg");
    return bytes ? *bytes : std::string();
}

// Counts lines, not occurrences: a line that holds the part twice adds one. A short part such as
// "audio:" also matches every longer message that contains it.
int LinesWith(const std::vector<LogLine>& lines, const std::string& part) {
    int n = 0;
    for (auto& line : lines) n += line.text.find(part) != std::string::npos ? 1 : 0;
    return n;
}

class ClipTest : public DataTest {
protected:
    // The clip cache and the mixer's record of starts are reached through statics and outlive a
    // single test. Pending decodes are finished before the cache is emptied, and the record is
    // cleared so that Played() counts from zero.
    ClipTest() {
        AudioClips::FinishDecoding();
        AudioClips::ReleaseAll();
        AudioMixer::Get().ClearPlayed();
    }
    ~ClipTest() override { AudioClips::ReleaseAll(); }

    /// Starts of `clip` since the test began.
    static int Played(const std::string& clip) {
        int n = 0;
        for (auto& e : AudioMixer::Get().played()) n += e.clip == clip ? 1 : 0;
        return n;
    }
};

TEST_F(ClipTest, TheThemeDecodesToMonoAt22050HzAtTheLoudnessItWasMadeAt) {
    auto clip = VorbisReader::Decode(ThemeBytes(), "sounds/theme");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->sampleRate, 22050);
    EXPECT_EQ(clip->samples.size(), kThemeFrames) << "32 s, to the frame";
    double sum = 0;
    float peak = 0;
    for (float s : clip->samples) {
        sum += double(s) * s;
        peak = std::max(peak, std::fabs(s));
    }
    // The sum holds squares, so 10 * log10 of their mean equals 20 * log10 of the RMS. -18 dB is a
    // mean square of about 0.0158, or an RMS of about 0.126.
    double rmsDb = 10 * std::log10(sum / double(clip->samples.size()));
    EXPECT_NEAR(rmsDb, -18.0, 0.5) << "tools/make_sounds.py brings it to -18 dBFS";
    // -4 dBFS is about 0.63 and 0.8 is about -1.9 dBFS; the gap leaves room for lossy encoding to
    // move the peak.
    EXPECT_LT(peak, 0.8f) << "its peak is -4 dBFS before encoding";
}

TEST_F(ClipTest, AnOggClipDecodesASliceAFrameWhileItPlays) {
    ClipRef theme = AudioClips::Load("sounds/theme");
    ASSERT_TRUE(theme);
    EXPECT_FALSE(theme->missing);
    ASSERT_EQ(theme->samples.size(), kThemeFrames) << "handed out at its full length at once";
    EXPECT_EQ(theme->readyFrames(), AudioClips::kDecodeFramesPerSlice) << "only the first slice inside Load";

    auto& player = Top("Music").AddComponent<AudioPlayer>();
    player.clip = theme;
    player.loop = true;
    player.Play();
    EXPECT_EQ(Played("sounds/theme"), 1) << "it starts at once, not when decoding ends";
    Frames(1);
    EXPECT_EQ(theme->readyFrames(), 2 * AudioClips::kDecodeFramesPerSlice) << "one slice per frame";
    // With the slice from Load and the one from the frame above, this makes 32 slices at most. The
    // theme is complete by then only if a slice holds at least 705600 / 32 = 22050 frames.
    Frames(30);
    EXPECT_EQ(theme->readyFrames(), kThemeFrames);
    EXPECT_EQ(AudioClips::decodingCount(), 0u);

    // Decoded straight from the bytes, past the clip cache, to give an independent reference. The
    // comparison is exact, sample by sample, with no tolerance.
    auto whole = VorbisReader::Decode(ThemeBytes(), "whole");
    ASSERT_TRUE(whole);
    EXPECT_EQ(theme->samples, whole->samples) << "slices decode the same samples as a whole decode";
}

TEST_F(ClipTest, AVoiceWaitsInSilenceAtFramesNotDecodedYet) {
    ClipRef theme = AudioClips::Load("sounds/theme");
    auto& mixer = AudioMixer::Get();
    const float readySec = float(theme->readyFrames()) / 22050;
    // Starts 0.05 s, about 1100 frames, before the end of what is decoded, so the mix below runs
    // out of samples early in its one-second buffer.
    VoiceId voice = mixer.Start(0, theme, 1, false, readySec - 0.05f, false);
    std::vector<float> out(22050);
    mixer.Mix(out.data(), int(out.size()));  // a second: more than the 0.05 s decoded
    EXPECT_NEAR(mixer.PositionSec(voice), readySec, 0.001f) << "held at the last decoded frame";
    EXPECT_EQ(out.back(), 0.0f) << "silence while it waits";
    EXPECT_TRUE(mixer.IsActive(voice));
    // No Frames() call runs in this test, so the decoder moves only here. The next mix needs a
    // full second of new samples, so the slice must hold at least 22050 frames.
    AudioClips::DecodeSlice();
    mixer.Mix(out.data(), int(out.size()));
    EXPECT_NEAR(mixer.PositionSec(voice), readySec + 1, 0.001f) << "goes on once the decoder is ahead";
    // The mixer is shared between tests, and another one expects no active voices.
    mixer.Stop(voice);
}

TEST_F(ClipTest, DamagedOggFilesAreRefusedWithOneLineAndGiveASilentClip) {
    const std::string good = ThemeBytes();
    ASSERT_GT(good.size(), 10000u);
    std::string flippedEnd = good;
    // Xor with a non-zero value is certain to change the byte, and the length stays the same,
    // which sets this case apart from the truncated ones.
    flippedEnd[flippedEnd.size() - 10] = char(flippedEnd[flippedEnd.size() - 10] ^ 0x5A);
    std::string badHeaders = good;
    // Offset 29 is the 27-byte page header, one segment-table byte and the packet's type byte. The
    // replacement is also six characters, so nothing after it shifts.
    badHeaders.replace(29, 6, "vorbiz");  // the identification header's magic
    // The comment header (the second packet, on the second page) with a count of 2^29 comments:
    // stb's list of them comes to 2^32 bytes, 0 as its int, and it freed the list it never got.
    std::string hugeCommentCount = good;
    {
        // Byte 26 of an Ogg page is its segment count, and the segment sizes follow the 27-byte
        // header. The first page has one segment, so a 30-byte packet puts the second page at 27 +
        // 1 + 30 = 58.
        const size_t page2 = 27 + size_t(uint8_t(good[26])) + size_t(uint8_t(good[27]));
        const size_t packet = page2 + 27 + size_t(uint8_t(good[page2 + 26]));
        // The vendor string's little-endian length follows the type byte and "vorbis", 7 bytes in.
        // Only its two low bytes are read, which is enough below 65536.
        const size_t vendor = uint8_t(good[packet + 7]) | size_t(uint8_t(good[packet + 8])) << 8;
        // The comment count sits after 7 bytes of magic, 4 of length and the vendor string. The
        // explicit length 4 is needed because the literal starts with a zero byte, which would
        // otherwise end it at once.
        hugeCommentCount.replace(packet + 11 + vendor, 4, std::string("\0\0\0\x20", 4));
    }
    std::string garbage(4096, '\0');
    // Computed from the index alone, so the noise is the same in every run and a failure can be
    // repeated.
    for (size_t i = 0; i < garbage.size(); ++i) garbage[i] = char((i * 2654435761u) >> 13);
    struct Case {
        const char* what;
        std::string bytes;
    } bad[] = {
        {"empty", ""},
        {"garbage", garbage},
        {"garbage after an Ogg capture pattern", "OggS" + garbage},
        {"cut in half", good.substr(0, good.size() / 2)},
        {"one byte short", good.substr(0, good.size() - 1)},
        {"cut inside the headers", good.substr(0, 200)},
        {"a damaged last page", flippedEnd},
        {"headers gone, audio pages left", good.substr(good.size() / 2)},
        {"damaged headers", badHeaders},
        {"a comment count beyond the comment header", hugeCommentCount},
        // Found by tests/fuzz: a sparse codebook of millions of entries in a setup header refused
        // after it; stb_vorbis forgot its 7 MB (a leak under the sanitizer build).
        {"a setup header refused after a huge codebook",
         Files::ReadAll(std::string(RUNGLE_SOURCE_DIR) + "/tests/fuzz/corpus/ogg/leak-sparse-codebook").value_or("")},
    };
    for (auto& c : bad) {
        SCOPED_TRACE(c.what);
        AudioClips::ReleaseAll();
        WriteAsset("sounds/broken.ogg", c.bytes);
        // Capture runs from before Load until after the frames, so a second complaint from Play or
        // a later frame would also be counted.
        Log::StartCapture();
        ClipRef clip = AudioClips::Load("sounds/broken");
        auto& player = Top("Player").AddComponent<AudioPlayer>();
        player.clip = clip;
        player.Play();
        Frames(2);
        auto lines = Log::StopCapture();
        EXPECT_EQ(LinesWith(lines, "audio:"), 1) << "one line";
        EXPECT_EQ(LinesWith(lines, "audio: cannot read clip 'sounds/broken'"), 1);
        ASSERT_TRUE(clip);
        EXPECT_TRUE(clip->missing);
        EXPECT_TRUE(clip->samples.empty()) << "silent";
        EXPECT_EQ(Played("sounds/broken"), 0);
        player.Stop();
    }
}

TEST_F(ClipTest, DamageInsideTheStreamNeverCrashesAndSaysSoAtMostOnce) {
    std::string bytes = ThemeBytes();
    // The damage starts a third of the way in and covers 2000 bytes, leaving the headers and the
    // end of the file whole. The clip therefore still gets its full length.
    for (size_t at = bytes.size() / 3; at < bytes.size() / 3 + 2000; ++at) bytes[at] = char(at * 7);
    WriteAsset("sounds/scratched.ogg", bytes);
    Log::StartCapture();
    ClipRef clip = AudioClips::Load("sounds/scratched");
    auto& player = Top("Player").AddComponent<AudioPlayer>();
    player.clip = clip;
    player.Play();
    Frames(40);
    auto lines = Log::StopCapture();
    EXPECT_LE(LinesWith(lines, "audio:"), 1);
    EXPECT_EQ(clip->samples.size(), kThemeFrames);
    EXPECT_EQ(clip->readyFrames(), kThemeFrames) << "decoding ends either way; what it could not decode is silent";
    player.Stop();
}

TEST_F(ClipTest, AMissingClipIsLoggedOnceHoweverOftenItIsAskedFor) {
    Log::StartCapture();
    ClipRef first = AudioClips::Load("sounds/nowhere");
    for (int i = 0; i < 60; ++i) AudioClips::Load("sounds/nowhere");  // as a frame-by-frame caller would
    auto lines = Log::StopCapture();
    EXPECT_EQ(LinesWith(lines, "audio: no clip named 'sounds/nowhere' in the asset folders"), 1);
    EXPECT_EQ(AudioClips::Load("sounds/nowhere"), first) << "the stand-in is cached";
    EXPECT_TRUE(first->missing);
}

TEST_F(ClipTest, ALateClipStartsOnThePlayerThatWasAskedToPlayIt) {
    auto& music = Top("Music").AddComponent<AudioPlayer>();
    music.clip = AudioClips::Load("sounds/late");  // not there yet
    music.loop = true;
    music.SetVolume(0.9f);
    music.Play();
    EXPECT_TRUE(music.waitingForClip());
    EXPECT_TRUE(music.isPlaying()) << "it counts as playing while it waits";
    Frames(10);
    EXPECT_EQ(AudioMixer::Get().activeVoices(), 0);

    WriteAsset("sounds/late.ogg", ThemeBytes());
    Frames(10);
    EXPECT_EQ(Played("sounds/late"), 0) << "nothing happens until the owner of the file says so";
    Log::StartCapture();
    AudioClips::AssetArrived("sounds/late");
    auto lines = Log::StopCapture();
    EXPECT_EQ(LinesWith(lines, "audio: clip 'sounds/late' arrived"), 1);
    ASSERT_EQ(Played("sounds/late"), 1);
    // The assertion above guarantees that the record is not empty, so back() is valid here.
    auto& start = AudioMixer::Get().played().back();
    EXPECT_TRUE(start.loop);
    EXPECT_FLOAT_EQ(start.volume, 0.9f) << "at the volume it was given";
    EXPECT_FALSE(music.waitingForClip());
    EXPECT_FALSE(music.clip->missing) << "the player holds the arrived clip";
    EXPECT_EQ(AudioClips::Load("sounds/late"), music.clip) << "and so does the cache";
    // 60 frames are one second of play, counted from the arrival and not from the earlier Play().
    Frames(60);
    EXPECT_NEAR(music.time(), 1.0f, 0.05f);

    AudioClips::AssetArrived("sounds/late.ogg");  // a second call, with the file's extension
    EXPECT_EQ(Played("sounds/late"), 1) << "a loaded clip is kept, nothing restarts";
}

TEST_F(ClipTest, ALateClipRespectsPauseStopAndAnotherClip) {
    auto& paused = Top("Paused").AddComponent<AudioPlayer>();
    auto& stopped = Top("Stopped").AddComponent<AudioPlayer>();
    auto& moved = Top("Moved").AddComponent<AudioPlayer>();
    auto& other = Top("Other").AddComponent<AudioPlayer>();
    ClipRef late = AudioClips::Load("sounds/late_wav");
    for (AudioPlayer* p : {&paused, &stopped, &moved}) {
        p->clip = late;
        p->Play();
    }
    paused.Pause();
    EXPECT_FALSE(paused.isPlaying());
    stopped.Stop();
    auto here = std::make_shared<AudioClip>();
    here->name = "here";
    here->samples.assign(22050, 0.25f);
    moved.clip = here;
    moved.Play();
    other.PlayOneShot(late);  // a one-shot of a missing clip is lost, not queued

    // A short WAV this time: the same path serves both kinds.
    std::string wav = "RIFF";
    auto put32 = [&wav](uint32_t v) { wav.append(reinterpret_cast<const char*>(&v), 4); };
    auto put16 = [&wav](uint16_t v) { wav.append(reinterpret_cast<const char*>(&v), 2); };
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data chunk's header make 36, plus 2000 bytes of samples.
    put32(36 + 2000);
    wav += "WAVEfmt ";
    // PCM, one channel, 22050 Hz, 44100 bytes a second, 2 bytes a frame, 16 bits. The 2000 data
    // bytes are thus 1000 frames, about 45 ms.
    put32(16), put16(1), put16(1), put32(22050), put32(44100), put16(2), put16(16);
    wav += "data";
    put32(2000);
    wav += std::string(2000, '\x10');
    WriteAsset("sounds/late_wav.wav", wav);
    AudioClips::AssetArrived("sounds/late_wav");

    EXPECT_EQ(Played("sounds/late_wav"), 0) << "paused, stopped and moved on: none of them starts it";
    EXPECT_FALSE(stopped.isPlaying());
    EXPECT_EQ(moved.clip, here);
    paused.UnPause();
    EXPECT_EQ(Played("sounds/late_wav"), 1) << "the paused one starts it when it is resumed";
    EXPECT_TRUE(paused.isPlaying());
    stopped.Play();
    EXPECT_EQ(Played("sounds/late_wav"), 2) << "a stand-in still held plays the arrived clip";
}

TEST_F(ClipTest, TheThemeArrivingAfterBootPlaysUnlessTheMusicWasSwitchedOff) {
    // A sound table of the test's own points "theme" at a clip name with no file behind it yet.
    WriteAsset("sounds/LateTable.json", R"({"clips": [{"name": "theme", "clip": "sounds/late_theme"}]})");
    for (bool musicOn : {true, false}) {
        SCOPED_TRACE(musicOn ? "music on" : "music off");
        Restart();
        AudioClips::ReleaseAll();
        AudioMixer::Get().ClearPlayed();
        // The first pass leaves this file behind, and the second needs it absent again. Removing a
        // file that does not exist only returns false, so the first pass is unaffected.
        std::filesystem::remove(folder + "/assets/sounds/late_theme.ogg");
        auto& sound = SoundManager::AddTo(Top("Sound"), "sounds/LateTable");
        Frames(1);  // Start asks for the theme, which is not there
        EXPECT_TRUE(sound.musicPlayer->waitingForClip());
        // Switched off only after Start has asked for the theme, so this covers a player that was
        // already waiting.
        if (!musicOn) sound.SetActivating(AudioType::Music, false);
        Frames(30);
        WriteAsset("sounds/late_theme.ogg", ThemeBytes());
        AudioClips::AssetArrived("sounds/late_theme");
        EXPECT_EQ(Played("sounds/late_theme"), musicOn ? 1 : 0);
        EXPECT_EQ(sound.IsMusicPlaying(), musicOn);
        if (!musicOn) {
            sound.SetActivating(AudioType::Music, true);
            EXPECT_EQ(Played("sounds/late_theme"), 1) << "switching the music on plays the arrived theme";
            EXPECT_FLOAT_EQ(AudioMixer::Get().played().back().volume, 0.9f);
        }
        // Clears the preferences so that nothing stored by one pass reaches the next pass or a
        // later test.
        Prefs::DeleteAll();
    }
}

}  // namespace
}  // namespace rungle::test
