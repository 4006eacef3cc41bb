// The record of a book known whole. The full check of an opening
// (wholecheck.cpp) reads the whole book; it is skipped only for a book
// whose file is proven to hold the very bytes the program last left whole.
// The program keeps, for each such book, a small record of its own in the
// user's cache folder: the book's path, its file's identity then (device,
// inode, change time, size and the change counter in the book's header,
// which the engine moves at every commit) and a digest of the file's every
// byte (XXH3, 128 bits). An opening reads the file through, slice by slice,
// and skips the check only when both the identity and the digest are those
// of the record: pages changed beneath the file system (a disk image
// written elsewhere, a stick another machine wrote, failing media), or in
// the same tick of the file system's clock, leave the identity as it was
// but not the digest. The reading is no extra work: the check that follows
// otherwise reads every page too, and finds them read.
//
// The record is written when a connection that knew its book whole (the
// full check found it so, or its record proved it) closes it, its file
// still as the opening or its own last commit left it: connection.cpp
// compares the identity before each of its commits, and a write by anyone
// else makes the book not known whole.
//
// The records are the program's own files in a folder of its own, and
// anyone may have put something else there: the folder is used only when it
// is a real folder (not a link) of the user's own that no one else may
// write; a record is read only when it is a regular file, opened without
// blocking; a record is written as a new file and renamed into place, never
// through a link, and only over nothing or over one of the program's own
// records; the clean-up of records of books that are gone removes only
// files whose names and contents prove them records.

#include "platform/dao/engine_impl.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtEndian>
#include <atomic>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <ctime>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <xxhash.h>

namespace dao {

namespace {

std::atomic<bool> gKeepRecords{true};

// The longest record: the longest path the system names a file by and two
// short lines; anything longer is no record.
constexpr qint64 kLongestRecord = 4096 + 256;
// Records kept before the clean-up looks for those of books that are gone.
constexpr int kRecordsKept = 32;
// The slice the book's file is read in between two looks at the work.
constexpr qint64 kSlice = 64 * 1024;

const QString kFolderName = QStringLiteral("kokonaiset");
const QString kNewSuffix = QStringLiteral(".uusi");

// A file descriptor, closed when it goes.
class Fd {
public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Closes it now; false when the close reported an error.
    bool close() { return ::close(std::exchange(fd_, -1)) == 0; }
    // Hands it on, no longer closed here.
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

bool sameTime(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

// The identity of a file of status st whose header holds the change counter
// counter: device, inode, change time (seconds and nanoseconds), size and
// the counter.
QByteArray identityText(const struct stat& st, quint32 counter) {
    return QByteArray::number(qulonglong(st.st_dev)) + ' ' + QByteArray::number(qulonglong(st.st_ino)) + ' ' +
           QByteArray::number(qlonglong(st.st_ctim.tv_sec)) + ' ' + QByteArray::number(qlonglong(st.st_ctim.tv_nsec)) +
           ' ' + QByteArray::number(qlonglong(st.st_size)) + ' ' + QByteArray::number(counter);
}

// The book's file as it is: its identity, and the digest of every byte of
// it read in slices, work (when given) counting a step for each kibibyte
// read. The file is read through the engine's own handle of it on h: a
// descriptor of this process closed on the book would let go of every lock
// the engine (any connection of the process) holds on it. Nothing when it
// cannot be read whole, when it changed while it was read, or when the work
// was stopped.
struct FileState {
    QByteArray identity;
    QByteArray digest;
};
std::optional<FileState> readThrough(sqlite3* h, const QString& path, BoundedWork* work) {
    sqlite3_file* f = nullptr;
    if (sqlite3_file_control(h, "main", SQLITE_FCNTL_FILE_POINTER, &f) != SQLITE_OK || !f || !f->pMethods)
        return std::nullopt;
    struct stat before {};
    if (::stat(QFile::encodeName(path).constData(), &before) != 0 || !S_ISREG(before.st_mode)) return std::nullopt;
    sqlite3_int64 size = 0;
    unsigned char counter[4] = {};
    if (f->pMethods->xFileSize(f, &size) != SQLITE_OK || size != before.st_size || size < 28 ||
        f->pMethods->xRead(f, counter, 4, 24) != SQLITE_OK)
        return std::nullopt;
    const QByteArray identity = identityText(before, qFromBigEndian<quint32>(counter));
    const std::unique_ptr<XXH3_state_t, decltype(&XXH3_freeState)> hash(XXH3_createState(), &XXH3_freeState);
    if (!hash || XXH3_128bits_reset(hash.get()) != XXH_OK) return std::nullopt;
    std::unique_ptr<char[]> buffer(new char[kSlice]);
    for (sqlite3_int64 at = 0; at < size;) {
        const int n = int(std::min<sqlite3_int64>(kSlice, size - at));
        if (f->pMethods->xRead(f, buffer.get(), n, at) != SQLITE_OK) return std::nullopt;
        if (XXH3_128bits_update(hash.get(), buffer.get(), size_t(n)) != XXH_OK) return std::nullopt;
        at += n;
        if (work && !work->count(n / 1024 + 1)) return std::nullopt;
    }
    struct stat after {};
    if (::stat(QFile::encodeName(path).constData(), &after) != 0 || after.st_ino != before.st_ino ||
        after.st_dev != before.st_dev || !sameTime(after.st_ctim, before.st_ctim) ||
        !sameTime(after.st_mtim, before.st_mtim) || after.st_size != before.st_size)
        return std::nullopt;
    XXH128_canonical_t canonical;
    XXH128_canonicalFromHash(&canonical, XXH3_128bits_digest(hash.get()));
    return FileState{identity, QByteArray(reinterpret_cast<const char*>(canonical.digest), sizeof canonical.digest).toHex()};
}

// The record's name for the book at path (its canonical name).
QString recordName(const QString& path) {
    return QString::fromLatin1(QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha1).toHex());
}

QByteArray recordText(const QString& path, const FileState& state) {
    return path.toUtf8() + '\n' + state.identity + '\n' + state.digest + '\n';
}

// Whether text, in the file name of the record folder, is a record of the
// program's: the path of a book whose name it has, an identity and (in
// records of this version) a digest, each a line. A new record that was
// not yet renamed into place has the name with kNewSuffix and eight more
// characters.
bool provesRecord(const QString& name, const QByteArray& text) {
    // Never destroyed: a connection still open as the process ends records
    // its book as it closes, after the statics made meanwhile are gone.
    static const QRegularExpression& form = *new QRegularExpression(QStringLiteral(
        "^([^\\n]+)\\n-?\\d+ -?\\d+ -?\\d+ -?\\d+ -?\\d+ -?\\d+\\n(?:[0-9a-f]{32}\\n)?$"));
    static const QRegularExpression& names = *new QRegularExpression(QStringLiteral("^([0-9a-f]{40})(?:\\.[0-9a-f]{8}\\.uusi)?$"));
    const QRegularExpressionMatch n = names.match(name), m = form.match(QString::fromUtf8(text));
    return n.hasMatch() && m.hasMatch() && recordName(m.captured(1)) == n.captured(1);
}

// The record folder, opened: a folder of the user's own (made when create
// is given and it is missing) that no one else may write, never a link;
// -1 when there is no such folder, or records are not kept.
int openRecordFolder(bool create) {
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (!gKeepRecords || cache.isEmpty()) return -1;
    if (create && !QDir().mkpath(cache)) return -1;
    const Fd parent(::open(QFile::encodeName(cache).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!parent.valid()) return -1;
    const QByteArray name = QFile::encodeName(kFolderName);
    if (create && ::mkdirat(parent.get(), name.constData(), 0700) != 0 && errno != EEXIST) return -1;
    Fd folder(::openat(parent.get(), name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat st {};
    if (!folder.valid() || ::fstat(folder.get(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid())
        return -1;
    // One that others may write (made by an older version under a lax
    // umask) is made the user's alone first.
    if ((st.st_mode & (S_IWGRP | S_IWOTH)) != 0 && ::fchmod(folder.get(), 0700) != 0) return -1;
    return folder.release();
}

// What the file name in the folder holds, when it is a regular file of the
// user's own, no longer than a record; nothing for anything else, which is
// never opened (a named pipe, a device) or, when it changes into such a
// thing meanwhile, never waited for.
std::optional<QByteArray> readRecordFile(int folder, const QString& name) {
    const QByteArray n = QFile::encodeName(name);
    struct stat st {};
    if (::fstatat(folder, n.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode) ||
        st.st_uid != ::geteuid() || st.st_size > kLongestRecord)
        return std::nullopt;
    const Fd fd(::openat(folder, n.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat opened {};
    if (!fd.valid() || ::fstat(fd.get(), &opened) != 0 || opened.st_dev != st.st_dev || opened.st_ino != st.st_ino ||
        !S_ISREG(opened.st_mode))
        return std::nullopt;
    QByteArray text(kLongestRecord + 1, Qt::Uninitialized);
    qint64 got = 0;
    while (got < text.size()) {
        const ssize_t n = ::read(fd.get(), text.data() + got, size_t(text.size() - got));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        if (n == 0) break;
        got += n;
    }
    if (got > kLongestRecord) return std::nullopt;
    text.truncate(got);
    return text;
}

// Writes text as the record name in the folder: into a new file of its
// own, on the disk, then renamed into place. Nothing is left when any step
// fails.
void writeRecord(int folder, const QString& name, const QByteArray& text) {
    const QByteArray fresh = QFile::encodeName(
        name + u'.' + QString::number(QRandomGenerator::global()->generate(), 16).rightJustified(8, u'0') + kNewSuffix);
    Fd fd(::openat(folder, fresh.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!fd.valid()) return;
    bool written = true;
    for (qint64 at = 0; written && at < text.size();) {
        const ssize_t n = ::write(fd.get(), text.constData() + at, size_t(text.size() - at));
        if (n < 0 && errno == EINTR) continue;
        written = n > 0;
        at += written ? n : 0;
    }
    written = written && ::fsync(fd.get()) == 0;
    written = fd.close() && written;
    if (!written || ::renameat(folder, fresh.constData(), folder, QFile::encodeName(name).constData()) != 0)
        ::unlinkat(folder, fresh.constData(), 0);
}

// The records of books that are gone (copies looked at in a folder of
// their own, among them) go, once there are more than a few: only the
// files that prove records.
void removeRecordsOfBooksGone(int folder) {
    const int listed = ::dup(folder);
    DIR* dir = listed >= 0 ? ::fdopendir(listed) : nullptr;
    if (!dir) {
        if (listed >= 0) ::close(listed);
        return;
    }
    QStringList names;
    static const QRegularExpression& named = *new QRegularExpression(QStringLiteral("^[0-9a-f]{40}(?:\\.[0-9a-f]{8}\\.uusi)?$"));
    while (const dirent* e = ::readdir(dir)) {
        const QString name = QFile::decodeName(e->d_name);
        if (named.match(name).hasMatch()) names << name;
    }
    ::closedir(dir);
    if (names.size() <= kRecordsKept) return;
    for (const QString& name : names) {
        const std::optional<QByteArray> text = readRecordFile(folder, name);
        if (!text || !provesRecord(name, *text)) continue;
        // A new record is renamed into place at once: one an hour old is
        // what a write cut short left.
        const QByteArray n = QFile::encodeName(name);
        struct stat st {};
        const bool leftOver = name.endsWith(kNewSuffix) && ::fstatat(folder, n.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
                              st.st_mtime < ::time(nullptr) - 3600;
        if (leftOver || !QFileInfo::exists(QString::fromUtf8(text->left(text->indexOf('\n')))))
            ::unlinkat(folder, n.constData(), 0);
    }
}

}  // namespace

void DBEngine::setWholeRecords(bool keep) { gKeepRecords = keep; }

QByteArray fileIdentity(const QString& path, std::uint32_t counter) {
    struct stat st {};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode)) return {};
    return identityText(st, counter);
}

bool knownWhole(sqlite3* h, const QString& canonical, BoundedWork& work, QByteArray& identity) {
    identity.clear();
    const std::optional<FileState> state = readThrough(h, canonical, &work);
    if (!state) return false;
    identity = state->identity;
    const Fd folder(openRecordFolder(false));
    if (!folder.valid()) return false;
    return readRecordFile(folder.get(), recordName(canonical)) == recordText(canonical, *state);
}

void rememberWhole(sqlite3* h, const QString& path, const QByteArray& identity) {
    // A path of more than one line would make no record of the form above.
    if (!gKeepRecords || path.isEmpty() || path.contains(u'\n') || identity.isEmpty()) return;
    // The file as it is now, when it is still the one the caller knew whole.
    const std::optional<FileState> state = readThrough(h, path, nullptr);
    if (!state || state->identity != identity) return;
    // A record that cannot be written is no loss: the next opening checks
    // the book whole.
    const Fd folder(openRecordFolder(true));
    if (!folder.valid()) return;
    const QString name = recordName(path);
    const QByteArray text = recordText(path, *state);
    // Only nothing, or a record of the program's, is written over.
    struct stat st {};
    if (::fstatat(folder.get(), QFile::encodeName(name).constData(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
        const std::optional<QByteArray> old = readRecordFile(folder.get(), name);
        if (!old || !provesRecord(name, *old) || *old == text) return;
    } else if (errno != ENOENT) {
        return;
    }
    writeRecord(folder.get(), name, text);
    removeRecordsOfBooksGone(folder.get());
}

}  // namespace dao
