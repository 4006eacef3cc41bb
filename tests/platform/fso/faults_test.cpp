// The file handling when the machine says no: each call that changes a file
// failing once, twice or from then on, as a full disk, a file system gone
// read-only or a failing disk fails it.

#include "platform/fso/fso.h"
#include "support/faultfs.h"
#include "support/testenv.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>

namespace {

QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// args: the operation, the source (its bytes for "whole"), the target.
// Prints "done", "done, not on the disk <number>: <description>" (the copy
// and the whole write, whose folder's sync is handed back) or "refused
// <number>: <description>".
KV_TEST_CHILD(fsoWrite) {
    try {
        std::optional<fso::Error> unsynced;
        if (args.value(0) == QLatin1String("copy")) fso::CopyFile(args.value(1), args.value(2), true, &unsynced);
        else if (args.value(0) == QLatin1String("rename")) fso::RenameFile(args.value(1), args.value(2));
        else fso::WriteFileWhole(args.value(2), readFile(args.value(1)), &unsynced);
        if (unsynced) std::printf("done, not on the disk %d: %s\n", unsynced->number(), qPrintable(unsynced->description()));
        else std::puts("done");
    } catch (const fso::Error& e) {
        std::printf("refused %d: %s\n", e.number(), qPrintable(e.description()));
    }
    return 0;
}

// A copy, a whole write and a rename take the target's name whole or not at
// all: after every fault (and after a fault followed by the failure of the
// last write the faulted run made) the target is the earlier file (none for
// the rename, whose source then stays whole) or the whole new one, it is the
// new one when the call said done and the earlier one when it refused,
// unless the disk failed the open or the sync of the folder once the name
// had moved: that is never told done without the disk's error (a sync of a
// folder that the file system says it cannot make excepted). What else
// stays (a work file the disk would not let go) is a work file the next
// clean-up removes.
TEST(FsoFaults, ACopyAWholeWriteOrARenameIsWholeOrNotDoneWhateverCallFails) {
    for (const char* op : {"copy", "whole", "rename"}) {
        const bool rename = std::strcmp(op, "rename") == 0;
        kvtest::TempDir dir;
        const QString source = dir.file("lahde.mdb"), target = dir.file("kohde.mdb");
        QByteArray bytes(3 << 20, Qt::Uninitialized);
        for (qsizetype i = 0; i < bytes.size(); ++i) bytes[i] = char(i * 7 % 251);
        const QByteArray earlier = rename ? QByteArray("(none)") : QByteArray("earlier");
        const auto prepare = [&] {
            writeFile(source, bytes);
            if (rename) QFile::remove(target);
            else writeFile(target, earlier);
        };
        const QStringList args{QLatin1String(op), source, target};
        prepare();
        const kvtest::FaultedRun clean = kvtest::runChildWithFileFault("fsoWrite", args, dir.path(), std::nullopt);
        ASSERT_TRUE(clean.finished) << clean.errors.constData();
        ASSERT_EQ(clean.lines.value(0), "done");
        ASSERT_GE(clean.calls.size(), rename ? 1 : 4) << "the calls were not counted";
        // A rename across file systems (EXDEV) makes a checked copy instead.
        std::vector<kvtest::FileFault> faults =
            kvtest::faultsOver(clean.calls.size(), 40,
                               rename ? std::vector<int>{EXDEV, EIO, ENOSPC, EROFS}
                                      : std::vector<int>{EIO, ENOSPC, EROFS, ENODEV, EMFILE});
        // A file system that cannot sync a folder says so at each folder's sync.
        for (qsizetype at = 0; at < clean.calls.size(); ++at)
            if (clean.calls[at].startsWith(QLatin1String("syncdir ")))
                faults.push_back({long(at) + 1, kvtest::FileFault::Mode::Once, EINVAL, {}});
        for (size_t i = 0; i < faults.size(); ++i) {
            kvtest::FileFault fault = faults[i];
            prepare();
            const kvtest::FaultedRun run = kvtest::runChildWithFileFault("fsoWrite", args, dir.path(), fault);
            SCOPED_TRACE(QStringLiteral("%1: %2").arg(QLatin1String(op), fault.describe(clean.calls)).toStdString());
            ASSERT_TRUE(run.finished) << run.errors.constData();
            const QByteArray now = readFile(target);
            const QByteArray told = run.lines.value(0);
            // A folder's sync that says EINVAL (a file system that cannot
            // sync a folder) leaves the name as written as the sync would.
            const bool folderFailed = std::any_of(run.failed.begin(), run.failed.end(), [&](qsizetype at) {
                return run.calls[at].startsWith(QLatin1String("opendir ")) ||
                       (run.calls[at].startsWith(QLatin1String("syncdir ")) && fault.error != EINVAL);
            });
            EXPECT_TRUE(now == earlier || now == bytes) << now.size() << " bytes";
            if (told.startsWith("done")) EXPECT_EQ(now, bytes) << told.constData();
            else EXPECT_TRUE(now == earlier || folderFailed) << told.constData();
            EXPECT_EQ(told.startsWith("done,"), told.startsWith("done") && folderFailed) << told.constData();
            // A disk or a system that keeps saying no is named by what it said.
            if (fault.mode == kvtest::FileFault::Mode::FromThenOn && told != "done") {
                EXPECT_TRUE(fault.error == ENOSPC   ? told.contains(" 61:")
                            : fault.error == EROFS  ? told.contains("read-only file system")
                            : fault.error == EIO    ? told.contains("input/output error")
                            : fault.error == ENODEV ? told.contains("no such device")
                            : fault.error == EMFILE ? told.contains("too many open files")
                                                    : true)
                    << told.constData();
            }
            if (rename) {
                EXPECT_EQ(readFile(source) == bytes, now != bytes);
            }
            fso::RemoveLeftoverWorkFiles(dir.path());
            EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), rename ? 1 : 2);
            // A second failure, at the last write the faulted run made.
            const long lastWrite = long(run.calls.lastIndexOf(QRegularExpression(QStringLiteral("write .*")))) + 1;
            if (fault.also.empty() && fault.mode == kvtest::FileFault::Mode::Once && lastWrite > fault.call) {
                fault.also = {lastWrite};
                faults.push_back(fault);
            }
        }
    }
}

}  // namespace
