// A library put in front of the C library (LD_PRELOAD) of a child process
// of the tests: it counts the child's calls that change files under one
// folder, and makes one of them fail as a full disk, a file system gone
// read-only or a failing disk would make it fail. Built on its own, without
// the sanitizers of the build (see CMakeLists.txt), and set up entirely
// from the environment:
//   KV_FAULT_ROOT   the folder whose files are watched (absolute path)
//   KV_FAULT_KINDS  "writes" (default): the calls that change a file or a
//                   name: opening for writing, writing, syncing, cutting,
//                   renaming, linking, deleting, making folders, changing
//                   permissions, and opening a folder (O_DIRECTORY) and
//                   syncing it; "reads": the reads of files; "all": both;
//                   "opens": every opening of a file, for reading or
//                   writing, and nothing else
//   KV_FAULT_CALL   the counted call to fail, from 1 (none when unset)
//   KV_FAULT_MODE   "once", "twice" (that call and the next), "from"
//                   (that call and every one after it) or "gone" (as
//                   "from", and from that call on every call on the
//                   folder's files fails, counted or not, looking at a
//                   file's state (stat, access) among them: a disk that
//                   stopped answering)
//   KV_FAULT_ERRNO  the error the failing calls give (a number)
//   KV_FAULT_ALSO   further calls that fail once each ("12,30")
//   KV_FAULT_LOG    a file outside the folder: every counted call is added
//                   to it as a line "<n> <call> <path>", "<n>! ..." for a
//                   call made to fail
//   KV_FAULT_CTIME  "mtime": the status of a watched file tells its
//                   modification time as its change time, as a file system
//                   that keeps no change time of its own does
//   KV_FAULT_RATE   bytes a second: a read of a watched file takes as long
//                   as a disk of that speed takes
// Nothing here knows the program; it only stands between it and the system.

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

enum class Kind { Write, Read, Open };

struct Config {
    std::string root;
    bool writes = true, reads = false, opens = false;
    long call = 0;
    int mode = 0;  // 0 once, 1 twice, 2 from then on, 3 gone
    int error = EIO;
    std::vector<long> also;
    int log = -1;
    bool ctimeAsMtime = false;
    long rate = 0;  // bytes a second, 0 for no delay
};

template <class F>
F real(const char* name) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

// The shim's state is never destroyed: the process's own files are still
// opened and closed after the static objects' destructors have run (the
// leak checker's symbolizer opens the libraries' debug files at exit).
const Config& config() {
    static const Config& c = *new Config([] {
        Config c;
        if (const char* r = std::getenv("KV_FAULT_ROOT")) c.root = r;
        while (c.root.size() > 1 && c.root.back() == '/') c.root.pop_back();
        if (const char* k = std::getenv("KV_FAULT_KINDS")) {
            c.opens = std::strcmp(k, "opens") == 0;
            c.writes = !c.opens && std::strcmp(k, "reads") != 0;
            c.reads = !c.opens && std::strcmp(k, "writes") != 0;
        }
        if (const char* n = std::getenv("KV_FAULT_CALL")) c.call = std::strtol(n, nullptr, 10);
        if (const char* m = std::getenv("KV_FAULT_MODE"))
            c.mode = std::strcmp(m, "twice") == 0  ? 1
                     : std::strcmp(m, "from") == 0 ? 2
                     : std::strcmp(m, "gone") == 0 ? 3
                                                   : 0;
        if (const char* e = std::getenv("KV_FAULT_ERRNO")) c.error = int(std::strtol(e, nullptr, 10));
        for (const char* a = std::getenv("KV_FAULT_ALSO"); a && *a;) {
            char* end = nullptr;
            const long n = std::strtol(a, &end, 10);
            if (end == a) break;
            c.also.push_back(n);
            a = *end == ',' ? end + 1 : end;
        }
        if (const char* t = std::getenv("KV_FAULT_CTIME")) c.ctimeAsMtime = std::strcmp(t, "mtime") == 0;
        if (const char* r = std::getenv("KV_FAULT_RATE")) c.rate = std::strtol(r, nullptr, 10);
        if (const char* l = std::getenv("KV_FAULT_LOG"))
            c.log = real<int (*)(const char*, int, ...)>("open")(l, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        return c;
    }());
    return c;
}

std::atomic<long> counted{0};
// The disk has stopped answering ("gone"): every call on the folder fails.
std::atomic<bool> gone{false};

std::mutex& fdMutex() {
    static std::mutex& m = *new std::mutex;
    return m;
}
std::unordered_map<int, std::string>& fdPaths() {
    static auto& m = *new std::unordered_map<int, std::string>;
    return m;
}
// The descriptors opened as folders (O_DIRECTORY), to sync what was named
// in them.
std::unordered_map<int, bool>& fdFolders() {
    static auto& m = *new std::unordered_map<int, bool>;
    return m;
}

// The absolute form of path as given (relative to the folder of dirfd or
// the working folder); no link is followed.
std::string absolute(int dirfd, const char* path) {
    if (!path) return {};
    if (path[0] == '/') return path;
    std::string base;
    if (dirfd != AT_FDCWD) {
        const std::lock_guard<std::mutex> lock(fdMutex());
        const auto it = fdPaths().find(dirfd);
        if (it == fdPaths().end()) return {};
        base = it->second;
    } else {
        char cwd[4096];
        if (!::getcwd(cwd, sizeof cwd)) return {};
        base = cwd;
    }
    return base + '/' + path;
}

bool watched(const std::string& path) {
    const std::string& root = config().root;
    if (root.empty() || path.size() < root.size() || path.compare(0, root.size(), root) != 0) return false;
    return path.size() == root.size() || path[root.size()] == '/';
}

std::string pathOf(int fd) {
    const std::lock_guard<std::mutex> lock(fdMutex());
    const auto it = fdPaths().find(fd);
    return it == fdPaths().end() ? std::string() : it->second;
}

// Counts a call on path when it is watched; true when it is to fail (errno
// is then set).
bool fails(Kind kind, const char* call, const std::string& path) {
    const Config& c = config();
    if (gone && watched(path)) {
        errno = c.error;
        return true;
    }
    const bool watchedKind = kind == Kind::Write ? c.writes : kind == Kind::Read ? c.reads : c.opens;
    if (!watched(path) || !watchedKind) return false;
    const long n = ++counted;
    const bool hit = (c.call > 0 && (n == c.call || (c.mode == 1 && n == c.call + 1) || (c.mode == 2 && n > c.call))) ||
                     std::find(c.also.begin(), c.also.end(), n) != c.also.end();
    if (c.mode == 3 && c.call > 0 && n >= c.call) gone = true;
    if (c.log >= 0) {
        char line[4200];
        const int len = std::snprintf(line, sizeof line, "%ld%s %s %s\n", n, hit ? "!" : "", call, path.c_str());
        if (len > 0) (void)!real<ssize_t (*)(int, const void*, size_t)>("write")(c.log, line, size_t(std::min(len, int(sizeof line) - 1)));
    }
    if (hit) errno = c.error;
    return hit;
}

// A look at a file's state on a disk that stopped answering: not counted.
bool lookFails(int dirfd, const char* path) {
    if (!gone || !watched(absolute(dirfd, path))) return false;
    errno = config().error;
    return true;
}

bool failsFd(Kind kind, const char* call, int fd) {
    const std::string path = pathOf(fd);
    return !path.empty() && fails(kind, call, path);
}

void remember(int fd, const std::string& path, bool folder) {
    if (fd < 0 || !watched(path)) return;
    const std::lock_guard<std::mutex> lock(fdMutex());
    fdPaths()[fd] = path;
    fdFolders()[fd] = folder;
}

void forget(int fd) {
    const std::lock_guard<std::mutex> lock(fdMutex());
    fdPaths().erase(fd);
    fdFolders().erase(fd);
}

bool openedAsFolder(int fd) {
    const std::lock_guard<std::mutex> lock(fdMutex());
    const auto it = fdFolders().find(fd);
    return it != fdFolders().end() && it->second;
}

// A read of n bytes from the file on fd, on a disk that reads rate bytes a
// second: it waits as long as the disk would.
void slowly(int fd, ssize_t n) {
    const long rate = config().rate;
    if (rate <= 0 || n <= 0 || pathOf(fd).empty()) return;
    const long long ns = n * 1000000000LL / rate;
    timespec t{time_t(ns / 1000000000LL), long(ns % 1000000000LL)};
    while (nanosleep(&t, &t) != 0 && errno == EINTR) {
    }
}

int status(int rc, struct stat* st, const std::string& path) {
    if (rc == 0 && config().ctimeAsMtime && watched(path)) st->st_ctim = st->st_mtim;
    return rc;
}

bool writesFile(int flags) { return (flags & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC)) != 0; }

// An open that writes a file is counted as "open", one of a folder (to sync
// the names written into it) as "opendir".
int openCommon(const char* name, int dirfd, const char* path, int flags, mode_t mode) {
    const std::string abs = absolute(dirfd, path);
    const bool folder = (flags & O_DIRECTORY) != 0;
    if (config().opens ? fails(Kind::Open, name, abs)
                       : (writesFile(flags) || folder) && fails(Kind::Write, folder ? "opendir" : name, abs))
        return -1;
    const int fd = real<int (*)(int, const char*, int, ...)>("openat")(dirfd, path, flags, mode);
    remember(fd, abs, folder);
    return fd;
}

mode_t modeArg(int flags, va_list ap) {
    return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? mode_t(va_arg(ap, int)) : 0;
}

}  // namespace

extern "C" {

int open(const char* path, int flags, ...) {
    va_list ap;
    va_start(ap, flags);
    const mode_t mode = modeArg(flags, ap);
    va_end(ap);
    return openCommon("open", AT_FDCWD, path, flags, mode);
}
int open64(const char* path, int flags, ...) {
    va_list ap;
    va_start(ap, flags);
    const mode_t mode = modeArg(flags, ap);
    va_end(ap);
    return openCommon("open", AT_FDCWD, path, flags, mode);
}
int openat(int dirfd, const char* path, int flags, ...) {
    va_list ap;
    va_start(ap, flags);
    const mode_t mode = modeArg(flags, ap);
    va_end(ap);
    return openCommon("open", dirfd, path, flags, mode);
}
int openat64(int dirfd, const char* path, int flags, ...) {
    va_list ap;
    va_start(ap, flags);
    const mode_t mode = modeArg(flags, ap);
    va_end(ap);
    return openCommon("open", dirfd, path, flags, mode);
}
int __open_2(const char* path, int flags) { return openCommon("open", AT_FDCWD, path, flags, 0); }
int __open64_2(const char* path, int flags) { return openCommon("open", AT_FDCWD, path, flags, 0); }
int __openat_2(int dirfd, const char* path, int flags) { return openCommon("open", dirfd, path, flags, 0); }
int __openat64_2(int dirfd, const char* path, int flags) { return openCommon("open", dirfd, path, flags, 0); }
int creat(const char* path, mode_t mode) {
    return openCommon("open", AT_FDCWD, path, O_CREAT | O_WRONLY | O_TRUNC, mode);
}
int creat64(const char* path, mode_t mode) {
    return openCommon("open", AT_FDCWD, path, O_CREAT | O_WRONLY | O_TRUNC, mode);
}

int close(int fd) {
    forget(fd);
    return real<int (*)(int)>("close")(fd);
}

ssize_t write(int fd, const void* buf, size_t n) {
    if (failsFd(Kind::Write, "write", fd)) return -1;
    return real<ssize_t (*)(int, const void*, size_t)>("write")(fd, buf, n);
}
ssize_t pwrite(int fd, const void* buf, size_t n, off_t at) {
    if (failsFd(Kind::Write, "write", fd)) return -1;
    return real<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite")(fd, buf, n, at);
}
ssize_t pwrite64(int fd, const void* buf, size_t n, off64_t at) {
    if (failsFd(Kind::Write, "write", fd)) return -1;
    return real<ssize_t (*)(int, const void*, size_t, off64_t)>("pwrite64")(fd, buf, n, at);
}
ssize_t writev(int fd, const struct iovec* v, int n) {
    if (failsFd(Kind::Write, "write", fd)) return -1;
    return real<ssize_t (*)(int, const struct iovec*, int)>("writev")(fd, v, n);
}
ssize_t pwritev(int fd, const struct iovec* v, int n, off_t at) {
    if (failsFd(Kind::Write, "write", fd)) return -1;
    return real<ssize_t (*)(int, const struct iovec*, int, off_t)>("pwritev")(fd, v, n, at);
}
ssize_t pwritev64(int fd, const struct iovec* v, int n, off64_t at) {
    if (failsFd(Kind::Write, "write", fd)) return -1;
    return real<ssize_t (*)(int, const struct iovec*, int, off64_t)>("pwritev64")(fd, v, n, at);
}
ssize_t copy_file_range(int in, off64_t* inAt, int out, off64_t* outAt, size_t n, unsigned flags) {
    if (failsFd(Kind::Write, "write", out)) return -1;
    return real<ssize_t (*)(int, off64_t*, int, off64_t*, size_t, unsigned)>("copy_file_range")(in, inAt, out, outAt, n,
                                                                                              flags);
}
ssize_t sendfile(int out, int in, off_t* at, size_t n) {
    if (failsFd(Kind::Write, "write", out)) return -1;
    return real<ssize_t (*)(int, int, off_t*, size_t)>("sendfile")(out, in, at, n);
}
ssize_t sendfile64(int out, int in, off64_t* at, size_t n) {
    if (failsFd(Kind::Write, "write", out)) return -1;
    return real<ssize_t (*)(int, int, off64_t*, size_t)>("sendfile64")(out, in, at, n);
}

// The sync of a folder opened as one is "syncdir".
int fsync(int fd) {
    if (failsFd(Kind::Write, openedAsFolder(fd) ? "syncdir" : "sync", fd)) return -1;
    return real<int (*)(int)>("fsync")(fd);
}
int fdatasync(int fd) {
    if (failsFd(Kind::Write, openedAsFolder(fd) ? "syncdir" : "sync", fd)) return -1;
    return real<int (*)(int)>("fdatasync")(fd);
}
int ftruncate(int fd, off_t n) {
    if (failsFd(Kind::Write, "truncate", fd)) return -1;
    return real<int (*)(int, off_t)>("ftruncate")(fd, n);
}
int ftruncate64(int fd, off64_t n) {
    if (failsFd(Kind::Write, "truncate", fd)) return -1;
    return real<int (*)(int, off64_t)>("ftruncate64")(fd, n);
}
int truncate(const char* path, off_t n) {
    if (fails(Kind::Write, "truncate", absolute(AT_FDCWD, path))) return -1;
    return real<int (*)(const char*, off_t)>("truncate")(path, n);
}
int posix_fallocate(int fd, off_t at, off_t n) {
    if (failsFd(Kind::Write, "allocate", fd)) return errno;
    return real<int (*)(int, off_t, off_t)>("posix_fallocate")(fd, at, n);
}
int posix_fallocate64(int fd, off64_t at, off64_t n) {
    if (failsFd(Kind::Write, "allocate", fd)) return errno;
    return real<int (*)(int, off64_t, off64_t)>("posix_fallocate64")(fd, at, n);
}
int fallocate(int fd, int mode, off_t at, off_t n) {
    if (failsFd(Kind::Write, "allocate", fd)) return -1;
    return real<int (*)(int, int, off_t, off_t)>("fallocate")(fd, mode, at, n);
}
int fallocate64(int fd, int mode, off64_t at, off64_t n) {
    if (failsFd(Kind::Write, "allocate", fd)) return -1;
    return real<int (*)(int, int, off64_t, off64_t)>("fallocate64")(fd, mode, at, n);
}

// A move or a link is counted once, on whichever of its names is watched.
static bool failsTwoNames(const char* call, int fromDir, const char* from, int toDir, const char* to) {
    const std::string f = absolute(fromDir, from), t = absolute(toDir, to);
    return fails(Kind::Write, call, watched(t) ? t : f);
}

int rename(const char* from, const char* to) {
    if (failsTwoNames("rename", AT_FDCWD, from, AT_FDCWD, to)) return -1;
    return real<int (*)(const char*, const char*)>("rename")(from, to);
}
int renameat(int fd1, const char* from, int fd2, const char* to) {
    if (failsTwoNames("rename", fd1, from, fd2, to)) return -1;
    return real<int (*)(int, const char*, int, const char*)>("renameat")(fd1, from, fd2, to);
}
int renameat2(int fd1, const char* from, int fd2, const char* to, unsigned flags) {
    if (failsTwoNames("rename", fd1, from, fd2, to)) return -1;
    return real<int (*)(int, const char*, int, const char*, unsigned)>("renameat2")(fd1, from, fd2, to, flags);
}
int link(const char* from, const char* to) {
    if (failsTwoNames("link", AT_FDCWD, from, AT_FDCWD, to)) return -1;
    return real<int (*)(const char*, const char*)>("link")(from, to);
}
int linkat(int fd1, const char* from, int fd2, const char* to, int flags) {
    if (failsTwoNames("link", fd1, from, fd2, to)) return -1;
    return real<int (*)(int, const char*, int, const char*, int)>("linkat")(fd1, from, fd2, to, flags);
}
int symlink(const char* target, const char* path) {
    if (fails(Kind::Write, "link", absolute(AT_FDCWD, path))) return -1;
    return real<int (*)(const char*, const char*)>("symlink")(target, path);
}
int unlink(const char* path) {
    if (fails(Kind::Write, "delete", absolute(AT_FDCWD, path))) return -1;
    return real<int (*)(const char*)>("unlink")(path);
}
int unlinkat(int dirfd, const char* path, int flags) {
    if (fails(Kind::Write, "delete", absolute(dirfd, path))) return -1;
    return real<int (*)(int, const char*, int)>("unlinkat")(dirfd, path, flags);
}
int remove(const char* path) {
    if (fails(Kind::Write, "delete", absolute(AT_FDCWD, path))) return -1;
    return real<int (*)(const char*)>("remove")(path);
}
int rmdir(const char* path) {
    if (fails(Kind::Write, "delete", absolute(AT_FDCWD, path))) return -1;
    return real<int (*)(const char*)>("rmdir")(path);
}
int mkdir(const char* path, mode_t mode) {
    if (fails(Kind::Write, "mkdir", absolute(AT_FDCWD, path))) return -1;
    return real<int (*)(const char*, mode_t)>("mkdir")(path, mode);
}
int mkdirat(int dirfd, const char* path, mode_t mode) {
    if (fails(Kind::Write, "mkdir", absolute(dirfd, path))) return -1;
    return real<int (*)(int, const char*, mode_t)>("mkdirat")(dirfd, path, mode);
}
int chmod(const char* path, mode_t mode) {
    if (fails(Kind::Write, "chmod", absolute(AT_FDCWD, path))) return -1;
    return real<int (*)(const char*, mode_t)>("chmod")(path, mode);
}
int fchmod(int fd, mode_t mode) {
    if (failsFd(Kind::Write, "chmod", fd)) return -1;
    return real<int (*)(int, mode_t)>("fchmod")(fd, mode);
}

int stat(const char* path, struct stat* st) {
    if (lookFails(AT_FDCWD, path)) return -1;
    return status(real<int (*)(const char*, struct stat*)>("stat")(path, st), st, absolute(AT_FDCWD, path));
}
int stat64(const char* path, struct stat64* st) {
    if (lookFails(AT_FDCWD, path)) return -1;
    return real<int (*)(const char*, struct stat64*)>("stat64")(path, st);
}
int lstat(const char* path, struct stat* st) {
    if (lookFails(AT_FDCWD, path)) return -1;
    return real<int (*)(const char*, struct stat*)>("lstat")(path, st);
}
int lstat64(const char* path, struct stat64* st) {
    if (lookFails(AT_FDCWD, path)) return -1;
    return real<int (*)(const char*, struct stat64*)>("lstat64")(path, st);
}
int fstatat(int dirfd, const char* path, struct stat* st, int flags) {
    if (lookFails(dirfd, path)) return -1;
    return real<int (*)(int, const char*, struct stat*, int)>("fstatat")(dirfd, path, st, flags);
}
int fstatat64(int dirfd, const char* path, struct stat64* st, int flags) {
    if (lookFails(dirfd, path)) return -1;
    return real<int (*)(int, const char*, struct stat64*, int)>("fstatat64")(dirfd, path, st, flags);
}
int statx(int dirfd, const char* path, int flags, unsigned mask, struct statx* st) {
    if (lookFails(dirfd, path)) return -1;
    return real<int (*)(int, const char*, int, unsigned, struct statx*)>("statx")(dirfd, path, flags, mask, st);
}
int access(const char* path, int mode) {
    if (lookFails(AT_FDCWD, path)) return -1;
    return real<int (*)(const char*, int)>("access")(path, mode);
}
int faccessat(int dirfd, const char* path, int mode, int flags) {
    if (lookFails(dirfd, path)) return -1;
    return real<int (*)(int, const char*, int, int)>("faccessat")(dirfd, path, mode, flags);
}

ssize_t read(int fd, void* buf, size_t n) {
    if (failsFd(Kind::Read, "read", fd)) return -1;
    const ssize_t got = real<ssize_t (*)(int, void*, size_t)>("read")(fd, buf, n);
    slowly(fd, got);
    return got;
}
ssize_t pread(int fd, void* buf, size_t n, off_t at) {
    if (failsFd(Kind::Read, "read", fd)) return -1;
    const ssize_t got = real<ssize_t (*)(int, void*, size_t, off_t)>("pread")(fd, buf, n, at);
    slowly(fd, got);
    return got;
}
ssize_t pread64(int fd, void* buf, size_t n, off64_t at) {
    if (failsFd(Kind::Read, "read", fd)) return -1;
    const ssize_t got = real<ssize_t (*)(int, void*, size_t, off64_t)>("pread64")(fd, buf, n, at);
    slowly(fd, got);
    return got;
}

int fstat(int fd, struct stat* st) { return status(real<int (*)(int, struct stat*)>("fstat")(fd, st), st, pathOf(fd)); }

}  // extern "C"
