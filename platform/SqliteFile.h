#pragma once
// SqliteFile: how the native SQLite stores (preferences, analytics) tell a file that is not a
// database from one that merely cannot be used now, and how they move a damaged one aside. Only
// the first ever justifies starting a fresh store: a full disk, a lock or a permission says
// nothing about the bytes. Native only (the web build has no SQLite).
#include <string>

namespace rungle::SqliteFile {

enum class Opened { Ok, NotADatabase, Unavailable };

/// Why the path cannot hold a store at all (a directory, a pipe, a device or a socket in its
/// place: SQLite would wait on a pipe for ever), or empty for a regular file or none. Such a path
/// is left as it is.
std::string NotAFile(const std::string& path);

/// SQLITE_NOTADB and SQLITE_CORRUPT mean the bytes are not a store; any other code (I/O, full,
/// read-only, permissions, busy) is Unavailable.
Opened Classify(int sqliteCode);

/// False, with the reason in `why`, when a non-empty file does not start with SQLite's 16-byte
/// header (SQLite takes a file shorter than that for an empty store and would write over it).
/// True for a file that cannot be read: opening it says why.
bool HasDatabaseHeader(const std::string& path, std::string& why);

/// Renames the file and its journal files to `path.damaged-<unix time>` (never over an earlier
/// copy); the new name, or empty when the file could not be moved (it is then left in place).
std::string MoveAside(const std::string& path);

}  // namespace rungle::SqliteFile
