/*
 * Checks that saved preferences and files outlive a killed process, a damaged store and a failed
 * write. Prefs is one store for the whole process, so a test opens it on a file in its own
 * TempFolder and closes it before opening it again. The crash tests fork a child that writes and
 * dies by SIGKILL, after which the parent reads what reached the disk. Tests of bad stores also
 * read the captured log and IsTrusted, which tells whether the store can be relied on to recognise
 * a first start.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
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

// Owns a folder that is deleted with it. The process id separates test processes running side by
// side, and the counter separates folders within one process, such as the two alive together in
// the test of a store that cannot be opened. Forked children end by SIGKILL, so their copy of this
// object never runs its destructor and the folder stays for the parent.
class TempFolder {
public:
    TempFolder() : path_(fs::temp_directory_path() / ("rungle-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++))) {
        // Process ids are reused, so a folder left by an earlier run that died may bear the same
        // name.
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
    // A key of another type counts as missing: "volume" holds the float 0.5, so the caller's
    // default of -1 comes back instead of a truncated 0.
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
    // The fork comes before the parent opens the store, because an SQLite connection must not be
    // carried into a child process.
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Log::SetEcho(false);
        Prefs::Open(db);
        Prefs::SetInt("LOCK_1_Rungle", 1);
        // Quotes and a semicolon show that the text is stored as a value and never run as part of
        // a statement.
        Prefs::SetString("quote", "it's \"fine\"; DROP TABLE prefs;");
        ::kill(::getpid(), SIGKILL);  // no close, no flush: as a player's phone dying
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // Makes sure the child was ended by a signal; a normal exit could have run closing code and
    // proved nothing about a crash.
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_TRUE(Prefs::Open(db));
    EXPECT_EQ(Prefs::GetInt("LOCK_1_Rungle"), 1);
    EXPECT_EQ(Prefs::GetString("quote"), "it's \"fine\"; DROP TABLE prefs;");
    Prefs::Close();
}

// Only lines at Error level count, so a message logged at a lower level fails the checks that use
// this.
bool Logged(const std::vector<LogLine>& lines, const std::string& part) {
    for (auto& l : lines)
        if (l.level == LogLevel::Error && l.text.find(part) != std::string::npos) return true;
    return false;
}

// Adds one for each matching name. It looks at the folder itself, not at subfolders, and counts
// directories as well as files.
int FilesNamed(const std::string& folder, const std::string& part) {
    int n = 0;
    for (auto& e : fs::directory_iterator(folder)) n += e.path().filename().string().find(part) != std::string::npos;
    return n;
}

// The stream closes on return, so the bytes are in the file before the caller opens the store on
// it.
void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Only bytes that are not a database are moved aside; the copy keeps them, and the line says where.
TEST(Prefs, OnlyAFileThatIsNotADatabaseIsMovedAsideAndItsCopyKept) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    for (const Case& c : {Case{"one byte", "x"}, Case{"random bytes", std::string(4096, '\x5a')},
                          Case{"a text file", "LOCK_1_Rungle=2\n"}}) {
        TempFolder dir;
        const std::string db = dir.File("prefs.db");
        WriteBytes(db, c.bytes);
        Log::StartCapture();
        EXPECT_TRUE(Prefs::Open(db)) << c.name;
        auto lines = Log::StopCapture();
        EXPECT_FALSE(Prefs::IsTrusted()) << c.name << ": a fresh store's open count proves no first start";
        Prefs::SetInt("coins", 5);
        EXPECT_TRUE(Logged(lines, "not a database")) << c.name;
        ASSERT_EQ(FilesNamed(fs::path(db).parent_path().string(), "prefs.db.damaged-"), 1) << c.name;
        for (auto& e : fs::directory_iterator(fs::path(db).parent_path()))
            if (e.path().filename().string().find(".damaged-") != std::string::npos) {
                // A copy that cannot be read becomes an empty string, which matches none of the
                // cases and so fails the check.
                EXPECT_EQ(Files::ReadAll(e.path().string()).value_or(""), c.bytes) << c.name;
                EXPECT_TRUE(Logged(lines, e.path().string())) << c.name << ": the line names the copy";
            }
        Prefs::Close();
        // Reopening finds the proper database made by the first Open, so this time the store is
        // trusted and nothing has to be moved.
        ASSERT_TRUE(Prefs::Open(db));
        EXPECT_EQ(Prefs::GetInt("coins"), 5) << c.name << ": the fresh store keeps what this run saved";
        EXPECT_TRUE(Prefs::IsTrusted());
        Prefs::Close();
    }
}

// SQLite opens a zero-length file as a new database without any error, so the store has to notice
// the emptiness itself. Otherwise a player whose file was cut to nothing would look like a new
// one.
TEST(Prefs, AnEmptyFileStartsEmptyWithALineAndIsNotTakenForAFirstStart) {
    TempFolder dir;
    const std::string db = dir.File("prefs.db");
    WriteBytes(db, "");
    Log::StartCapture();
    EXPECT_TRUE(Prefs::Open(db));
    auto lines = Log::StopCapture();
    EXPECT_TRUE(Logged(lines, "empty file"));
    EXPECT_FALSE(Prefs::IsTrusted());
    Prefs::Close();
}

// A store that merely cannot be opened is left exactly as it is, and the next start reads it whole.
TEST(Prefs, AStoreThatCannotBeOpenedIsLeftAloneAndTheRunKeepsValuesInMemory) {
    TempFolder dir;
    const std::string db = dir.File("prefs.db");
    ASSERT_TRUE(Prefs::Open(db));
    Prefs::SetInt("GEM", 245);
    Prefs::Close();
    // Read after Close, when the main file alone holds GEM = 245. That is why the side files can
    // be removed below without losing the value.
    const std::string saved = Files::ReadAll(db).value_or("");

    // The store's folder is in the way: a directory where the journal must go.
    fs::remove(db + "-wal");
    fs::remove(db + "-shm");
    // SQLite cannot open its write-ahead log where a directory stands, so opening fails although
    // the database file itself is sound.
    fs::create_directories(db + "-wal");
    Log::StartCapture();
    EXPECT_FALSE(Prefs::Open(db));
    auto lines = Log::StopCapture();
    EXPECT_TRUE(Logged(lines, "left as it is")) << "one clear line";
    EXPECT_FALSE(Prefs::IsTrusted());
    Prefs::SetInt("GEM", 1);  // this run's change holds in memory only
    EXPECT_EQ(Prefs::GetInt("GEM"), 1);
    Prefs::Close();
    EXPECT_EQ(FilesNamed(dir.File(""), ".damaged-"), 0);
    // Byte equality shows that neither the failed open nor the in-memory change to 1 touched the
    // file, and the reopen below therefore finds 245 again.
    EXPECT_EQ(Files::ReadAll(db).value_or(""), saved);

    fs::remove_all(db + "-wal");
    ASSERT_TRUE(Prefs::Open(db));
    EXPECT_EQ(Prefs::GetInt("GEM"), 245);
    EXPECT_TRUE(Prefs::IsTrusted());
    Prefs::Close();

    // A directory in the store's place is reported and left.
    TempFolder other;
    fs::create_directories(other.File("prefs.db"));
    Log::StartCapture();
    EXPECT_FALSE(Prefs::Open(other.File("prefs.db")));
    EXPECT_TRUE(Logged(Log::StopCapture(), "is a directory"));
    EXPECT_TRUE(fs::is_directory(other.File("prefs.db")));
    Prefs::Close();
}

TEST(Prefs, RowsThatCannotBeReadAreSkippedWithALine) {
    TempFolder dir;
    const std::string db = dir.File("prefs.db");
    ASSERT_TRUE(Prefs::Open(db));
    Prefs::SetInt("GEM", 245);
    Prefs::Close();
    // A direct connection is used to plant rows for Open to reject: one has a NULL key, the other
    // a 9 in its second column. Prefs is closed meanwhile, so the rows are read afresh by the next
    // Open, which must skip both and still load GEM.
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(db.c_str(), &raw), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(raw, "INSERT INTO prefs VALUES (NULL, 0, 7); INSERT INTO prefs VALUES ('odd', 9, 1);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(raw);
    Log::StartCapture();
    ASSERT_TRUE(Prefs::Open(db));
    EXPECT_TRUE(Logged(Log::StopCapture(), "2 stored row(s)"));
    EXPECT_EQ(Prefs::GetInt("GEM"), 245);
    EXPECT_FALSE(Prefs::HasKey("odd"));
    Prefs::Close();
}

// A transaction killed half-way stores none of its writes; one that returned stores them all.
TEST(Prefs, ATransactionIsStoredWholeOrNotAtAll) {
    TempFolder dir;
    const std::string db = dir.File("prefs.db");
    // In both rounds LOCK_1_Rungle is first stored as 1 outside the transaction. Killed inside,
    // the child leaves that 1 and no LOCK_2_Rungle, which reads as the default 0; killed after the
    // return, it leaves 2 and 1.
    for (bool killInside : {true, false}) {
        // The side files go too, since a log left by the first round could bring its values into
        // the second.
        fs::remove(db);
        fs::remove(db + "-wal");
        fs::remove(db + "-shm");
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Log::SetEcho(false);
            Prefs::Open(db);
            Prefs::SetInt("LOCK_1_Rungle", 1);
            Prefs::Transaction([&] {
                Prefs::SetInt("LOCK_1_Rungle", 2);
                // If the inner call committed by itself, LOCK_2_Rungle would read 1 even in the
                // round killed inside.
                Prefs::Transaction([] { Prefs::SetInt("LOCK_2_Rungle", 1); });  // joins the outer one
                Prefs::DeleteKey("gone");
                // The kill comes after the last write but before the outer transaction returns, so
                // the writes have been made and only the commit is lacking.
                if (killInside) ::kill(::getpid(), SIGKILL);
            });
            ::kill(::getpid(), SIGKILL);
        }
        ::waitpid(child, nullptr, 0);
        ASSERT_TRUE(Prefs::Open(db));
        EXPECT_EQ(Prefs::GetInt("LOCK_1_Rungle"), killInside ? 1 : 2) << (killInside ? "killed inside" : "returned");
        EXPECT_EQ(Prefs::GetInt("LOCK_2_Rungle"), killInside ? 0 : 1) << (killInside ? "killed inside" : "returned");
        Prefs::Close();
    }
}

TEST(Files, AtomicReplaceLeavesTheOldFileOrTheNewOneNeverAMix) {
    TempFolder dir;
    std::string path = dir.File("PlayedData.dat");
    // Equal sizes and a single repeated letter make a mix visible: a torn file would hold both
    // letters or have the wrong length.
    const std::string a(256 * 1024, 'a'), b(256 * 1024, 'b');
    ASSERT_TRUE(Files::WriteAtomic(path, a));
    // The delay before the kill grows from 20 ms to 48 ms in steps of 7 ms, so the rounds
    // interrupt the writer at different moments.
    for (int round = 0; round < 5; ++round) {
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Log::SetEcho(false);
            // Never ends by itself; the parent's SIGKILL stops it. The first write is b, so the
            // contents change from the start when the file holds a.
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
    // WriteAtomic writes to this name before replacing the target, so a directory here makes it
    // fail while the old file is still untouched.
    fs::create_directories(path + ".tmp");  // the temporary cannot be created
    Log::StartCapture();
    EXPECT_FALSE(Files::WriteAtomic(path, "new"));
    auto lines = Log::StopCapture();
    EXPECT_EQ(Files::ReadAll(path).value_or(""), "old");
    // Exactly one line is expected, so a failed save is neither silent nor reported twice.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, LogLevel::Error);
}

}  // namespace
}  // namespace rungle
