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

// Closes h and raises the refusal of a book whose indexes could not be made
// anew, with the engine's reason.
[[noreturn]] void refuseNotRemade(sqlite3* h, const QString& path, const QString& why) {
    const DaoError e(err::IndexesNotRemade,
                     errorText(err::IndexesNotRemade, path) + QStringLiteral(" (") + why + QStringLiteral(")"));
    sqlite3_close_v2(h);
    throw e;
}

// Makes the indexes anew from their tables in one transaction, committed
// or not at all; the engine's reason when it was not.
std::optional<QString> remake(sqlite3* h, const QString& path, const QStringList& indexes) {
    if (!run(h, "BEGIN IMMEDIATE")) return QString::fromUtf8(sqlite3_errmsg(h));
    for (const QString& index : indexes) {
        if (!run(h, "REINDEX " + quoted(index))) {
            const QString why = index + QStringLiteral(": ") + QString::fromUtf8(sqlite3_errmsg(h));
            run(h, "ROLLBACK");
            return why;
        }
    }
    fso::WritePoint("commit", path);
    if (!run(h, "COMMIT")) {
        const QString why = QString::fromUtf8(sqlite3_errmsg(h));
        run(h, "ROLLBACK");
        return why;
    }
    return std::nullopt;
}

// The indexes of the book open on h that the full check found disagreeing
// made anew from their tables; the names of those made anew. Raises
// (h closed) when the book is damaged otherwise, when it is read only, and
// when the indexes cannot be made anew.
QStringList makeIndexesAgree(sqlite3* h, const QString& path, bool readOnly, const QStringList& disagreeing,
                             BoundedWork& work) {
    QStringList remade;
    if (disagreeing.isEmpty()) return remade;
    // Each round makes anew the indexes the last check named (it names the
    // first hundred faults); the last check finds none.
    for (int round = 0;; ++round) {
        IndexFaults f;
        if (round == 0) {
            f.indexes = disagreeing;
            f.first = disagreeing.first();
        } else {
            f = faultsOf(h);
        }
        if (work.stopped() || f.rc != SQLITE_OK) {
            sqlite3_close_v2(h);
            work.raiseIfStopped(path);
            raise(err::CannotOpenDatabase, path);
        }
        if (f.indexes.isEmpty() && f.first.isEmpty()) return remade;
        if (!f.onlyIndexes) {
            sqlite3_close_v2(h);
            throw DaoError(err::CannotOpenDatabase,
                           QStringLiteral("Tietokanta '%1' on vioittunut: %2").arg(path, f.first.simplified()));
        }
        if (readOnly) {
            const DaoError e(err::IndexesDisagree, errorText(err::IndexesDisagree, path) + QStringLiteral(" (") +
                                                       f.indexes.join(QStringLiteral(", ")) + QStringLiteral(")"));
            sqlite3_close_v2(h);
            throw e;
        }
        if (round == 3) refuseNotRemade(h, path, f.first);
        if (const std::optional<QString> why = remake(h, path, f.indexes)) {
            if (work.stopped()) {
                sqlite3_close_v2(h);
                work.raiseIfStopped(path);
            }
            refuseNotRemade(h, path, *why);
        }
        for (const QString& index : f.indexes)
            if (!remade.contains(index)) remade << index;
    }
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
