/*
 * Runs a registered child of the test binary again under the LD_PRELOAD shim, which counts and
 * fails its file calls under one folder. The fault, the kinds of call and the disk's manner go to
 * the shim through environment variables, and the shim's call log is read back into
 * FaultedRun::calls. faultsOver turns a call count into the list of faults to try. RunBook::fresh
 * resets the book before each run, and RowsOf reads afterwards what the disk holds, opening it as
 * a restarted program would.
 */
#include "support/faultfs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <cstring>
#include <sqlite3.h>

namespace kvtest {

namespace {

// Gives the words the shim reads from KV_FAULT_MODE; the return after the switch covers a value
// outside the three enumerators.
const char* modeName(FileFault::Mode m) {
    switch (m) {
    case FileFault::Mode::Once: return "once";
    case FileFault::Mode::Twice: return "twice";
    case FileFault::Mode::FromThenOn: return "from";
    }
    return "once";
}

// Any error not listed is shown as its plain number.
QString errorName(int e) {
    switch (e) {
    case EIO: return QStringLiteral("EIO");
    case ENOSPC: return QStringLiteral("ENOSPC");
    case EROFS: return QStringLiteral("EROFS");
    case EDQUOT: return QStringLiteral("EDQUOT");
    case EACCES: return QStringLiteral("EACCES");
    default: return QString::number(e);
    }
}

}  // namespace

QString FileFault::describe(const QStringList& calls) const {
    // Calls are numbered from 1, so call 7 names calls[6]; a number past the end of calls, or an
    // empty list, adds no path.
    const QString what = call >= 1 && call <= calls.size() ? QStringLiteral(" (%1)").arg(calls[call - 1]) : QString();
    const QString how = mode == Mode::Once    ? QStringLiteral("once")
                        : mode == Mode::Twice ? QStringLiteral("twice")
                                              : QStringLiteral("from then on");
    QString more;
    for (long n : also)
        more += QStringLiteral(", call %1%2 once").arg(n).arg(n >= 1 && n <= calls.size() ? QStringLiteral(" (%1)").arg(calls[n - 1]) : QString());
    // With call 7, Twice, ENOSPC and also {12}, this gives "call 7 (sync …) fails twice, call 12
    // once with ENOSPC".
    return QStringLiteral("call %1%2 fails %3%4 with %5").arg(call).arg(what, how, more, errorName(error));
}

FaultedRun runChildWithFileFault(const char* name, const QStringList& args, const QString& root,
                                 const std::optional<FileFault>& fault, FileCalls kinds, int deadlineMs,
                                 const DiskManner& manner) {
    FaultedRun run;
    QTemporaryDir logDir;
    // The log sits in a temporary folder of its own, outside root, so the shim's own writes to it
    // are never counted.
    const QString log = logDir.filePath(QStringLiteral("calls.log"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // KV_FAULT_SHIM is a string literal holding the path of the shim library.
    env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(KV_FAULT_SHIM));
    // The sanitizers' runtime wants to come first among the libraries; the
    // shim stands in front of it, and hands every call on to it.
    env.insert(QStringLiteral("ASAN_OPTIONS"),
               env.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":verify_asan_link_order=0"));
    env.insert(QStringLiteral("KV_FAULT_ROOT"), root);
    env.insert(QStringLiteral("KV_FAULT_LOG"), log);
    env.insert(QStringLiteral("KV_FAULT_KINDS"), kinds == FileCalls::Writes  ? QStringLiteral("writes")
                                                 : kinds == FileCalls::Reads ? QStringLiteral("reads")
                                                                             : QStringLiteral("all"));
    if (manner.changeTimeIsModificationTime) env.insert(QStringLiteral("KV_FAULT_CTIME"), QStringLiteral("mtime"));
    if (manner.readRate > 0) env.insert(QStringLiteral("KV_FAULT_RATE"), QString::number(manner.readRate));
    // Without a fault no KV_FAULT_CALL is set, so the shim only counts and logs and fails nothing.
    if (fault) {
        env.insert(QStringLiteral("KV_FAULT_CALL"), QString::number(fault->call));
        env.insert(QStringLiteral("KV_FAULT_MODE"), QLatin1String(modeName(fault->mode)));
        env.insert(QStringLiteral("KV_FAULT_ERRNO"), QString::number(fault->error));
        QStringList also;
        for (long n : fault->also) also << QString::number(n);
        env.insert(QStringLiteral("KV_FAULT_ALSO"), also.join(u','));
    }
    QProcess child;
    child.setProcessEnvironment(env);
    // The child is this same test executable, picking its child code by the --kv-child= argument.
    child.start(QCoreApplication::applicationFilePath(),
                QStringList{QStringLiteral("--kv-child=") + QLatin1String(name)} + args);
    if (!child.waitForStarted(20000)) {
        run.errors = "the child did not start: " + child.errorString().toUtf8();
        return run;
    }
    // On the deadline the child is killed and errors holds the reason instead of its stderr; lines
    // and finished are left untouched.
    if (!child.waitForFinished(deadlineMs)) {
        child.kill();
        child.waitForFinished();
        run.errors = "the child did not run to an end: " + child.errorString().toUtf8();
    } else {
        run.errors = child.readAllStandardError();
        run.finished = child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
        run.lines = child.readAllStandardOutput().split('\n');
        // Output that ends in a newline splits into a trailing empty piece, dropped here.
        run.lines.removeLast();
    }
    QFile f(log);
    if (f.open(QIODevice::ReadOnly)) {
        // The log is read even after a kill, since the shim appends each call as it is made.
        for (const QByteArray& line : f.readAll().split('\n')) {
            const qsizetype space = line.indexOf(' ');
            // Everything after the first space is kept, dropping the count and the "!" mark; the
            // empty last line has no space and is skipped.
            if (space > 0) run.calls << QString::fromUtf8(line.mid(space + 1));
        }
    }
    return run;
}

std::vector<FileFault> faultsOver(long calls, int limit, const std::vector<int>& errors) {
    std::vector<long> points;
    if (calls <= limit) {
        for (long n = 1; n <= calls; ++n) points.push_back(n);
    } else {
        // Spread evenly with the first and last calls included: calls 100, limit 40 gives 1, 3, 6,
        // … up to 1 + 99*39/39 = 100.
        for (int i = 0; i < limit; ++i) points.push_back(1 + (calls - 1) * i / (limit - 1));
    }
    std::vector<FileFault> out;
    // The errors take turns within a point, and each point starts one error
    // further on than the one before it: with as many errors as modes, a
    // fixed turn would give each mode always the same error (a disk full
    // only ever for two calls, say, never from then on).
    for (size_t p = 0; p < points.size(); ++p) {
        // With {EIO, ENOSPC, EROFS}, point 0 gets once EIO, twice ENOSPC, from EROFS; point 1
        // starts at ENOSPC, so from-then-on gets EIO. With no errors, every fault uses EIO.
        size_t turn = p;
        for (FileFault::Mode m : {FileFault::Mode::Once, FileFault::Mode::Twice, FileFault::Mode::FromThenOn})
            out.push_back({points[p], m, errors.empty() ? EIO : errors[turn++ % errors.size()], {}});
    }
    return out;
}

void RunBook::fresh() const {
    // Hidden files such as journals are removed too. QFile::copy does not overwrite, so the old
    // book must be gone before the copy.
    for (const QString& f : QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden)) QFile::remove(dir_.file(f));
    QFile::copy(master_, book_);
}

QStringList RowsOf(const QString& path, const QStringList& tables, bool withKeys) {
    // Opened for writing, as the program's next start opens it: a journal
    // a failed run left beside it is played back first.
    sqlite3* h = nullptr;
    // Without SQLITE_OPEN_CREATE a missing file would not be created. A failed open may still hand
    // back a handle, which sqlite3_close releases.
    if (!QFile::exists(path) ||
        sqlite3_open_v2(QFile::encodeName(path).constData(), &h, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(h);
        return {QStringLiteral("(no book)")};
    }
    auto text = [](sqlite3_stmt* st, int c) {
        const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
        // SQL NULL comes back as a null pointer and is shown as "-".
        return t ? QString::fromUtf8(t) : QStringLiteral("-");
    };
    QStringList names = tables, rows;
    sqlite3_stmt* st = nullptr;
    if (names.isEmpty()) {
        sqlite3_prepare_v2(h, "SELECT name FROM sqlite_master WHERE type = 'table'", -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW) names << text(st, 0);
        sqlite3_finalize(st);
    }
    for (const QString& table : names) {
        // The table name is put in double quotes so any name from sqlite_master can be queried.
        sqlite3_prepare_v2(h, ("SELECT * FROM \"" + table.toUtf8() + "\"").constData(), -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW) {
            QStringList values;
            // Starting at column 1 leaves out the first column, the key.
            for (int c = withKeys ? 0 : 1; c < sqlite3_column_count(st); ++c) values << text(st, c);
            rows << table + u':' + values.join(u'|');
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(h);
    // Sorting makes the result independent of the order in which the engine returns rows.
    rows.sort();
    return rows;
}

}  // namespace kvtest
