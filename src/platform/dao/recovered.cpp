// A book as the engine will find it once the rollback journal beside it
// has been played back, read without playing it: the book's own bytes with
// the journal's pages laid over them, in a file system of the engine's
// (a VFS) that only reads. Nothing is copied and nothing is written: a
// book of any size with a journal of any size is read in place.
//
// The journal is read as the engine plays it back: a header (its magic
// number, the number of its page records, the nonce of their checksums,
// the book's size in pages before the write, its sector and page size),
// then the records, each a page number, the page as it was and a checksum;
// then, at the next sector, maybe a further header with records of its
// own. The first header cuts the book back to the size it names; one that
// gives the page size as 0 (as engines before 3.5.8 wrote it) is played in
// the page size the engine read from the book's header as it opened it.
// Reading stops where the engine's playback stops: at a header that is not
// one, a record past the journal's end, a page number of none or of the
// locking page, or a checksum that does not match.

#include "platform/dao/engine_impl.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>

namespace dao {

namespace {

bool validPageSize(qint64 size) { return size >= 512 && size <= 65536 && (size & (size - 1)) == 0; }

// The engine's page size for a new database, which it also takes for a book
// whose header gives none.
qint64 defaultPageSize() {
    static const qint64 size = [] {
        const QByteArray option = "DEFAULT_PAGE_SIZE=";
        for (int i = 0; const char* o = sqlite3_compileoption_get(i); ++i)
            if (QByteArray(o).startsWith(option)) return QByteArray(o).mid(option.size()).toLongLong();
        return qint64(4096);
    }();
    return size;
}

}  // namespace

qint64 headerPageSize(const QByteArray& header) {
    if (header.size() < 18) return defaultPageSize();
    const qint64 size = qint64(uchar(header[16])) << 8 | qint64(uchar(header[17])) << 16;
    return validPageSize(size) ? size : defaultPageSize();
}

namespace {

constexpr unsigned char kJournalMagic[8] = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};
// The sector size the engine takes for the first header of a journal on a
// file that it may overwrite in part safely (its default on this system).
constexpr qint64 kFirstSector = 512;
constexpr qint64 kLockingByte = 0x40000000;
constexpr char kVfsName[] = "kv-recovered";

quint32 be32(const unsigned char* p) { return quint32(p[0]) << 24 | quint32(p[1]) << 16 | quint32(p[2]) << 8 | p[3]; }

bool readAt(int fd, void* to, qint64 n, qint64 at) {
    auto* p = static_cast<char*>(to);
    while (n > 0) {
        const ssize_t got = pread(fd, p, size_t(n), off_t(at));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        p += got;
        n -= got;
        at += got;
    }
    return true;
}

qint64 sizeOf(int fd) {
    struct stat st;
    return fstat(fd, &st) == 0 ? qint64(st.st_size) : -1;
}

// The page size the engine reads from the header of the book on fd as it
// opens it, before any journal is played.
qint64 pageSizeOfBook(int book) {
    QByteArray header(18, '\0');
    return headerPageSize(readAt(book, header.data(), 18, 0) ? header : QByteArray());
}

// The pages of the journal on fd that the engine's playback writes into the
// book, by page number (the offset of each one's bytes in the journal), and
// the size of the book after it; false when nothing is played back.
struct Playback {
    qint64 pageSize = 0;
    qint64 bookSize = 0;
    std::unordered_map<quint32, qint64> pages;
};

// Whether the engine plays the journal on fd back (it is hot): one whose
// first byte is zero, or that is empty, the engine leaves as it is.
bool hot(int journal) {
    unsigned char first = 0;
    return sizeOf(journal) > 0 && readAt(journal, &first, 1, 0) && first != 0;
}

bool readPlayback(int journal, int book, Playback& out) {
    const qint64 size = sizeOf(journal), bookFileSize = sizeOf(book);
    if (!hot(journal)) return false;
    qint64 at = 0, sector = kFirstSector;
    quint32 bookPages = 0;
    for (bool firstHeader = true;; firstHeader = false) {
        if (!firstHeader && at % sector) at = (at / sector + 1) * sector;
        if (at + sector > size) break;
        unsigned char h[28];
        if (!readAt(journal, h, 28, at) || std::memcmp(h, kJournalMagic, 8) != 0) break;
        qint64 records = be32(h + 8);
        const quint32 nonce = be32(h + 12);
        if (firstHeader) {
            const qint64 sectorSize = be32(h + 20);
            qint64 pageSize = be32(h + 24);
            if (pageSize == 0) pageSize = pageSizeOfBook(book);
            if (!validPageSize(pageSize) || sectorSize < 32 || sectorSize > 65536 || (sectorSize & (sectorSize - 1)))
                break;
            out.pageSize = pageSize;
            sector = sectorSize;
            bookPages = be32(h + 16);
            // The engine cuts the book back to its size before the write, or
            // lengthens it by at least a whole page.
            const qint64 wanted = pageSize * bookPages;
            out.bookSize = bookFileSize > wanted || bookFileSize + pageSize <= wanted ? wanted : bookFileSize;
        }
        at += sector;
        const qint64 recordSize = out.pageSize + 8;
        if (records == 0xffffffff) records = (size - at) / recordSize;
        const quint32 lockingPage = quint32(kLockingByte / out.pageSize + 1);
        for (qint64 r = 0; r < records; ++r, at += recordSize) {
            if (at + recordSize > size) return true;
            unsigned char number[4];
            if (!readAt(journal, number, 4, at)) return true;
            const quint32 page = be32(number);
            if (page == 0 || page == lockingPage) return true;
            if (page > bookPages) continue;
            QByteArray bytes(int(out.pageSize), Qt::Uninitialized);
            unsigned char sum[4];
            if (!readAt(journal, bytes.data(), out.pageSize, at + 4) || !readAt(journal, sum, 4, at + 4 + out.pageSize))
                return true;
            quint32 check = nonce;
            for (qint64 i = out.pageSize - 200; i > 0; i -= 200) check += static_cast<unsigned char>(bytes[int(i)]);
            if (check != be32(sum)) return true;
            out.pages[page] = at + 4;
        }
    }
    return out.pageSize > 0;
}

// The book as it will be, open on its own descriptors.
struct RecoveredFile {
    sqlite3_file base;
    int book;
    int journal;
    Playback* playback;  // null when no journal is played back
};

int recoveredClose(sqlite3_file* f) {
    auto* r = reinterpret_cast<RecoveredFile*>(f);
    close(r->book);
    if (r->journal >= 0) close(r->journal);
    delete r->playback;
    return SQLITE_OK;
}

// Reads what the file holds from at on, up to n bytes; what lies past its
// end is left as it is (zeros).
bool readUpTo(int fd, char* to, qint64 n, qint64 at) {
    while (n > 0) {
        const ssize_t got = pread(fd, to, size_t(n), off_t(at));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return false;
        if (got == 0) return true;
        to += got;
        n -= got;
        at += got;
    }
    return true;
}

int recoveredRead(sqlite3_file* f, void* to, int amount, sqlite3_int64 offset) {
    auto* r = reinterpret_cast<RecoveredFile*>(f);
    auto* p = static_cast<char*>(to);
    const Playback* play = r->playback;
    const qint64 end = std::min<qint64>(offset + amount, play ? play->bookSize : sizeOf(r->book));
    std::memset(p, 0, size_t(amount));
    for (qint64 at = offset, n = 0; at < end; at += n) {
        n = end - at;
        qint64 from = -1;
        if (play) {
            const qint64 within = at % play->pageSize;
            n = std::min(n, play->pageSize - within);
            const auto it = play->pages.find(quint32(at / play->pageSize + 1));
            if (it != play->pages.end()) from = it->second + within;
        }
        if (from >= 0 ? !readAt(r->journal, p + (at - offset), n, from) : !readUpTo(r->book, p + (at - offset), n, at))
            return SQLITE_IOERR_READ;
    }
    return end < offset + amount ? SQLITE_IOERR_SHORT_READ : SQLITE_OK;
}

int refuseWrite(sqlite3_file*, const void*, int, sqlite3_int64) { return SQLITE_READONLY; }
int refuseTruncate(sqlite3_file*, sqlite3_int64) { return SQLITE_READONLY; }
int noSync(sqlite3_file*, int) { return SQLITE_OK; }
int recoveredSize(sqlite3_file* f, sqlite3_int64* size) {
    auto* r = reinterpret_cast<RecoveredFile*>(f);
    *size = r->playback ? r->playback->bookSize : sizeOf(r->book);
    return *size < 0 ? SQLITE_IOERR_FSTAT : SQLITE_OK;
}
int noLock(sqlite3_file*, int) { return SQLITE_OK; }
int noReservedLock(sqlite3_file*, int* out) {
    *out = 0;
    return SQLITE_OK;
}
int noControl(sqlite3_file*, int, void*) { return SQLITE_NOTFOUND; }
int sectorSize(sqlite3_file*) { return int(kFirstSector); }
int immutable(sqlite3_file*) { return SQLITE_IOCAP_IMMUTABLE; }

const sqlite3_io_methods kRecoveredMethods = {1,       recoveredClose, recoveredRead,  refuseWrite, refuseTruncate,
                                              noSync,  recoveredSize,  noLock,         noLock,      noReservedLock,
                                              noControl, sectorSize,   immutable};

// Opens a descriptor that only reads a regular file, never waiting on what
// is not one.
int openRegular(const char* name) {
    const int fd = open(name, O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return -1;
    struct stat st;
    const int error = fstat(fd, &st) != 0 ? errno : S_ISREG(st.st_mode) ? 0 : EINVAL;
    if (error != 0) {
        close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

// The journal beside the book name, opened as openRegular opens it: -1 when
// there is none (errno ENOENT), or when one there could not be opened.
int openJournal(const char* name) { return openRegular((QByteArray(name) + "-journal").constData()); }

sqlite3_vfs* engineVfs(sqlite3_vfs* self) { return static_cast<sqlite3_vfs*>(self->pAppData); }

// The main database opened only to be read is the book as it will be; any
// other file (the engine's temporary files, a copy written from it) is the
// engine's own file system's.
int recoveredOpen(sqlite3_vfs* self, const char* name, sqlite3_file* f, int flags, int* outFlags) {
    if (!(flags & SQLITE_OPEN_MAIN_DB) || !(flags & SQLITE_OPEN_READONLY) || !name)
        return engineVfs(self)->xOpen(engineVfs(self), name, f, flags, outFlags);
    auto* r = reinterpret_cast<RecoveredFile*>(f);
    r->base.pMethods = nullptr;
    r->book = openRegular(name);
    if (r->book < 0) return SQLITE_CANTOPEN;
    r->journal = openJournal(name);
    // A journal that is there and cannot be opened would be played into
    // the book: the book is not read without it.
    if (r->journal < 0 && errno != ENOENT) {
        close(r->book);
        return SQLITE_CANTOPEN;
    }
    r->playback = nullptr;
    if (r->journal >= 0) {
        auto* play = new Playback;
        if (readPlayback(r->journal, r->book, *play)) {
            r->playback = play;
        } else {
            delete play;
            close(r->journal);
            r->journal = -1;
        }
    }
    r->base.pMethods = &kRecoveredMethods;
    if (outFlags) *outFlags = SQLITE_OPEN_READONLY;
    return SQLITE_OK;
}

int recoveredDelete(sqlite3_vfs* self, const char* name, int syncDir) {
    return engineVfs(self)->xDelete(engineVfs(self), name, syncDir);
}
int recoveredAccess(sqlite3_vfs* self, const char* name, int flags, int* out) {
    return engineVfs(self)->xAccess(engineVfs(self), name, flags, out);
}
int recoveredFullPathname(sqlite3_vfs* self, const char* name, int n, char* out) {
    return engineVfs(self)->xFullPathname(engineVfs(self), name, n, out);
}
int recoveredRandomness(sqlite3_vfs* self, int n, char* out) {
    return engineVfs(self)->xRandomness(engineVfs(self), n, out);
}
int recoveredSleep(sqlite3_vfs* self, int us) { return engineVfs(self)->xSleep(engineVfs(self), us); }
int recoveredTime(sqlite3_vfs* self, double* out) { return engineVfs(self)->xCurrentTime(engineVfs(self), out); }
int recoveredLastError(sqlite3_vfs* self, int n, char* out) {
    return engineVfs(self)->xGetLastError(engineVfs(self), n, out);
}

const char* recoveredVfs() {
    static std::once_flag once;
    static sqlite3_vfs vfs;
    std::call_once(once, [] {
        sqlite3_vfs* engine = sqlite3_vfs_find(nullptr);
        vfs.iVersion = 1;
        vfs.szOsFile = std::max<int>(engine->szOsFile, int(sizeof(RecoveredFile)));
        vfs.mxPathname = engine->mxPathname;
        vfs.zName = kVfsName;
        vfs.pAppData = engine;
        vfs.xOpen = recoveredOpen;
        vfs.xDelete = recoveredDelete;
        vfs.xAccess = recoveredAccess;
        vfs.xFullPathname = recoveredFullPathname;
        vfs.xRandomness = recoveredRandomness;
        vfs.xSleep = recoveredSleep;
        vfs.xCurrentTime = recoveredTime;
        vfs.xGetLastError = recoveredLastError;
        sqlite3_vfs_register(&vfs, 0);
    });
    return kVfsName;
}

}  // namespace

QByteArray headerAsRecovered(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    RecoveredFile r{{&kRecoveredMethods}, openRegular(name.constData()), -1, nullptr};
    if (r.book < 0) raiseSystemError(errno, path);
    r.journal = openJournal(name.constData());
    if (r.journal < 0 && errno != ENOENT) {
        const int error = errno;
        close(r.book);
        raiseSystemError(error, path + QStringLiteral("-journal"));
    }
    Playback play;
    if (r.journal >= 0 && readPlayback(r.journal, r.book, play)) r.playback = &play;
    QByteArray header(100, '\0');
    const int rc = recoveredRead(&r.base, header.data(), 100, 0);
    const int error = errno;
    close(r.book);
    if (r.journal >= 0) close(r.journal);
    if (rc == SQLITE_IOERR_SHORT_READ) return QByteArray();
    if (rc != SQLITE_OK) raiseSystemError(error, path);
    return header;
}

StaleJournal staleJournal(const QString& journal, qint64 bookPageSize) {
    const int fd = open(QFile::encodeName(journal).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW);
    if (fd < 0) return errno == ENOENT ? StaleJournal::None : StaleJournal::Unread;
    struct stat st;
    unsigned char h[kFirstSector] = {};
    const qint64 n = std::min(sizeOf(fd), kFirstSector);
    const bool read = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && n >= 0 && (n == 0 || readAt(fd, h, n, 0));
    close(fd);
    if (!read) return StaleJournal::Unread;
    if (n > 0 && h[0] != 0) return StaleJournal::None;  // hot: the engine plays it back, and deletes it
    // The header as the engine has written it before its first twelve bytes:
    // the nonce of the checksums and the book's size in pages (any), the
    // sector size (a power of two from 32 to 65536) and the book's page
    // size, then zeros to the end of the first sector. What the disk never
    // took of it is zeros or is not there.
    bool own = std::all_of(h, h + std::min<qint64>(n, 12), [](unsigned char b) { return b == 0; });
    if (n >= 24) {
        const quint32 sector = be32(h + 20);
        own = own && (sector == 0 || (sector >= 32 && sector <= 65536 && (sector & (sector - 1)) == 0));
    }
    if (n >= 28) own = own && (be32(h + 24) == 0 || be32(h + 24) == bookPageSize);
    if (n > 28) own = own && std::all_of(h + 28, h + n, [](unsigned char b) { return b == 0; });
    return own ? StaleJournal::Unfinished : StaleJournal::Foreign;
}

void removeUnfinishedJournal(sqlite3* h) {
    const char* book = sqlite3_db_filename(h, "main");
    const char* journal = book && *book ? sqlite3_filename_journal(book) : nullptr;
    if (!journal || !*journal) return;
    qint64 pageSize = 0;
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(h, "PRAGMA page_size", -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
        pageSize = sqlite3_column_int64(s, 0);
    sqlite3_finalize(s);
    struct stat file, before, after;
    // The file judged is the one deleted: what stands at the name is the
    // same regular file before and after the look, and not the book's own
    // file under a second name (a descriptor of it opened and closed here
    // would let go of the engine's locks on the book).
    if (lstat(book, &file) != 0 || lstat(journal, &before) != 0 ||
        (before.st_dev == file.st_dev && before.st_ino == file.st_ino) ||
        staleJournal(QFile::decodeName(journal), pageSize) != StaleJournal::Unfinished ||
        lstat(journal, &after) != 0 || !S_ISREG(after.st_mode) || before.st_dev != after.st_dev ||
        before.st_ino != after.st_ino || before.st_size != after.st_size)
        return;
    // One that the disk will not let go of is harmless where it is: the
    // engine never plays it, and its next write into the book writes over
    // it from its first byte and deletes it.
    unlink(journal);
}

int openAsRecovered(const QString& path, sqlite3** h) {
    const QByteArray uri = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toEncoded() + "?immutable=1";
    return sqlite3_open_v2(uri.constData(), h, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX,
                           recoveredVfs());
}

}  // namespace dao
