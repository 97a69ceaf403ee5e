// The analytics database on damaged or unusable files: bytes that are not a database are kept
// aside (the line says where) and a fresh store takes the events; a locked store or a directory
// in its place is left exactly as it is.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/services/AnalyticsReport.h"
#include "platform/services/AnalyticsService.h"

namespace rungle::test {
namespace {

namespace fs = std::filesystem;

// Gives the analytics service unusable files in throwaway folders and checks both what it logs and
// what stays on disk. Each scenario prepares the file, opens a short-lived service that tries to
// store one event, and reads the result back through AnalyticsReport. Two outcomes are kept apart:
// content that is not a database is moved aside and replaced, while a path that is merely locked
// or is a directory must not be touched. Services live in their own small scopes so that the
// database is closed before the next step opens or copies it.
struct Folder {
    static inline int count = 0;
    // The process id separates parallel runs and the counter separates folders within one run, so
    // two live Folder objects do not share a path.
    fs::path path = fs::temp_directory_path() /
                    ("rungle-analytics-" + std::to_string(::getpid()) + "-" + std::to_string(count++));
    Folder() { fs::remove_all(path), fs::create_directories(path); }
    ~Folder() { fs::remove_all(path); }
    std::string db() const { return (path / "analytics.db").string(); }
    // Lists the files moved aside by their name prefix, since the rest of the name is chosen by
    // the service.
    std::vector<fs::path> Aside() const {
        std::vector<fs::path> out;
        for (auto& e : fs::directory_iterator(path))
            if (e.path().filename().string().starts_with("analytics.db.damaged-")) out.push_back(e.path());
        return out;
    }
};

bool LoggedError(const std::vector<LogLine>& lines, const std::string& part) {
    for (auto& l : lines)
        if (l.level == LogLevel::Error && l.text.find(part) != std::string::npos) return true;
    return false;
}

TEST(AnalyticsStore, BytesThatAreNotADatabaseAreKeptAsideOnceAndAFreshStoreTakesEvents) {
    std::string cut;  // the first half of a real store: a header, then nothing
    {
        // The real store lives in its own folder, which is removed at the end of this block; only
        // the bytes in cut survive.
        Folder real;
        { AnalyticsService(real.db()).LogEvent("level_start"); }
        cut = Files::ReadAll(real.db()).value_or("");
        cut.resize(cut.size() / 2);
    }
    for (const std::string& bytes : {std::string("x"), std::string(4096, '\x5a'), cut}) {
        Folder dir;
        // The temporary stream is flushed and closed at the end of this statement, so the service
        // finds the complete bytes.
        std::ofstream(dir.db(), std::ios::binary) << bytes;
        // One capture spans two openings. The second must accept the fresh store as it is; moving
        // it again would leave two files aside.
        Log::StartCapture();
        { EXPECT_TRUE(AnalyticsService(dir.db()).LogEvent("level_end")) << bytes.size() << " bytes"; }
        { AnalyticsService again(dir.db()); }
        const auto lines = Log::StopCapture();
        const auto aside = dir.Aside();
        // This has to stop the test on failure, because the next checks read aside[0].
        ASSERT_EQ(aside.size(), 1u) << bytes.size() << " bytes: moved once, not at every run";
        EXPECT_EQ(Files::ReadAll(aside[0].string()).value_or(""), bytes);
        EXPECT_TRUE(LoggedError(lines, "kept as " + aside[0].string())) << bytes.size() << " bytes";
        const auto events = AnalyticsReport::ReadAll(dir.db());
        ASSERT_TRUE(events && events->size() == 1u) << bytes.size() << " bytes";
    }
}

TEST(AnalyticsStore, ALockedStoreOrADirectoryInItsPlaceIsLeftAlone) {
    Folder dir;
    { AnalyticsService(dir.db()).LogEvent("level_start"); }
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(dir.db().c_str(), &holder), SQLITE_OK);
    // The second connection holds an exclusive lock, so the service cannot write although the file
    // itself is a sound database.
    ASSERT_EQ(sqlite3_exec(holder, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr), SQLITE_OK);
    Log::StartCapture();
    { EXPECT_FALSE(AnalyticsService(dir.db()).LogEvent("level_end")); }
    EXPECT_TRUE(LoggedError(Log::StopCapture(), "left as it is"));
    // The lock must be released before the report reads the file. One event is then expected: the
    // earlier level_start, without the refused level_end.
    sqlite3_exec(holder, "COMMIT;", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
    EXPECT_TRUE(dir.Aside().empty());
    const auto events = AnalyticsReport::ReadAll(dir.db());
    ASSERT_TRUE(events);
    EXPECT_EQ(events->size(), 1u) << "the stored event is still there";

    Folder other;
    // Creates a directory under the very name the database would use, so the path exists but
    // cannot be opened as a file.
    fs::create_directories(other.db());
    Log::StartCapture();
    { EXPECT_FALSE(AnalyticsService(other.db()).LogEvent("level_end")); }
    EXPECT_TRUE(LoggedError(Log::StopCapture(), "left as it is"));
    EXPECT_TRUE(fs::is_directory(other.db()));
    EXPECT_TRUE(other.Aside().empty());
}

}  // namespace
}  // namespace rungle::test
