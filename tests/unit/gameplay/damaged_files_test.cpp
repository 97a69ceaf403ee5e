// Damaged files and chains that cannot be this level's: a statistics or played-data file that
// fails its checksum, is cut off or has an unknown version is logged, copied aside and not taken;
// an old file without a checksum is still read, and the next save adds one. A saved chain is
// restored only when every step is one letter, every word is in the list, the end word is not
// among them and the chain fits on a level's board.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/Checksum.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "tests/unit/gameplay/GameplayFixture.h"

namespace rungle::test {
namespace {

/// Little-endian u32 as the files hold it.
std::string U32(uint32_t v) { return {char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; }
std::string Checked(const std::string& record) { return record + U32(Crc32(record)); }
uint32_t VersionOf(const std::string& bytes) { return bytes.size() < 8 ? 0 : uint32_t(uint8_t(bytes[4])); }

bool Logged(const std::vector<LogLine>& lines, const std::string& part) {
    for (const LogLine& line : lines)
        if (line.level == LogLevel::Error && line.text.find(part) != std::string::npos) return true;
    return false;
}

/// One file as it is found at a start.
struct FileCase {
    const char* name;
    std::string bytes;
    bool taken;         ///< its record is used
    const char* fault;  ///< part of the error line when it is not
};

class DamagedFilesTest : public GameplayTest {
protected:
    /// Puts `bytes` in place of the file and starts the game again on it.
    std::vector<LogLine> StartOn(const std::string& file, const std::string& bytes) {
        Restart();
        EXPECT_TRUE(Files::WriteAtomic(file, bytes));
        std::filesystem::remove(file + ".damaged");
        Log::StartCapture();
        Build();
        SetUp();
        return Log::StopCapture();
    }
    /// A refused file is named with its fault and kept aside unchanged.
    void ExpectRefused(const std::vector<LogLine>& lines, const std::string& file, const std::string& bytes,
                       const char* fault) {
        EXPECT_TRUE(Logged(lines, fault)) << "expected an error line with \"" << fault << "\"";
        EXPECT_EQ(Files::ReadAll(file + ".damaged"), bytes) << "the damaged file is not kept aside";
    }
};

TEST_F(DamagedFilesTest, StatisticsFiles) {
    const std::string v1 = "RGST" + U32(1) + U32(3) + U32(5) + U32(3) + U32(2);
    const std::string v2 = Checked("RGST" + U32(2) + U32(3) + U32(5) + U32(3) + U32(2));
    std::string flipped = v2;
    flipped[16] ^= 0x08;  // 3 wins become 11
    const FileCase cases[] = {
        {"intact", v2, true, ""},
        {"old version without a checksum", v1, true, ""},
        {"one flipped bit", flipped, false, "checksum"},
        {"cut off in its checksum", v2.substr(0, 27), false, "27 bytes"},
        {"unknown version", Checked("RGST" + U32(3) + U32(3) + U32(5) + U32(3) + U32(2)), false, "version 3"},
    };
    const std::string file = Files::Join(Files::DataFolder(), StatController::FILE_NAME);
    for (const FileCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto lines = StartOn(file, c.bytes);
        EXPECT_EQ(stats->currentStatData, c.taken ? StatController::StatData(3, 5, 3, 2) : StatController::StatData());
        if (!c.taken) ExpectRefused(lines, file, c.bytes, c.fault);
        stats->RecordSkip();
        EXPECT_EQ(VersionOf(Files::ReadAll(file).value_or("")), 2u) << "a save writes the checked version";
    }
}

TEST_F(DamagedFilesTest, PlayedDataFiles) {
    const std::string v1 = "RGPD" + U32(1) + U32(7) + U32(1) + U32(4) + "cord";
    const std::string v2 = Checked("RGPD" + U32(2) + U32(7) + U32(1) + U32(4) + "cord");
    std::string flipped = v2;
    flipped[8] ^= 0x01;  // level 7 becomes 6
    const FileCase cases[] = {
        {"intact", v2, true, ""},
        {"old version without a checksum", v1, true, ""},
        {"one flipped bit", flipped, false, "checksum"},
        {"cut off in its checksum", v2.substr(0, v2.size() - 1), false, "cut off in its checksum"},
        {"unknown version", Checked("RGPD" + U32(4) + U32(7) + U32(0)), false, "unknown version 4"},
    };
    const std::string file = PlayedData::DefaultPath();
    for (const FileCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto lines = StartOn(file, c.bytes);
        EXPECT_EQ(puzzle->currentWordIndex, c.taken ? 1 : 0);
        if (c.taken) Submit("card");  // a restore leaves the file alone; the next word saves it
        if (!c.taken) ExpectRefused(lines, file, c.bytes, c.fault);
        Frames(1);
        EXPECT_EQ(VersionOf(Files::ReadAll(file).value_or("")), PlayedData::kVersion) << "a save writes the latest version";
    }
}

TEST_F(DamagedFilesTest, SavedChainsThatCannotBeThisLevels) {
    // The level is cold -> warm; a chain that goes back and forth is legal but must fit a board.
    std::vector<std::string> overBound;
    for (uint32_t i = 0; i <= PlayedData::kMaxWords; ++i) overBound.push_back(i % 2 ? "cold" : "cord");
    struct ChainCase {
        const char* name;
        std::vector<std::string> chain;
        const char* fault;
    } cases[] = {
        {"a word not in the list", {"cord", "coed"}, "\"coed\" is not in the word list"},
        {"a two-letter step", {"card"}, "\"card\" is not one letter from \"cold\""},
        {"the end word", {"cord", "card", "ward", "warm"}, "\"warm\" is the end word"},
        {"not a word at all", {"zzzz"}, "\"zzzz\" is not one letter"},
        {"beyond what a board holds", overBound, "word count 1001"},
    };
    const std::string file = PlayedData::DefaultPath();
    for (const ChainCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Encoded by hand: a save refuses a chain beyond the bound.
        const std::string bytes = PlayedData::Encode(PlayedData(7, c.chain));
        auto lines = StartOn(file, bytes);
        EXPECT_EQ(puzzle->currentWordIndex, 0);
        EXPECT_EQ(puzzle->LastAnswer(), "cold");
        EXPECT_EQ(Row(0).GetCurrentAnswer(), "");
        EXPECT_TRUE(Logged(lines, c.fault)) << "expected an error line with \"" << c.fault << "\"";
        EXPECT_TRUE(Files::Exists(file + ".damaged")) << "the refused chain is not kept aside";
        Submit("cord");  // the level plays on from its start word
        EXPECT_EQ(puzzle->currentWordIndex, 1);
    }
}

}  // namespace
}  // namespace rungle::test
