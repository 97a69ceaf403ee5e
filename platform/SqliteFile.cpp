/*
 * Judges a path by its file type, its leading bytes or an SQLite result code, and renames a
 * damaged store out of the way. The functions share no state and open no database; acting on their
 * answers is left to the caller.
 */
#include "platform/SqliteFile.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <ctime>

#include "platform/Files.h"
#include "platform/Log.h"

namespace rungle::SqliteFile {

Opened Classify(int sqliteCode) {
    // Extended codes carry the primary one in their low byte: SQLITE_CORRUPT_VTAB, 267, masks to
    // 11, SQLITE_CORRUPT.
    const int primary = sqliteCode & 0xFF;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT ? Opened::NotADatabase : Opened::Unavailable;
}

std::string NotAFile(const std::string& path) {
    struct stat st;
    // A failed stat, as for a missing path, also gives empty; links are followed to their target.
    if (::stat(path.c_str(), &st) != 0 || S_ISREG(st.st_mode)) return {};
    return S_ISDIR(st.st_mode) ? "it is a directory" : "it is not a regular file (a pipe, a device or a socket)";
}

bool HasDatabaseHeader(const std::string& path, std::string& why) {
    static constexpr char kHeader[] = "SQLite format 3";  // with its terminating zero: 16 bytes
    char head[sizeof kHeader] = {};
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);  // never waits on a pipe
    if (fd < 0) return true;  // unreadable: opening says why
    const ssize_t got = ::read(fd, head, sizeof head);
    ::close(fd);
    const std::size_t n = got > 0 ? std::size_t(got) : 0;
    // A failed read counts as zero bytes and passes like an empty file.
    if (n == 0 || (n == sizeof head && std::memcmp(head, kHeader, sizeof head) == 0)) return true;
    why = n < sizeof head ? Format("it holds only %zu byte(s)", n) : "it does not start with a database header";
    return false;
}

std::string MoveAside(const std::string& path) {
    std::string aside = Format("%s.damaged-%ld", path.c_str(), long(std::time(nullptr)));
    for (int n = 2; Files::Exists(aside); ++n)  // never over an earlier copy
        aside = Format("%s.damaged-%ld-%d", path.c_str(), long(std::time(nullptr)), n);
    // The main file goes first: if that fails, its journals still lie beside it.
    if (std::rename(path.c_str(), aside.c_str()) != 0) return {};
    for (const char* suffix : {"-wal", "-shm"}) {
        const std::string from = path + suffix;
        if (Files::Exists(from) && std::rename(from.c_str(), (aside + suffix).c_str()) != 0)
            std::remove(from.c_str());  // a journal left behind would be replayed into the fresh store
    }
    return aside;
}

}  // namespace rungle::SqliteFile
