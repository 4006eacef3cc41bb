// The whole-book check of an opening: nothing is read from a book for a
// figure, a voucher number or a change of year before its parts agree with
// each other. The engine's quick check of every page, which the opening has
// made before, does not compare an index with its table: a book written by
// another program may have indexes that miss rows of their tables, or hold
// rows that their tables lack, and every query that goes through such an
// index gives another answer than the table would. The full check compares
// them; an index that disagrees is made anew from its table (every
// definition of the book is the program's own, the layout check has proved
// that) and the user is told, or the book is refused in words.
//
// The full check reads the whole book (about a fifth of a second at 100,000
// vouchers), so it is made only for a book that is not proven to hold the
// bytes the program last left whole (wholerecord.cpp).

#include "platform/dao/engine_impl.h"
#include "platform/fso/fso.h"

#include <QFile>
#include <QRegularExpression>
#include <QCryptographicHash>
#include <QtEndian>
#include <algorithm>
#include <optional>
#include <sys/stat.h>

namespace dao {

namespace {

// The faults of the full check: the names of the indexes that disagree
// with their tables, and whether every fault was one of those.
struct IndexFaults {
    QStringList indexes;
    bool onlyIndexes = true;
    QString first;  // the first fault, as the engine words it
    int rc = SQLITE_OK;  // of the check itself
};

IndexFaults faultsOf(sqlite3* h) {
    static const QRegularExpression indexFault(
        QStringLiteral("^(?:row \\d+ missing from|rowid \\d+ missing from|wrong # of entries in|"
                       "non-unique entry in) index (\\S+)$"));
    IndexFaults f;
    sqlite3_stmt* s = nullptr;
    f.rc = sqlite3_prepare_v2(h, "PRAGMA integrity_check", -1, &s, nullptr);
    while (f.rc == SQLITE_OK) {
        const int rc = sqlite3_step(s);
        if (rc != SQLITE_ROW) {
            if (rc != SQLITE_DONE) f.rc = sqlite3_extended_errcode(h);
            break;
        }
        const QByteArray text(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
        if (text == "ok") continue;
        if (unreadPage(text)) {
            f.rc = SQLITE_IOERR_READ;
            break;
        }
        const QString line = QString::fromUtf8(text);
        if (f.first.isEmpty()) f.first = line;
        const QRegularExpressionMatch m = indexFault.match(line);
        if (!m.hasMatch()) f.onlyIndexes = false;
        else if (!f.indexes.contains(m.captured(1))) f.indexes << m.captured(1);
    }
    sqlite3_finalize(s);
    return f;
}

bool run(sqlite3* h, const QByteArray& sql) { return sqlite3_exec(h, sql.constData(), nullptr, nullptr, nullptr) == SQLITE_OK; }

QByteArray quoted(const QString& name) { return '"' + name.toUtf8().replace('"', "\"\"") + '"'; }

// The digest of the book's bytes, read through the engine's own handle of
// its file (a handle of our own, closed again, would let go of the engine's
// locks on the file); none when they cannot all be read. It proves a book
// left as it was.
std::optional<QByteArray> digestOf(sqlite3* h) {
    sqlite3_file* f = nullptr;
    sqlite3_int64 size = 0;
    if (sqlite3_file_control(h, "main", SQLITE_FCNTL_FILE_POINTER, &f) != SQLITE_OK || !f || !f->pMethods ||
        f->pMethods->xFileSize(f, &size) != SQLITE_OK)
        return std::nullopt;
    QCryptographicHash hash(QCryptographicHash::Sha1);
    QByteArray buffer(1 << 16, Qt::Uninitialized);
    for (sqlite3_int64 at = 0; at < size; at += buffer.size()) {
        const int n = int(std::min<sqlite3_int64>(buffer.size(), size - at));
        if (f->pMethods->xRead(f, buffer.data(), n, at) != SQLITE_OK) return std::nullopt;
        hash.addData(QByteArrayView(buffer.constData(), n));
    }
    hash.addData(QByteArray::number(size));
    return hash.result();
}

// A value that rows of the table of a unique index hold more than once in
// its columns, in words: read from the table itself, past every index of
// it, as the index compares them (its collations; rows with a Null are
// never the same). Empty when the index is not found.
QString heldTwice(sqlite3* h, const QString& index) {
    QString table;
    QStringList columns;
    QByteArrayList names, groups, present;
    sqlite3_stmt* s = nullptr;
    const QByteArray name = index.toUtf8();
    if (sqlite3_prepare_v2(h, "SELECT tbl_name FROM sqlite_master WHERE type = 'index' AND name = ?1", -1, &s,
                           nullptr) == SQLITE_OK &&
        sqlite3_bind_text(s, 1, name.constData(), int(name.size()), SQLITE_TRANSIENT) == SQLITE_OK &&
        sqlite3_step(s) == SQLITE_ROW)
        table = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
    sqlite3_finalize(s);
    // seqno, cid, name, desc, coll, key: the key columns of the index.
    if (sqlite3_prepare_v2(h, "PRAGMA index_xinfo(" + quoted(index) + ")", -1, &s, nullptr) == SQLITE_OK) {
        while (sqlite3_step(s) == SQLITE_ROW) {
            if (sqlite3_column_int(s, 5) == 0 || sqlite3_column_int(s, 1) < 0) continue;
            const QString column = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 2)));
            const QString coll = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 4)));
            columns << column;
            names << quoted(column);
            groups << quoted(column) + " COLLATE " + quoted(coll);
            present << quoted(column) + " IS NOT NULL";
        }
    }
    sqlite3_finalize(s);
    if (table.isEmpty() || columns.isEmpty()) return QString();
    const bool one = columns.size() == 1;
    QString rows = QStringLiteral("useammalla kuin yhdellä rivillä");
    const QByteArray sql = "SELECT count(*), " + names.join(", ") + " FROM " + quoted(table) + " NOT INDEXED WHERE " +
                           present.join(" AND ") + " GROUP BY " + groups.join(", ") + " HAVING count(*) > 1 LIMIT 1";
    if (sqlite3_prepare_v2(h, sql.constData(), -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW) {
        QStringList values;
        for (int i = 1; i <= columns.size(); ++i) values << storedText(s, i);
        rows = QStringLiteral("%1 rivillä: %2").arg(sqlite3_column_int64(s, 0)).arg(values.join(QStringLiteral(", ")));
    }
    sqlite3_finalize(s);
    return (one ? QStringLiteral("Taulun %1 sarakkeessa %2 on sama arvo %3. Sarakkeessa saa olla kukin arvo vain "
                                 "kerran.")
                : QStringLiteral("Taulun %1 sarakkeissa %2 on samat arvot %3. Sarakkeissa saa olla kukin arvojen "
                                 "yhdistelmä vain kerran."))
        .arg(table, columns.join(QStringLiteral(", ")), rows);
}

// Why a statement of the remaking failed on h, in words: a value given
// twice where the index takes it once, the disk's error, another program
// holding the book, or, for anything else, the engine's own message.
QString whyNot(sqlite3* h, const QString& path, const QString& index = QString()) {
    const int rc = sqlite3_extended_errcode(h);
    if (rc == SQLITE_CONSTRAINT_UNIQUE && !index.isEmpty()) {
        const QString twice = heldTwice(h, index);
        if (!twice.isEmpty()) return twice;
    }
    if ((rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED) return errorText(err::FileInUse, path);
    if (const int disk = fileErrorNumber(rc, sqlite3_system_errno(h), path)) return errorText(disk, path);
    const QString engine = QString::fromUtf8(sqlite3_errmsg(h));
    return QStringLiteral("(") + (index.isEmpty() ? engine : index + QStringLiteral(": ") + engine) +
           QStringLiteral(")");
}

// Ends a remaking that was not committed: its transaction undone, h closed
// and the book refused (IndexesNotRemade), why in words. The book is told
// left as it was only when its file is, byte for byte, what it was before
// the remaking (before: its digest then); a remaking stopped by the user
// or by its bound is then told as stopped.
[[noreturn]] void refuseNotRemade(sqlite3* h, const QString& path, QString why,
                                  const std::optional<QByteArray>& before, const BoundedWork& work) {
    BoundedWork::off(h);
    if (!sqlite3_get_autocommit(h)) run(h, "ROLLBACK");
    const bool unchanged = before && digestOf(h) == before;
    sqlite3_close_v2(h);
    if (unchanged) work.raiseIfStopped(path);
    if (work.stopped()) why = QStringLiteral("Tietokannan käsittely keskeytettiin.");
    throw DaoError(err::IndexesNotRemade,
                   errorText(err::IndexesNotRemade, path) + u' ' + why + u' ' +
                       (unchanged ? QStringLiteral("Tietokanta jätettiin ennalleen.")
                                  : QStringLiteral("Levyn virheen vuoksi ohjelma ei voinut todeta, jäikö tietokanta "
                                                   "ennalleen.")));
}

// The indexes of the book open on h that the full check found disagreeing
// made anew from their tables, in one transaction, committed once or not
// at all: inside it the check runs again after each round (it names the
// first hundred faults only) and the indexes it names are made anew, until
// it finds none. The names of those made anew. Raises (h closed) when the
// book is read only, when it is damaged otherwise, and when the indexes
// cannot be made anew.
QStringList makeIndexesAgree(sqlite3* h, const QString& path, bool readOnly, const QStringList& disagreeing,
                             BoundedWork& work) {
    QStringList remade;
    if (disagreeing.isEmpty()) return remade;
    if (readOnly) {
        const DaoError e(err::IndexesDisagree, errorText(err::IndexesDisagree, path) + QStringLiteral(" (") +
                                                   disagreeing.join(QStringLiteral(", ")) + QStringLiteral(")"));
        sqlite3_close_v2(h);
        throw e;
    }
    const std::optional<QByteArray> before = digestOf(h);
    if (!run(h, "BEGIN IMMEDIATE")) refuseNotRemade(h, path, whyNot(h, path), before, work);
    for (QStringList named = disagreeing; !named.isEmpty();) {
        for (const QString& index : named) {
            // Made anew once in this transaction, and still disagreeing.
            if (remade.contains(index))
                refuseNotRemade(h, path,
                                QStringLiteral("Hakemisto %1 ei vastannut tauluaan uudelleen tehtynäkään.").arg(index),
                                before, work);
            if (!run(h, "REINDEX " + quoted(index))) refuseNotRemade(h, path, whyNot(h, path, index), before, work);
            remade << index;
        }
        const IndexFaults f = faultsOf(h);
        if (work.stopped() || f.rc != SQLITE_OK) {
            const QString why = f.rc == SQLITE_IOERR_READ ? errorText(err::DiskError) : whyNot(h, path);
            refuseNotRemade(h, path, why, before, work);
        }
        if (!f.onlyIndexes) {
            BoundedWork::off(h);
            run(h, "ROLLBACK");
            sqlite3_close_v2(h);
            throw DaoError(err::CannotOpenDatabase,
                           QStringLiteral("Tietokanta '%1' on vioittunut: %2").arg(path, f.first.simplified()));
        }
        named = f.indexes;
    }
    fso::WritePoint("commit", path);
    if (!run(h, "COMMIT")) refuseNotRemade(h, path, whyNot(h, path), before, work);
    return remade;
}

}  // namespace

int quickCheck(sqlite3* h) {
    sqlite3_stmt* s = nullptr;
    int rc = sqlite3_prepare_v2(h, "PRAGMA quick_check", -1, &s, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(s);
        if (rc == SQLITE_ROW) {
            const QByteArray t(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
            rc = t == "ok" ? SQLITE_OK : unreadPage(t) ? SQLITE_IOERR_READ : SQLITE_CORRUPT;
        } else if (rc != SQLITE_DONE) {
            rc = sqlite3_extended_errcode(h);
        }
    }
    sqlite3_finalize(s);
    return rc;
}

std::int64_t dataVersionOf(sqlite3* h) {
    sqlite3_stmt* s = nullptr;
    std::int64_t v = -1;
    if (sqlite3_prepare_v2(h, "PRAGMA data_version", -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
        v = sqlite3_column_int64(s, 0);
    sqlite3_finalize(s);
    return v;
}

int fullCheck(sqlite3* h, QStringList& disagreeing) {
    const IndexFaults f = faultsOf(h);
    if (f.rc != SQLITE_OK) return f.rc;
    if (!f.onlyIndexes) return SQLITE_CORRUPT;
    disagreeing = f.indexes;
    return SQLITE_OK;
}

WholeMark checkWholeBeforeUse(sqlite3* h, const QString& path, const QString& canonical, bool readOnly,
                              const QStringList& disagreeing) {
    WholeMark mark;
    BoundedWork work(path);
    work.on(h);
    mark.remade = makeIndexesAgree(h, path, readOnly, disagreeing, work);
    BoundedWork::off(h);
    return mark;
}

bool leftWhole(sqlite3* h, const WholeMark& mark) {
    if (!mark.whole || !sqlite3_get_autocommit(h)) return false;
    // Another file that took the book's name is not the book left whole.
    int moved = 0;
    if (sqlite3_file_control(h, "main", SQLITE_FCNTL_HAS_MOVED, &moved) != SQLITE_OK || moved) return false;
    return dataVersionOf(h) == mark.dataVersion;
}

QStringList Database::takeRemadeIndexes() { return std::exchange(impl().connection().whole.remade, QStringList()); }

int runReadingAgain(sqlite3* h, const char* sql) {
    int rc = sqlite3_exec(h, sql, nullptr, nullptr, nullptr);
    if ((rc & 0xff) == SQLITE_CORRUPT) rc = sqlite3_exec(h, sql, nullptr, nullptr, nullptr);
    return rc;
}

bool readsWhole(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    char buffer[1 << 16];
    for (qint64 n = 1; n != 0;)
        if ((n = f.read(buffer, sizeof buffer)) < 0) return false;
    return true;
}

bool unreadPage(const QByteArray& line) {
    // The check names such a page by its error code, or, in the free list,
    // as a page it failed to get.
    const qsizetype code = line.indexOf("error code=");
    return (code >= 0 && (line.mid(code + 11).toInt() & 0xff) == SQLITE_IOERR) || line.contains("failed to get page");
}

}  // namespace dao
