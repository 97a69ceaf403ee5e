// The word list: how the text asset becomes the set, exact membership, and loading on the loader
// thread (or in frame slices) while the main thread polls isLoaded.
#include <algorithm>
#include <filesystem>
#include <optional>
#include <thread>

#include "platform/Assets.h"
#include "platform/Time.h"
#include "puzzle/WordController_Custom.h"
#include "tests/unit/data/DataFixture.h"

namespace rungle::test {
namespace {

class WordListTest : public DataTest {
protected:
    /// A word list loaded at once from `text`.
    WordController_Custom& LoadNow(const std::string& text) {
        WriteAsset("words/test.txt", text);
        auto& words = Top("Words").AddComponent<WordController_Custom>();
        words.fileName = "words/test";
        words.Initialize(false);
        return words;
    }
    /// Runs frames until the list is published; false if it never is.
    bool PollUntilLoaded(int maxFrames = 100000) {
        for (int i = 0; i < maxFrames && !WordController_Custom::isLoaded.load(std::memory_order_acquire); ++i) {
            Frames(1);
            std::this_thread::yield();
        }
        return WordController_Custom::isLoaded.load(std::memory_order_acquire);
    }
};

struct TextCase {
    const char* what;
    std::string text;
    std::vector<std::string> members;  ///< every member of the set, and only these
};

TEST_F(WordListTest, EntriesAreTrimmedLowerCasedAndAtLeastTwoCharacters) {
    const std::vector<TextCase> cases = {
        {"bare line feeds", "cold\nwarm\nword", {"cold", "warm", "word"}},
        {"carriage returns before line feeds", "cold\r\nwarm\r\nword\r\n", {"cold", "warm", "word"}},
        {"case and a trailing blank fold into one", "Cold\ncold \nCOLD\n", {"cold"}},
        {"one letter and blank lines add nothing", "a\n   \n\n\t\nab\n", {"ab"}},
        {"a final line feed leaves an empty entry, dropped", "cold\n", {"cold"}},
        {"white space inside an entry stays", "  ice cream \n", {"ice cream"}},
        {"a carriage return alone does not split", "cold\rwarm\n", {"cold\rwarm"}},
        {"a byte-order mark is not part of the first word", "\xEF\xBB\xBF" "cold\nwarm", {"cold", "warm"}},
        {"an empty file", "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        auto& words = LoadNow(c.text);
        ASSERT_TRUE(words.IsReady());
        EXPECT_EQ(words.WordCount(), c.members.size());
        for (const auto& member : c.members) EXPECT_TRUE(words.Contain(member)) << member;
    }
}

TEST_F(WordListTest, MembershipIsExact) {
    auto& words = LoadNow("cold\nwarm\n");
    for (const char* notMember : {"COLD", "Cold", "cold ", " cold", "col", "colds", ""})
        EXPECT_FALSE(words.Contain(notMember)) << '"' << notMember << '"';
    EXPECT_TRUE(words.Contain("cold"));
}

TEST_F(WordListTest, LoadsOnTheThreadWhileTheMainThreadPolls) {
    // Stamped as in the game, so a thread checker sees the loader read the clock mid-frame.
    Log::SetClock([] { return Time::realtimeSinceStartup(); });
    Log::StartCapture();
    auto& words = Top("Words").AddComponent<WordController_Custom>();
    words.fileName = "words/accepted";
    ASSERT_TRUE(PollUntilLoaded());
    auto lines = Log::StopCapture();
    Log::SetClock(nullptr);

    EXPECT_EQ(WordController_Custom::Instance, &words);
    EXPECT_TRUE(Logged(lines, "AsyncWordsLoaded"));
    auto text = Files::ReadAll(std::string(RUNGLE_SOURCE_DIR) + "/assets/words/accepted.txt");
    ASSERT_TRUE(text);
    auto entries = WordController_Custom::SplitEntries(*text);
    std::size_t nonEmpty = std::count_if(entries.begin(), entries.end(), [](auto& e) { return !e.empty(); });
    EXPECT_EQ(words.WordCount(), nonEmpty);
    for (const char* word : {"mist", "mitt", "mite", "bite", "cold", "warm"}) EXPECT_TRUE(words.Contain(word)) << word;
    EXPECT_FALSE(words.Contain("zzzz"));
}

TEST_F(WordListTest, InSlicesAnEarlyTestAnswersNoAndIsLoggedOnce) {
    std::string text;
    for (char a = 'a'; a <= 'z'; ++a)
        for (char b = 'a'; b <= 'z'; ++b) text += std::string{a, b, 'x', 'y'} + "\n";  // 676 words
    WriteAsset("words/sliced.txt", text);
    auto& words = Top("Words").AddComponent<WordController_Custom>();
    words.fileName = "words/sliced";
    words.loadOnThread = false;
    words.entriesPerFrame = 100;

    Log::StartCapture();
    Frames(1);  // Start, and the first slice
    EXPECT_FALSE(WordController_Custom::isLoaded.load());
    EXPECT_FALSE(words.Contain("abxy"));  // already added, but the set is not published yet
    EXPECT_FALSE(words.Contain("zzxy"));
    auto lines = Log::StopCapture();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](auto& l) { return l.text.find("before the word list") != std::string::npos; }), 1);

    Frames(7);  // 677 entries at 100 a frame
    EXPECT_TRUE(WordController_Custom::isLoaded.load());
    EXPECT_EQ(words.WordCount(), 676u);
    EXPECT_TRUE(words.Contain("zzxy"));
}

TEST_F(WordListTest, ARestartMidLoadJoinsTheThreadAndResetsTheClassState) {
    std::string text;
    for (int i = 0; i < 200000; ++i) text += "w" + std::to_string(i) + "\n";
    WriteAsset("words/big.txt", text);
    auto& words = Top("Words").AddComponent<WordController_Custom>();
    words.fileName = "words/big";
    Frames(1);  // the thread is running now, or has just finished
    Restart();
    EXPECT_FALSE(WordController_Custom::isLoaded.load());
    EXPECT_EQ(WordController_Custom::Instance, nullptr);

    // The next run loads again from the start.
    auto& again = Top("Words").AddComponent<WordController_Custom>();
    again.fileName = "words/accepted";
    ASSERT_TRUE(PollUntilLoaded());
    EXPECT_TRUE(again.Contain("cold"));
}

TEST_F(WordListTest, AMissingListIsLoggedAndPublishedEmpty) {
    Log::StartCapture();
    auto& words = Top("Words").AddComponent<WordController_Custom>();
    words.fileName = "words/nothing-here";
    ASSERT_TRUE(PollUntilLoaded(10));
    auto lines = Log::StopCapture();
    EXPECT_TRUE(Logged(lines, "words: no word list 'words/nothing-here'"));
    EXPECT_FALSE(words.Contain("cold"));
}

// A list no level could be finished with says so instead of refusing every word in silence; the
// loading screen shows Problem(). A list cut mid-line is only suspected (a shorter list is allowed).
TEST_F(WordListTest, AListThatCannotBeUsedSaysWhy) {
    struct Case {
        const char* what;
        std::optional<std::string> text;  ///< nullopt: a directory in the asset's place
        const char* problem;              ///< empty: usable
        const char* line;
    };
    std::string random(4096, '\0');
    for (std::size_t i = 0; i < random.size(); ++i) random[i] = char((i * 2654435761u) >> 13);
    const Case cases[] = {
        {"an empty file", "", "empty (no words)", "holds no words"},
        {"only blanks and single letters", "\n  \na\n", "empty (no words)", "holds no words"},
        {"random bytes", random, "not text (a control byte on line 1)", "is not text"},
        {"words, then NULs", std::string("cold\nwarm\n\0\0\0", 13), "not text (a control byte on line 3)", "is not text"},
        {"a directory", std::nullopt, "missing or unreadable", "no word list 'words/test'"},
        {"cut mid-line", "cold\ncord\nwa", "", "may be cut short"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        std::filesystem::remove_all(folder + "/assets/words/test.txt");
        if (c.text) {
            WriteAsset("words/test.txt", *c.text);
        } else {
            std::filesystem::create_directories(folder + "/assets/words/test.txt");
            Assets::ReleaseAll();
        }
        Log::StartCapture();
        auto& words = Top("Words").AddComponent<WordController_Custom>();
        words.fileName = "words/test";
        words.Initialize(false);
        auto lines = Log::StopCapture();
        ASSERT_TRUE(words.IsReady()) << "published, so the loading screen does not wait for ever";
        EXPECT_EQ(words.Problem(), c.problem);
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const LogLine& l) {
            return l.level != LogLevel::Info && l.text.find(c.line) != std::string::npos;
        })) << c.line;
    }
}

}  // namespace
}  // namespace rungle::test
