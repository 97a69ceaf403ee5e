#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Prefs.h"

namespace rungle {
namespace {

namespace fs = std::filesystem;

class TempFolder {
public:
    TempFolder() : path_(fs::temp_directory_path() / ("rungle-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++))) {
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~TempFolder() { fs::remove_all(path_); }
    std::string File(const std::string& name) const { return (path_ / name).string(); }

private:
    fs::path path_;
    static inline int counter_ = 0;
};

TEST(Prefs, ValuesKeepTheirTypeAndDefaults) {
    TempFolder dir;
    ASSERT_TRUE(Prefs::Open(dir.File("prefs.db")));
    Prefs::SetInt("coins", 200);
    Prefs::SetFloat("volume", 0.5f);
    Prefs::SetString("theme", "Noel");
    EXPECT_EQ(Prefs::GetInt("coins"), 200);
    EXPECT_EQ(Prefs::GetInt("missing", 7), 7);
    EXPECT_EQ(Prefs::GetInt("volume", -1), -1) << "a float is not read as an int";
    EXPECT_FLOAT_EQ(Prefs::GetFloat("volume"), 0.5f);
    EXPECT_EQ(Prefs::GetString("theme"), "Noel");
    EXPECT_TRUE(Prefs::HasKey("theme"));
    Prefs::DeleteKey("theme");
    EXPECT_FALSE(Prefs::HasKey("theme"));
    Prefs::Close();
}

TEST(Prefs, AWriteSurvivesTheWriterBeingKilled) {
    TempFolder dir;
    std::string db = dir.File("prefs.db");
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Log::SetEcho(false);
        Prefs::Open(db);
        Prefs::SetInt("LOCK_1_Rungle", 1);
        Prefs::SetString("quote", "it's \"fine\"; DROP TABLE prefs;");
        ::kill(::getpid(), SIGKILL);  // no close, no flush: as a player's phone dying
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_TRUE(Prefs::Open(db));
    EXPECT_EQ(Prefs::GetInt("LOCK_1_Rungle"), 1);
    EXPECT_EQ(Prefs::GetString("quote"), "it's \"fine\"; DROP TABLE prefs;");
    Prefs::Close();
}

TEST(Prefs, ACorruptStoreIsMovedAsideAndAFreshOneStarts) {
    TempFolder dir;
    std::string db = dir.File("prefs.db");
    {
        std::ofstream junk(db, std::ios::binary);
        junk << std::string(4096, '\x5a');
    }
    Log::StartCapture();
    EXPECT_TRUE(Prefs::Open(db));
    auto lines = Log::StopCapture();
    EXPECT_FALSE(Prefs::HasKey("anything"));
    Prefs::SetInt("coins", 5);
    EXPECT_EQ(Prefs::GetInt("coins"), 5);
    bool logged = false;
    for (auto& l : lines) logged |= l.level == LogLevel::Error && l.text.find("moved aside") != std::string::npos;
    EXPECT_TRUE(logged);
    int asides = 0;
    for (auto& e : fs::directory_iterator(fs::path(db).parent_path()))
        asides += e.path().filename().string().find(".corrupt-") != std::string::npos;
    EXPECT_EQ(asides, 1);
    Prefs::Close();
}

TEST(Files, AtomicReplaceLeavesTheOldFileOrTheNewOneNeverAMix) {
    TempFolder dir;
    std::string path = dir.File("PlayedData.dat");
    const std::string a(256 * 1024, 'a'), b(256 * 1024, 'b');
    ASSERT_TRUE(Files::WriteAtomic(path, a));
    for (int round = 0; round < 5; ++round) {
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Log::SetEcho(false);
            for (int i = 0;; ++i) Files::WriteAtomic(path, i % 2 ? a : b);
        }
        ::usleep(20000 + 7000 * round);
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        auto text = Files::ReadAll(path);
        ASSERT_TRUE(text.has_value());
        EXPECT_TRUE(*text == a || *text == b) << "size " << text->size();
    }
}

TEST(Files, AFailedSaveKeepsTheOldFileAndSaysSo) {
    TempFolder dir;
    std::string path = dir.File("StatData.dat");
    ASSERT_TRUE(Files::WriteAtomic(path, "old"));
    fs::create_directories(path + ".tmp");  // the temporary cannot be created
    Log::StartCapture();
    EXPECT_FALSE(Files::WriteAtomic(path, "new"));
    auto lines = Log::StopCapture();
    EXPECT_EQ(Files::ReadAll(path).value_or(""), "old");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, LogLevel::Error);
}

}  // namespace
}  // namespace rungle
