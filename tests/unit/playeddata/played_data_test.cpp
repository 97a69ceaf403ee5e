// The played-data file: records come back unchanged, broken files give an empty record and an
// error line, and a failed save keeps the old file. Real files in a fresh folder per test.
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/Checksum.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "puzzle/PlayedData.h"

namespace rungle {
namespace {

namespace fs = std::filesystem;

// Each word gets a space before it unless the text still ends in the opening bracket, so {5,
// {"cord", "card"}} prints as "level 5 [cord card]". The hint flags are left out: two records that
// differ only in their flags look the same in a failure message.
std::string Show(const PlayedData& d) {
    std::string text = "level " + std::to_string(d.level) + " [";
    for (const std::string& w : d.listGuessed) text += (text.back() == '[' ? "" : " ") + w;
    return text + "]";
}

/// Little-endian u32 as the file holds it.
std::string U32(uint32_t v) { return {char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; }

// Gives each test a folder that exists and is empty, and a path in it where no file has been
// written yet.
class PlayedDataFile : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps runs that happen at the same time apart, and the test name keeps
        // the tests of one run apart.
        folder = fs::temp_directory_path() / ("rungle-playeddata-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids are reused, so a run that ended before TearDown may have left a folder of
        // this very name with old files in it.
        fs::remove_all(folder);
        fs::create_directories(folder);
        path = (folder / "PlayedData.dat").string();
    }
    void TearDown() override { fs::remove_all(folder); }

    void Put(const std::string& bytes) const {
        // The stream is a temporary and closes at the end of the statement, so the bytes are in
        // the file before any read. Binary mode keeps line-end and zero bytes as given, and
        // truncation drops the tail of a longer earlier file.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }
    /// Reads the file and returns the error lines written meanwhile.
    std::vector<std::string> ReadCapturing(PlayedData& into) const {
        // The capture spans just the read, so lines logged by an earlier save are not counted as
        // read errors.
        Log::StartCapture();
        into = PlayedData::Read(path);
        std::vector<std::string> errors;
        for (const LogLine& line : Log::StopCapture())
            if (line.level == LogLevel::Error) errors.push_back(line.text);
        return errors;
    }

    fs::path folder;
    std::string path;
};

// The records reach the edges of the format: both ends of the level's range, no words, an empty
// word, a zero byte inside a word and a word of the greatest length. One record has two flags for
// three words, and that shorter list must still compare equal after the trip.
TEST_F(PlayedDataFile, RecordsComeBackUnchanged) {
    const PlayedData records[] = {
        {-1, {}},
        {5, {"cord", "card"}},
        {INT32_MAX, {"ward"}},
        {3, {"cord", "card", "ward"}, {false, true}},
        {3, {"cord", "card", "ward"}, {true, true, true}},
        {INT32_MIN, {"", std::string("a\0b", 3), std::string(PlayedData::kMaxWordBytes, 'x')}},
    };
    for (const PlayedData& record : records) {
        // All records share one path, so after a failed save the read would find the previous
        // record; the assertion stops the test before that.
        ASSERT_TRUE(PlayedData::Write(path, record));
        PlayedData got;
        EXPECT_TRUE(ReadCapturing(got).empty());
        EXPECT_EQ(got, record) << "expected " << Show(record) << ", got " << Show(got);
    }
}

// Spells out the bytes by hand instead of using Encode, so a change made to writer and reader
// alike still shows up here. Level -2 is stored in two's complement as 0xFFFFFFFE.
TEST_F(PlayedDataFile, FileIsMagicVersionLevelLengthPrefixedWordsHintFlagsAndChecksum) {
    ASSERT_TRUE(PlayedData::Write(path, {-2, {"cold", "cord"}, {false, true}}));
    // The flags need the explicit length 2, because a string built from the bare literal would end
    // at its leading zero byte.
    const std::string record =
        "RGPD" + U32(3) + U32(0xFFFFFFFE) + U32(2) + U32(4) + "cold" + U32(4) + "cord" + std::string("\0\1", 2);
    // The checksum covers everything before it, the magic included.
    EXPECT_EQ(Files::ReadAll(path).value(), record + U32(Crc32(record)));
}

TEST_F(PlayedDataFile, OlderVersionsAreReadWithNoHints) {
    const std::string v2 = "RGPD" + U32(2) + U32(7) + U32(1) + U32(4) + "cold";
    const std::string v1 = "RGPD" + U32(1) + U32(7) + U32(1) + U32(4) + "cold";
    // Version 2 ends in a checksum and version 1 has none; neither has flag bytes after its words.
    for (const std::string& bytes : {v2 + U32(Crc32(v2)), v1}) {
        Put(bytes);
        PlayedData got;
        EXPECT_TRUE(ReadCapturing(got).empty());
        EXPECT_EQ(got, PlayedData(7, {"cold"})) << "got " << Show(got);
    }
}

// The record's own counts decide where it ends, so a second, longer record behind it adds no words
// to the first.
TEST_F(PlayedDataFile, BytesAfterTheRecordAreIgnored) {
    const PlayedData record(6, {"tees"});
    Put(PlayedData::Encode(record) + PlayedData::Encode({5, {"cord", "card", "ward"}}) + "junk");
    PlayedData got;
    EXPECT_TRUE(ReadCapturing(got).empty());
    EXPECT_EQ(got, record) << "got " << Show(got);
}

TEST_F(PlayedDataFile, DefaultPathIsInTheDataFolder) {
    // The data folder is a setting outside this fixture, so it is reset before TearDown deletes
    // the folder it names. The check between is an EXPECT, which lets the reset run even when the
    // paths differ.
    Files::SetDataFolder(folder.string());
    EXPECT_EQ(PlayedData::DefaultPath(), path);
    Files::ResetDataFolder();
}

TEST_F(PlayedDataFile, BrokenFilesGiveAnEmptyRecordAndAnErrorLine) {
    // Version 1 needs neither checksum nor flags, so a case can stop right at its fault. Counts
    // and lengths are read as unsigned: -1 becomes 4294967295 and is refused as too large. A count
    // of 3 followed by one word fails at word 2 of 3.
    const std::string header = "RGPD" + U32(1) + U32(7);
    struct Case {
        const char* name;
        std::optional<std::string> bytes;  ///< nullopt: no file at all
        const char* fault;                 ///< part of the error line
    } cases[] = {
        {"missing", std::nullopt, "missing"},
        {"empty", "", "empty file"},
        {"bad magic", "RGPX" + U32(1) + U32(7) + U32(0), "not a played-data file"},
        {"other version", "RGPD" + U32(4) + U32(7) + U32(0), "unknown version 4"},
        {"negative count", header + U32(uint32_t(-1)), "word count 4294967295"},
        {"huge count", header + U32(PlayedData::kMaxWords + 1), "word count 1001"},
        {"count beyond the bytes", header + U32(3) + U32(4) + "cold", "cut off before word 2 of 3"},
        {"huge word length", header + U32(1) + U32(1u << 30) + "cold", "word 1 is 1073741824 bytes"},
        {"negative word length", header + U32(1) + U32(uint32_t(-4)) + "cold", "word 1 is 4294967292 bytes"},
        {"word beyond the bytes", header + U32(1) + U32(9) + "cold", "cut off in word 1 of 1"},
        {"hint flags cut off", "RGPD" + U32(3) + U32(7) + U32(2) + U32(4) + "cold" + U32(4) + "cord" + '\1',
         "cut off in its hint flags"},
        {"hint flag not 0 or 1", "RGPD" + U32(3) + U32(7) + U32(1) + U32(4) + "cold" + '\2' + U32(0),
         "hint flag 1 is 2"},
    };
    for (const Case& c : cases) {
        // Without this the "missing" case would depend on its place in the list, since the other
        // cases leave a file behind.
        fs::remove(path);
        if (c.bytes) Put(*c.bytes);
        PlayedData got(3, {"stale"});
        auto errors = ReadCapturing(got);
        EXPECT_EQ(got, PlayedData()) << c.name << ": got " << Show(got);
        // Stops here if there is no line, because the checks below index the first one.
        ASSERT_EQ(errors.size(), 1u) << c.name;
        EXPECT_NE(errors[0].find("playeddata: cannot read " + path), std::string::npos) << c.name << ": " << errors[0];
        EXPECT_NE(errors[0].find(c.fault), std::string::npos) << c.name << ": expected \"" << c.fault << "\" in "
                                                              << errors[0];
    }
}

TEST_F(PlayedDataFile, EveryCutOffRecordIsRefused) {
    const std::string whole = PlayedData::Encode({9, {"cold", "cord"}, {true}});
    // Starts with the empty file and ends one byte short of the whole, so cuts inside the trailing
    // checksum are covered too, where all words are already complete.
    for (size_t size = 0; size < whole.size(); ++size) {
        Put(whole.substr(0, size));
        PlayedData got(3, {"stale"});
        EXPECT_EQ(ReadCapturing(got).size(), 1u) << "cut at byte " << size;
        EXPECT_EQ(got, PlayedData()) << "cut at byte " << size << ": got " << Show(got);
    }
}

TEST_F(PlayedDataFile, FailedSaveKeepsTheOldFileAndTheNextSaveWritesItAll) {
    const PlayedData old(4, {"cold"}), next(4, {"cold", "cord", "card"});
    ASSERT_TRUE(PlayedData::Write(path, old));
    struct Case {
        const char* name;
        std::string target;
        PlayedData record;
    } cases[] = {
        {"temporary path is a folder", path, next},
        {"record beyond the format", path, PlayedData(4, {std::string(PlayedData::kMaxWordBytes + 1, 'x')})},
        {"folder missing", (folder / "gone" / "PlayedData.dat").string(), next},
    };
    // A folder in the place of the temporary file keeps the save from writing there.
    fs::create_directory(path + ".tmp");
    for (const Case& c : cases) {
        Log::StartCapture();
        EXPECT_FALSE(PlayedData::Write(c.target, c.record)) << c.name;
        bool logged = false;
        // Searching backwards from position 0 can match only at the start of the line, so this
        // tests for a prefix.
        for (const LogLine& line : Log::StopCapture()) logged |= line.text.rfind("playeddata: ", 0) == 0;
        EXPECT_TRUE(logged) << c.name << ": no playeddata error line";
        // Reads the original path even when the save aimed elsewhere.
        EXPECT_EQ(PlayedData::Read(path), old) << c.name;
    }
    // The blocking folder has to go before a save to this path can succeed; it is empty, so a
    // plain remove is enough.
    fs::remove(path + ".tmp");
    ASSERT_TRUE(PlayedData::Write(path, next));
    EXPECT_EQ(PlayedData::Read(path), next);
}

}  // namespace
}  // namespace rungle
