// sync_kill: an LD_PRELOAD library for the crash-safety suite. It counts the game's durable writes
// (fsync, fdatasync, syncfs, sync_file_range) and its writes into the data folder, and can kill the
// process with SIGKILL at the Nth of either, or copy the data folder after every durable write.
//
//   RUNGLE_SYNC_DATA=DIR        the data folder (writes are counted only into files under it,
//                               rungle.log aside, so another thread's log line moves no count)
//   RUNGLE_SYNC_LOG=FILE        appends "N CALL PATH" for every durable write
//   RUNGLE_SYNC_SNAPSHOT=DIR    after durable write N returns, copies every file of the data folder
//                               into DIR/N (the state a kill right after it leaves)
//   RUNGLE_SYNC_KILL_AT=N       SIGKILL at the Nth durable write ...
//   RUNGLE_SYNC_KILL_WHEN=before|after   ... before the call or after it returns (after: default)
//   RUNGLE_WRITE_KILL_AT=M      SIGKILL before the Mth write into the data folder
//   RUNGLE_WRITE_LOG=FILE       appends "M PATH" for every counted write
//
// A kill never loses what write() already handed to the kernel, so "before" and "after" differ only
// where a durable write is followed by a rename or another write: the file's own sync comes
// before the rename that publishes it, the folder's sync after.
#define _GNU_SOURCE
#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <limits.h>
#include <pthread.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <unistd.h>

static pthread_mutex_t lock = PTHREAD_MUTEX_INITIALIZER;
static long syncCount;
static long writeCount;

static long EnvLong(const char* name) {
    const char* v = getenv(name);
    return v && *v ? strtol(v, NULL, 10) : 0;
}

static void Die(void) {
    // The whole process, at once, as a crash or the system's task killer would end it.
    syscall(SYS_kill, getpid(), SIGKILL);
    for (;;) pause();
}

static void RawWrite(int fd, const char* text, size_t n) {
    while (n > 0) {
        ssize_t w = syscall(SYS_write, fd, text, n);
        if (w <= 0) return;
        text += w;
        n -= (size_t)w;
    }
}

static void Append(const char* file, const char* line) {
    int fd = (int)syscall(SYS_open, file, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return;
    RawWrite(fd, line, strlen(line));
    syscall(SYS_close, fd);
}

static void FdPath(int fd, char* out, size_t size) {
    char link[64];
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    ssize_t n = readlink(link, out, size - 1);
    out[n > 0 ? n : 0] = '\0';
}

static void CopyFile(const char* from, const char* to) {
    int in = (int)syscall(SYS_open, from, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (in < 0) return;
    int out = (int)syscall(SYS_open, to, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (out >= 0) {
        char buf[65536];
        ssize_t n;
        while ((n = syscall(SYS_read, in, buf, sizeof buf)) > 0) RawWrite(out, buf, (size_t)n);
        syscall(SYS_close, out);
    }
    syscall(SYS_close, in);
}

static void Snapshot(long n) {
    const char* data = getenv("RUNGLE_SYNC_DATA");
    const char* root = getenv("RUNGLE_SYNC_SNAPSHOT");
    if (!data || !root) return;
    char dir[PATH_MAX];
    snprintf(dir, sizeof dir, "%.4000s/%ld", root, n);
    syscall(SYS_mkdir, dir, 0755);
    DIR* d = opendir(data);
    if (!d) return;
    struct dirent* e;
    while ((e = readdir(d)) != NULL) {
        char from[2 * PATH_MAX], to[2 * PATH_MAX];
        snprintf(from, sizeof from, "%s/%s", data, e->d_name);
        snprintf(to, sizeof to, "%s/%s", dir, e->d_name);
        struct stat st;
        if (strcmp(e->d_name, "rungle.log") == 0 || stat(from, &st) != 0 || !S_ISREG(st.st_mode)) continue;
        CopyFile(from, to);
    }
    closedir(d);
}

/// Counts one durable write; kills before it when asked. The number is kept for After().
static long Before(const char* call, int fd) {
    pthread_mutex_lock(&lock);
    long n = ++syncCount;
    const char* log = getenv("RUNGLE_SYNC_LOG");
    if (log) {
        char path[PATH_MAX], line[PATH_MAX + 64];
        FdPath(fd, path, sizeof path);
        snprintf(line, sizeof line, "%ld %s %s\n", n, call, path);
        Append(log, line);
    }
    const char* when = getenv("RUNGLE_SYNC_KILL_WHEN");
    if (n == EnvLong("RUNGLE_SYNC_KILL_AT") && when && strcmp(when, "before") == 0) Die();
    return n;
}

static void After(long n) {
    Snapshot(n);
    const char* when = getenv("RUNGLE_SYNC_KILL_WHEN");
    if (n == EnvLong("RUNGLE_SYNC_KILL_AT") && !(when && strcmp(when, "before") == 0)) Die();
    pthread_mutex_unlock(&lock);
}

/// Counts a write into the data folder (not its log) and kills before the Mth.
static void CountWrite(int fd) {
    const char* data = getenv("RUNGLE_SYNC_DATA");
    if (!data) return;
    char path[PATH_MAX];
    FdPath(fd, path, sizeof path);
    const size_t len = strlen(data);
    if (strncmp(path, data, len) != 0 || path[len] != '/' || strcmp(path + len, "/rungle.log") == 0) return;
    pthread_mutex_lock(&lock);
    long m = ++writeCount;
    const char* log = getenv("RUNGLE_WRITE_LOG");
    if (log) {
        char line[PATH_MAX + 32];
        snprintf(line, sizeof line, "%ld %s\n", m, path);
        Append(log, line);
    }
    if (m == EnvLong("RUNGLE_WRITE_KILL_AT")) Die();
    pthread_mutex_unlock(&lock);
}

#define REAL(name)                       \
    static __typeof__(&name) real_##name; \
    if (!real_##name) real_##name = (__typeof__(&name))dlsym(RTLD_NEXT, #name)

int fsync(int fd) {
    REAL(fsync);
    long n = Before("fsync", fd);
    int rc = real_fsync(fd);
    After(n);
    return rc;
}

int fdatasync(int fd) {
    REAL(fdatasync);
    long n = Before("fdatasync", fd);
    int rc = real_fdatasync(fd);
    After(n);
    return rc;
}

int syncfs(int fd) {
    REAL(syncfs);
    long n = Before("syncfs", fd);
    int rc = real_syncfs(fd);
    After(n);
    return rc;
}

int sync_file_range(int fd, off64_t offset, off64_t nbytes, unsigned int flags) {
    REAL(sync_file_range);
    long n = Before("sync_file_range", fd);
    int rc = real_sync_file_range(fd, offset, nbytes, flags);
    After(n);
    return rc;
}

ssize_t write(int fd, const void* buf, size_t count) {
    REAL(write);
    CountWrite(fd);
    return real_write(fd, buf, count);
}

ssize_t pwrite(int fd, const void* buf, size_t count, off_t offset) {
    REAL(pwrite);
    CountWrite(fd);
    return real_pwrite(fd, buf, count, offset);
}

ssize_t pwrite64(int fd, const void* buf, size_t count, off64_t offset) {
    REAL(pwrite64);
    CountWrite(fd);
    return real_pwrite64(fd, buf, count, offset);
}

ssize_t writev(int fd, const struct iovec* iov, int iovcnt) {
    REAL(writev);
    CountWrite(fd);
    return real_writev(fd, iov, iovcnt);
}
