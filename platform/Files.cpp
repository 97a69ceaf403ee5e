/*
 * Reads and saves whole files and settles which folder the game's data lives in. The folder is
 * worked out once, on the first DataFolder call, and kept until SetDataFolder or ResetDataFolder
 * clears it. Saving goes through a temporary file and a rename, so a failed save leaves the old
 * file in place. KeepCopy is built from ReadAll and WriteAtomic, so its copies reach the saved
 * hook too.
 */
#include "platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>

#include "platform/Log.h"

namespace rungle {
namespace {

std::function<void(const std::string&, std::string_view)>& SavedHook() {
    static std::function<void(const std::string&, std::string_view)> hook;
    return hook;
}


std::string& Override() {
    static std::string path;
    return path;
}

// The cached answer of DataFolder; empty means it has yet to be worked out.
std::string& Resolved() {
    static std::string path;
    return path;
}

// A variable that is set but empty counts as unset. RUNGLE_DATA is used as it stands, while the
// others get a subfolder: a HOME of /home/player gives /home/player/.local/share/rungle. The last
// resort is relative to the working directory.
std::string FromEnvironment() {
    if (const char* p = std::getenv("RUNGLE_DATA"); p && *p) return p;
    if (const char* p = std::getenv("XDG_DATA_HOME"); p && *p) return std::string(p) + "/rungle";
    if (const char* p = std::getenv("HOME"); p && *p) return std::string(p) + "/.local/share/rungle";
    return "rungle-data";
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        // One write may take only part of the data: if 6 of 10 bytes go out, the loop comes round
        // with the other 4. A signal that interrupts the call is no failure, so it is tried again.
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(size_t(n));
    }
    return true;
}

// sizeHint only reserves memory. Reading goes on until read returns 0, so a file that has grown
// since fstat is still read to its end.
std::optional<std::string> ReadRest(int fd, const std::string& path, off_t sizeHint) {
    std::string bytes;
    bytes.reserve(size_t(sizeHint));
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            Log::Error(Format("files: reading %s failed (%s)", path.c_str(), std::strerror(errno)));
            return std::nullopt;
        }
        if (n == 0) return bytes;
        bytes.append(buffer, size_t(n));
    }
}

}  // namespace

const std::string& Files::DataFolder() {
    std::string& path = Resolved();
    if (path.empty()) {
        path = Override().empty() ? FromEnvironment() : Override();
        // A failure is logged there and the path is returned all the same, so later saves report
        // their own errors.
        MakeFolders(path);
    }
    return path;
}

void Files::SetDataFolder(std::string path) {
    Override() = std::move(path);
    // DataFolder returns a reference to this same string, so a reference kept from earlier reads
    // empty until the next call.
    Resolved().clear();
}

void Files::ResetDataFolder() {
    Override().clear();
    Resolved().clear();
}

std::optional<std::string> Files::ReadAll(const std::string& path) {
    // Opened without waiting and looked at before reading: a FIFO in a file's place would hold the
    // open (and the game) until some writer came, and a device such as /dev/zero never ends.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // A missing file is an ordinary answer and is not logged. An empty file gives an empty
        // string, not nullopt.
        if (errno != ENOENT) Log::Error(Format("files: cannot read %s (%s)", path.c_str(), std::strerror(errno)));
        return std::nullopt;
    }
    struct stat st;
    std::optional<std::string> bytes;
    if (::fstat(fd, &st) != 0)
        Log::Error(Format("files: cannot read %s (%s)", path.c_str(), std::strerror(errno)));
    else if (S_ISDIR(st.st_mode))
        Log::Error(Format("files: cannot read %s: it is a directory, not a file", path.c_str()));
    else if (!S_ISREG(st.st_mode))
        Log::Error(Format("files: cannot read %s: it is not a regular file (a pipe, a device or a socket)", path.c_str()));
    else
        bytes = ReadRest(fd, path, st.st_size);
    ::close(fd);
    return bytes;
}

bool Files::WriteAtomic(const std::string& path, std::string_view bytes) {
    // In the same folder as the target, since a rename is atomic only within one file system.
    std::string temp = path + ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::Error(Format("files: cannot create %s (%s); %s is unchanged", temp.c_str(), std::strerror(errno), path.c_str()));
        return false;
    }
    // Synced before the rename, so a crash cannot leave the new name on data that never reached
    // the disk.
    bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    // Kept now because close may overwrite errno.
    int err = errno;
    // close stands on the left so that it runs even when the write failed.
    ok = (::close(fd) == 0) && ok;
    if (!ok || ::rename(temp.c_str(), path.c_str()) != 0) {
        // ok still true means the rename failed, so its errno is the one to report.
        if (ok) err = errno;
        Log::Error(Format("files: cannot save %s (%s); the old file is kept", path.c_str(), std::strerror(err)));
        ::unlink(temp.c_str());
        return false;
    }
    // The rename itself is durable only once the folder is synced.
    std::string folder = std::filesystem::path(path).parent_path().string();
    // A bare file name has no parent, hence ".". The new file is already in place, so a failure
    // here does not fail the save.
    int dirfd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirfd >= 0) {
        ::fsync(dirfd);
        ::close(dirfd);
    }
    if (SavedHook()) SavedHook()(path, bytes);
    return true;
}

std::string Files::KeepCopy(const std::string& path, const std::string& tag) {
    const std::optional<std::string> bytes = ReadAll(path);
    // A missing, unreadable or empty file is not copied, and the result is an empty string.
    if (!bytes || bytes->empty()) return {};
    const long now = long(std::time(nullptr));
    std::string copy = Format("%s.%s-%ld", path.c_str(), tag.c_str(), now);
    // Copies made in the same second get a number: save.json.bad-1000, then save.json.bad-1000-2,
    // then -3.
    for (int n = 2; Exists(copy); ++n) copy = Format("%s.%s-%ld-%d", path.c_str(), tag.c_str(), now, n);
    return WriteAtomic(copy, *bytes) ? copy : std::string();
}

void Files::SetSavedHook(std::function<void(const std::string&, std::string_view)> hook) {
    SavedHook() = std::move(hook);
}

bool Files::Exists(const std::string& path) {
    struct stat st;
    // stat follows links, so a link whose target is gone counts as missing.
    return ::stat(path.c_str(), &st) == 0;
}

bool Files::IsDirectory(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::optional<long long> Files::Size(const std::string& path) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
    return static_cast<long long>(st.st_size);
}

bool Files::MakeFolders(const std::string& path) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    // The error code decides, because create_directories also returns false when the folder
    // already exists.
    if (ec) {
        Log::Error(Format("files: cannot create folder %s (%s)", path.c_str(), ec.message().c_str()));
        return false;
    }
    return true;
}

std::string Files::Join(const std::string& folder, std::string_view name) {
    while (!name.empty() && name.front() == '/') name.remove_prefix(1);
    // Leading slashes of the name are already gone: "/data/" and "/a.txt" give "/data/a.txt", and
    // an empty folder gives "a.txt".
    if (folder.empty()) return std::string(name);
    return folder.back() == '/' ? folder + std::string(name) : folder + "/" + std::string(name);
}

}  // namespace rungle
