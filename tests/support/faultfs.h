#pragma once

// The machine saying no: a child process of the test (see child.h) run
// with its file calls under one folder counted, one of them failing as a
// full disk, a file system gone read-only or a failing disk makes it fail.
// The counting and the failing are done by a small library put in front of
// the C library of the child (faultshim.cpp), so they reach every layer
// alike: the database engine, Qt and the program's own file handling.
//
// A command's table is usually: one run without a fault tells how many
// calls the command makes (calls.size()); faultsOver() spreads the faults
// over them; each faulted run is followed by a look at what the disk holds,
// as the program started again without the fault would find it.

#include "support/child.h"
#include "support/testenv.h"

#include <QString>
#include <QStringList>
#include <cerrno>
#include <optional>
#include <vector>

namespace kvtest {

struct FileFault {
    enum class Mode { Once, Twice, FromThenOn };
    long call = 1;  // the counted call that fails first, from 1
    Mode mode = Mode::Once;
    int error = EIO;  // EIO, ENOSPC, EROFS, ...
    // Further calls that fail once each, counted as in a run with the
    // fault (a call that fails may change what the calls after it are).
    std::vector<long> also;
    // "call 7 (sync /…/kirja.mdb) fails twice with ENOSPC", given the calls
    // of a run without the fault.
    QString describe(const QStringList& calls = {}) const;
};

// Which calls are counted (and may fail): those that change a file or a
// name (opening for writing, writing, syncing, cutting, renaming, linking,
// deleting, making folders, changing permissions), the reads of files, or
// both.
enum class FileCalls { Writes, Reads, All };

struct FaultedRun : KilledRun {
    // The counted calls, in order, each "<call> <path>" (call is one of
    // open, write, sync, truncate, allocate, rename, link, delete, mkdir,
    // chmod, read).
    QStringList calls;
};

// How the disk under root behaves besides failing.
struct DiskManner {
    // The status of a file tells its modification time as its change time,
    // as a file system that keeps no change time of its own does: a file
    // changed and its time set back has the identity it had.
    bool changeTimeIsModificationTime = false;
    // Bytes a second the disk reads what is not in its cache (0: at once).
    long readRate = 0;
};

// Runs the registered child name with args; its calls on files under root
// are counted, and fault, when given, applied. A child still running after
// deadlineMs is killed (neither finished nor killed then).
FaultedRun runChildWithFileFault(const char* name, const QStringList& args, const QString& root,
                                 const std::optional<FileFault>& fault, FileCalls kinds = FileCalls::Writes,
                                 int deadlineMs = 60000, const DiskManner& manner = {});

// The faults to try over a command that makes `calls` counted calls: each
// call (or, past `limit` calls, `limit` of them spread evenly, the first and
// the last among them) failing once, twice and from then on, the errors
// taking turns among errors, so that neighbouring calls try each way of
// failing with each error.
std::vector<FileFault> faultsOver(long calls, int limit = 40,
                                  const std::vector<int>& errors = {EIO, ENOSPC, EROFS});

// A book in an empty folder of its own, copied anew from master before
// each faulted run: whatever a run left beside it goes.
class RunBook {
public:
    explicit RunBook(QString master) : master_(std::move(master)), book_(dir_.file(QStringLiteral("kirja.mdb"))) {}
    QString path() const { return book_; }
    QString folder() const { return dir_.path(); }
    void fresh() const;

private:
    TempDir dir_;
    QString master_, book_;
};

// The rows of the named tables of the book at path (of every table when
// none are named), each "table:value|value|...", a Null as "-", sorted; the
// first column (the key) left out when withKeys is false, as the program's
// next start reads them. "(no book)" when the file does not open as one.
QStringList RowsOf(const QString& path, const QStringList& tables = {}, bool withKeys = true);

}  // namespace kvtest
