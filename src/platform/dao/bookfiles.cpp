// The first look at a file that is to be opened as a book, before the
// engine opens it for the program: the files beside it, its header and its
// definitions, read without writing anything and without playing any
// journal. Only a file that passes is handed to the engine, whose first
// read of a book may play a journal, delete a journal or fold a
// write-ahead log into the file.

#include "platform/dao/engine_impl.h"

#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>
#include <QtEndian>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace dao {

namespace {

std::mutex& layoutMutex() {
    static std::mutex m;
    return m;
}

std::shared_ptr<const BookLayout>& layoutSlot() {
    static std::shared_ptr<const BookLayout> layout;
    return layout;
}

const QString kJournal = QStringLiteral("-journal");
const QString kWal = QStringLiteral("-wal");
const QString kShm = QStringLiteral("-shm");

// The last eight bytes of a rollback journal that names a super-journal,
// the file the engine deletes once it has played the journal back.
constexpr unsigned char kJournalMagic[8] = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};

// Whether the journal ends in the record that names a super-journal: its
// name, its length, a checksum and the journal's magic number.
bool namesSuperJournal(const QString& journal) {
    QFile f(journal);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const qint64 size = f.size();
    if (size < 16 || !f.seek(size - 16)) return false;
    const QByteArray tail = f.read(16);
    if (tail.size() != 16 || std::memcmp(tail.constData() + 8, kJournalMagic, 8) != 0) return false;
    const quint32 length = qFromBigEndian<quint32>(tail.constData());
    return length > 0 && qint64(length) <= size - 16;
}

// The name the engine opens a book by, and beside which it looks for the
// book's journal: the path with every link in it followed.
QString enginePath(const QString& path) {
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? QFileInfo(path).absoluteFilePath() : canonical;
}

// The files beside the book (header: its first bytes as stored) that the
// engine would read, play or delete as it opens it, refused before it
// does. The program keeps its books with a rollback journal that lives only
// while a write is made: it makes no write-ahead log and names no
// super-journal. A file at the journal's name that the engine never plays
// and never began for this book is no journal of the book: it is not
// deleted, and the book is refused for it. (What stands at each name has
// been looked at before, lookAtNames.)
void refuseSideFiles(const QString& path, const QByteArray& header) {
    const QString book = enginePath(path);
    if (QFileInfo::exists(book + kWal)) throw ForeignSideFile(ForeignSideFile::Kind::WriteAheadLog, path, book + kWal);
    const QString journal = book + kJournal;
    if (QFileInfo(journal).size() > 0 && namesSuperJournal(journal))
        throw ForeignSideFile(ForeignSideFile::Kind::SuperJournal, path, journal);
    if (staleJournal(journal, headerPageSize(header)) == StaleJournal::Foreign)
        throw ForeignSideFile(ForeignSideFile::Kind::ForeignJournal, path, journal);
}

NotAFile::Kind kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return NotAFile::Kind::Folder;
    if (S_ISFIFO(mode)) return NotAFile::Kind::Pipe;
    if (S_ISCHR(mode) || S_ISBLK(mode)) return NotAFile::Kind::Device;
    if (S_ISSOCK(mode)) return NotAFile::Kind::Socket;
    return NotAFile::Kind::Other;
}

// What stands at name, looked at without opening it: nothing (false), or a
// regular file. Anything else is refused: a folder, a pipe, a device or a
// link to one; beside the book, a link of any kind.
bool lookAtName(const QString& path, const QString& name, bool beside) {
    const QByteArray n = QFile::encodeName(name);
    struct stat st;
    if (lstat(n.constData(), &st) != 0) return false;
    const bool link = S_ISLNK(st.st_mode);
    if (link && stat(n.constData(), &st) != 0) {
        // A link that leads nowhere: the engine would make its target.
        if (beside) throw ForeignSideFile(ForeignSideFile::Kind::Link, path, name);
        return false;
    }
    if (!S_ISREG(st.st_mode)) throw NotAFile(kindOf(st.st_mode), link, path, name);
    if (link && beside) throw ForeignSideFile(ForeignSideFile::Kind::Link, path, name);
    return true;
}

// The bytes of the older (Western) code page that the text path was read
// from, when they are not UTF-8 and name something on the disk; nothing
// otherwise.
std::optional<QByteArray> olderCodePageName(const QString& path) {
    QByteArray bytes;
    QStringEncoder older("windows-1252");
    if (older.isValid()) {
        bytes = older(path);
        if (older.hasError()) return std::nullopt;
    } else {
        for (const QChar c : path)
            if (c.unicode() > 0xff) return std::nullopt;
        bytes = path.toLatin1();
    }
    // Bytes that are UTF-8 come back whole through it; a name of them was
    // looked at already.
    struct stat st;
    if (QString::fromUtf8(bytes).toUtf8() == bytes || lstat(bytes.constData(), &st) != 0) return std::nullopt;
    return bytes;
}

// The longest path the engine takes, in bytes.
constexpr qsizetype kLongestPath = 512;

// The definitions of the database open on h, in their order; nothing when
// they cannot be read. On a handle of a look alone (not defensive, and
// closed right after), the schema is made writable first, so that a
// definition the engine cannot make sense of is read as it is stored.
std::optional<std::vector<SchemaRow>> schemaRows(sqlite3* h, bool look = false) {
    if (look) sqlite3_exec(h, "PRAGMA writable_schema=ON", nullptr, nullptr, nullptr);
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(h, "SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY rowid", -1, &s,
                           nullptr) != SQLITE_OK) {
        sqlite3_finalize(s);
        return std::nullopt;
    }
    auto text = [s](int i) { return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, i))); };
    std::vector<SchemaRow> rows;
    int rc;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW)
        rows.push_back({text(0), text(1), text(2), text(3), sqlite3_column_type(s, 3) != SQLITE_NULL});
    sqlite3_finalize(s);
    if (rc != SQLITE_DONE) return std::nullopt;
    return rows;
}

// The definitions of the file as the engine will read it, its journal
// played back, read in place without playing it (openAsRecovered).
std::optional<std::vector<SchemaRow>> rowsAsRecovered(const QString& path, BoundedWork& work) {
    sqlite3* h = nullptr;
    std::optional<std::vector<SchemaRow>> rows;
    if (openAsRecovered(path, &h) == SQLITE_OK) {
        sqlite3_limit(h, SQLITE_LIMIT_ATTACHED, 0);
        work.on(h);
        rows = schemaRows(h, true);
    }
    sqlite3_close_v2(h);
    return rows;
}

}  // namespace

// Whether the definitions hold the voucher, entry and account tables that
// every book has had from its first version.
bool holdsBookTables(const std::vector<SchemaRow>& rows) {
    int found = 0;
    for (const SchemaRow& r : rows)
        if (r.type == QLatin1String("table") &&
            (r.name.compare(QLatin1String("to"), Qt::CaseInsensitive) == 0 ||
             r.name.compare(QLatin1String("vi"), Qt::CaseInsensitive) == 0 ||
             r.name.compare(QLatin1String("tl"), Qt::CaseInsensitive) == 0))
            ++found;
    return found == 3;
}

// The definitions of the database layer's own tables, exactly as the engine
// stores them: made once in a database in memory.
const std::vector<SchemaRow>& engineRows() {
    static const std::vector<SchemaRow> rows = [] {
        sqlite3* h = nullptr;
        std::vector<SchemaRow> out;
        if (sqlite3_open_v2(":memory:", &h, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) == SQLITE_OK) {
            makeEngineTables(h);
            out = schemaRows(h).value_or(std::vector<SchemaRow>());
        }
        sqlite3_close_v2(h);
        return out;
    }();
    return rows;
}

namespace {

// Refuses a book that holds definitions the program does not make, or
// whose tables lack columns the program reads: the rows that are not the
// database layer's own are given to the layout.
void refuseForeign(const QString& path, const std::vector<SchemaRow>& rows) {
    const std::shared_ptr<const BookLayout> layout = DBEngine::bookLayout();
    if (!layout) return;
    std::vector<SchemaRow> theirs;
    for (const SchemaRow& r : rows)
        if (std::find(engineRows().begin(), engineRows().end(), r) == engineRows().end()) theirs.push_back(r);
    std::vector<ForeignDefinition> foreign = layout->foreign(theirs);
    if (foreign.empty()) foreign = layout->lacking(theirs);
    if (!foreign.empty()) throw ForeignLayout(path, std::move(foreign));
}

enum class BookCheck { Book, NotBook, Undecided };

// A header's field, in words, with the values the program's engine writes
// in it: at offset, of size bytes.
struct HeaderField {
    const char* name;
    int offset;
    int size;
    bool (*written)(quint32);
};

// The fields of a book's header that tell how the engine reads and writes
// the file. A book of the program is written with a rollback journal
// (versions 1), in the engine's own layout of pages (no bytes reserved at
// their end, the fixed shares of a page that one row may take), in UTF-8,
// without automatic compaction, with nothing in the space the engine keeps
// for later use. A book without tables yet has neither schema format nor
// text encoding set.
const HeaderField kHeaderFields[] = {
    {"sivun koko", 16, 2, [](quint32 v) { return v == 1 || (v >= 512 && v <= 32768 && (v & (v - 1)) == 0); }},
    {"kirjoitusversio", 18, 1, [](quint32 v) { return v == 1; }},
    {"lukuversio", 19, 1, [](quint32 v) { return v == 1; }},
    {"sivun lopun varattu tila", 20, 1, [](quint32 v) { return v == 0; }},
    {"tietueen suurin osuus sivusta", 21, 1, [](quint32 v) { return v == 64; }},
    {"tietueen pienin osuus sivusta", 22, 1, [](quint32 v) { return v == 32; }},
    {"lehtisivun tietueen osuus", 23, 1, [](quint32 v) { return v == 32; }},
    {"skeeman muoto", 44, 4, [](quint32 v) { return v <= 4; }},
    {"automaattisen tiivistyksen juurisivu", 52, 4, [](quint32 v) { return v == 0; }},
    {"tekstin merkistö", 56, 4, [](quint32 v) { return v <= 1; }},
    {"vaiheittainen tiivistys", 64, 4, [](quint32 v) { return v == 0; }},
    {"varattu alue", 72, 4, [](quint32 v) { return v == 0; }},
    {"varattu alue", 76, 4, [](quint32 v) { return v == 0; }},
    {"varattu alue", 80, 4, [](quint32 v) { return v == 0; }},
    {"varattu alue", 84, 4, [](quint32 v) { return v == 0; }},
    {"varattu alue", 88, 4, [](quint32 v) { return v == 0; }},
};

// Whether the header (its first 100 bytes) is one of the program's books:
// NotBook for another program's file, nothing for a book. A book in
// write-ahead-log mode, or with a field the program's engine does not
// write, is refused.
std::optional<BookCheck> judgeHeader(const QString& path, const QByteArray& header, quint32& id) {
    if (header.size() < 100 || !header.startsWith(QByteArrayView("SQLite format 3\0", 16))) return BookCheck::NotBook;
    id = qFromBigEndian<quint32>(header.constData() + 68);
    if (id != kBookApplicationId && id != 0) return BookCheck::NotBook;  // another program's own format
    // The engine would fold a write-ahead log into a file in that mode. No
    // book of the program is in it; a file without the program's id that is
    // in it is another program's database.
    if (header.at(18) == 2 || header.at(19) == 2) {
        if (id != kBookApplicationId) return BookCheck::NotBook;
        throw ForeignSideFile(ForeignSideFile::Kind::WalMode, path, path);
    }
    for (const HeaderField& f : kHeaderFields) {
        const auto* p = reinterpret_cast<const uchar*>(header.constData() + f.offset);
        const quint32 v = f.size == 1 ? p[0] : f.size == 2 ? qFromBigEndian<quint16>(p) : qFromBigEndian<quint32>(p);
        if (!f.written(v)) throw ForeignHeader(path, QString::fromUtf8(f.name), v);
    }
    return std::nullopt;
}

// The first n bytes of the file at path (fewer when it is shorter). A file
// that cannot be opened or read now says nothing of what it is: the
// system's error is raised (too many open files, a disk that does not
// answer), never a finding of the file.
QByteArray firstBytes(const QString& path, qint64 n) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) raiseSystemError(errno, path);
    QByteArray bytes(n, '\0');
    qint64 got = 0;
    while (got < n) {
        const ssize_t r = ::pread(fd, bytes.data() + got, size_t(n - got), off_t(got));
        if (r < 0 && errno == EINTR) continue;
        if (r < 0) {
            const int error = errno;
            ::close(fd);
            raiseSystemError(error, path);
        }
        if (r == 0) break;
        got += r;
    }
    ::close(fd);
    bytes.truncate(got);
    return bytes;
}

// Whether the file is a book of the program, found out without changing it
// or any file beside it. Its header is read as it is and as it will be once
// a journal beside it has been played back, and so are its definitions:
// another program's file with a journal is not taken for a book, and its
// journal is never played. Undecided when its definitions cannot be read
// (the opening then finds it damaged, or asks again, confirmIsBook).
BookCheck lookAtFile(const QString& path) {
    const QByteArray stored = firstBytes(path, 100);
    quint32 id = 0;
    if (const auto judged = judgeHeader(path, stored, id)) return *judged;
    refuseSideFiles(path, stored);
    const QByteArray recovered = headerAsRecovered(enginePath(path));
    if (recovered != stored) {
        if (const auto judged = judgeHeader(path, recovered, id)) return *judged;
    }

    // Reading the definitions is work over what the book carries.
    BoundedWork work(path);
    const std::optional<std::vector<SchemaRow>> rows = rowsAsRecovered(path, work);
    work.raiseIfStopped(path);
    if (!rows) return BookCheck::Undecided;
    if (id != kBookApplicationId && !holdsBookTables(*rows)) return BookCheck::NotBook;
    refuseForeign(path, *rows);
    return BookCheck::Book;
}

}  // namespace

ForeignLayout::ForeignLayout(QString path, std::vector<ForeignDefinition> definitions)
    : DaoError(err::ForeignLayout, errorText(err::ForeignLayout, path)),
      path_(std::move(path)),
      definitions_(std::move(definitions)) {}

namespace {

QString kindInWords(NotAFile::Kind kind) {
    switch (kind) {
    case NotAFile::Kind::Folder:
        return QStringLiteral("kansio");
    case NotAFile::Kind::Pipe:
        return QStringLiteral("nimetty putki");
    case NotAFile::Kind::Device:
        return QStringLiteral("laite");
    case NotAFile::Kind::Socket:
        return QStringLiteral("pistoke");
    case NotAFile::Kind::Other:
        break;
    }
    return QStringLiteral("erikoistiedosto");
}

}  // namespace

NotAFile::NotAFile(Kind kind, bool link, QString path, QString name)
    : DaoError(err::NotAFile, QStringLiteral("Nimellä '%1' on %2%3 eikä tiedosto, eikä ohjelma avaa sitä.")
                                  .arg(name, link ? QStringLiteral("linkki, jonka kohde on ") : QString(),
                                       kindInWords(kind))),
      kind_(kind),
      link_(link),
      path_(std::move(path)),
      name_(std::move(name)) {}

ForeignHeader::ForeignHeader(QString path, QString field, qint64 value)
    : DaoError(err::ForeignHeader,
               QStringLiteral("Tietokannan '%1' otsakkeessa on arvo, jota ohjelman tietokantaohjelma ei kirjoita: "
                              "%2 = %3. Tietokantaa ei avattu.")
                   .arg(path, field)
                   .arg(value)),
      path_(std::move(path)),
      field_(std::move(field)),
      value_(value) {}

ForeignSideFile::ForeignSideFile(Kind kind, QString path, QString sideFile)
    : DaoError(err::ForeignSideFile, errorText(err::ForeignSideFile, sideFile)),
      kind_(kind),
      path_(std::move(path)),
      sideFile_(std::move(sideFile)) {}

void DBEngine::setBookLayout(std::shared_ptr<const BookLayout> layout) {
    const std::lock_guard<std::mutex> lock(layoutMutex());
    layoutSlot() = std::move(layout);
}

std::shared_ptr<const BookLayout> DBEngine::bookLayout() {
    const std::lock_guard<std::mutex> lock(layoutMutex());
    return layoutSlot();
}

void lookAtNames(const QString& path) {
    const QByteArray bytes = QFile::encodeName(QFileInfo(path).absoluteFilePath());
    if (bytes.size() > kLongestPath || QFile::encodeName(enginePath(path)).size() > kLongestPath)
        raise(err::PathTooLong, path);
    const QByteArray n = QFile::encodeName(path);
    struct stat st;
    // A name read from bytes that are not UTF-8 stands for no file; the
    // file it was read from is not found by it.
    if (path.contains(QChar::ReplacementCharacter) && lstat(n.constData(), &st) != 0) raise(err::PathNotUtf8, path);
    // Nor does one that those bytes gave as text of the older code page (an
    // older settings file holds them so).
    if (lstat(n.constData(), &st) != 0 && errno == ENOENT) {
        if (const std::optional<QByteArray> bytes = olderCodePageName(path))
            raise(err::PathNotUtf8, QFile::decodeName(*bytes));
    }
    const bool there = lookAtName(path, path, false);
    const QString book = enginePath(path);
    for (const QString& suffix : {kJournal, kWal, kShm}) {
        lookAtName(path, path + suffix, true);
        if (there && book != QFileInfo(path).absoluteFilePath()) lookAtName(path, book + suffix, true);
    }
}

void DBEngine::LookAtNames(const QString& path) { lookAtNames(path); }

bool checkIsBook(const QString& path) {
    const BookCheck c = lookAtFile(path);
    if (c == BookCheck::NotBook) raise(err::UnrecognizedFormat, path);
    return c == BookCheck::Undecided;
}

void confirmIsBook(sqlite3* h, const QString& path) {
    // The handle is the opening's own: its schema is read as the engine reads it.
    const std::optional<std::vector<SchemaRow>> rows = schemaRows(h);
    if (!rows) return;  // the opening's own read says what is wrong
    try {
        if (!holdsBookTables(*rows)) raise(err::UnrecognizedFormat, path);
        refuseForeign(path, *rows);
    } catch (...) {
        sqlite3_close_v2(h);
        throw;
    }
}

std::vector<SchemaRow> schemaOf(sqlite3* h) { return schemaRows(h).value_or(std::vector<SchemaRow>()); }

std::vector<SchemaRow> Database::schema() const { return schemaOf(impl().connection().db()); }

bool Database::fileReplaced() const {
    const Connection& c = impl().connection();
    if (c.replacedByAnother()) return true;
    // A name that holds no file at all no longer names the book open either;
    // one that cannot be looked at now (a disk that stopped answering)
    // proves neither.
    struct stat st;
    return !c.canonicalPath().isEmpty() && ::stat(QFile::encodeName(c.canonicalPath()).constData(), &st) != 0 &&
           (errno == ENOENT || errno == ENOTDIR);
}

}  // namespace dao
