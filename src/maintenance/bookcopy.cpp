#include "maintenance/bookcopy.h"

#include "platform/dao/database.h"
#include "platform/fso/fso.h"

#include <QFile>
#include <QFileInfo>

namespace maintenance {

namespace {

const QString kJournal = QStringLiteral("-journal");

// Whether a write cut short left a journal beside the file at path.
bool journalBeside(const QString& path) { return QFileInfo(path + kJournal).size() > 0; }

// A work file, and the engine's journal of it, go; the hold of the work
// file is let go with it, so that its room on the disk is free again.
void removeWork(const QString& work) {
    fso::RemoveWorkFile(work);
    QFile::remove(work + kJournal);
}

// A new work file beside target holding a copy of the file at path, whole
// and on the disk.
QString copiedBeside(const QString& path, const QString& target) {
    const QString work = fso::CreateWorkFileBeside(target);
    try {
        // The copy takes the work file's name (and its hold) whole.
        fso::DeleteFile(work);
        fso::CopyFile(path, work, false);
    } catch (...) {
        removeWork(work);
        throw;
    }
    return work;
}

// A new work file beside target holding the file at path as the engine
// reads it once the journal beside it is played back: the two are copied,
// and the engine plays the journal into the copy as it opens it.
QString recoveredBeside(const QString& path, const QString& target) {
    const QString work = copiedBeside(path, target);
    try {
        fso::CopyFile(path + kJournal, work + kJournal, false);
        dao::DBEngine::OpenDatabase(work).Close();
        // A journal the engine did not play leaves the copy torn.
        if (QFileInfo::exists(work + kJournal))
            throw fso::Error(fso::err::PathFileAccess, QStringLiteral("Path/File access error"));
        fso::SyncFile(work);
    } catch (...) {
        removeWork(work);
        throw;
    }
    return work;
}

}  // namespace

void ReplaceBook(const QString& work, const QString& target, std::optional<fso::Error>* unsynced) {
    if (journalBeside(target)) {
        QString recovered;
        try {
            // The book as it was, which its own journal finds unchanged.
            recovered = recoveredBeside(target, target);
            fso::ReplaceFile(recovered, target);
        } catch (const dao::DaoError&) {
            // No book whose journal the engine plays: it is replaced as it is.
        } catch (...) {
            if (!recovered.isEmpty()) removeWork(recovered);
            throw;
        }
    }
    for (const char* side : {"-journal", "-wal", "-shm"}) {
        const QString file = target + QLatin1String(side);
        if (fso::FileExists(file)) fso::DeleteFile(file);
    }
    fso::ReplaceFile(work, target, unsynced);
}

void RecoverBook(const QString& path) {
    if (journalBeside(path)) dao::DBEngine::OpenDatabase(path).Close();
}

void CopyBookAsRead(const QString& book, const QString& target) {
    const QFileInfo file(book);
    const bool writable = file.isWritable() && QFileInfo(file.absolutePath()).isWritable();
    dao::DBEngine::LookAtNames(target);
    dao::Database db = dao::DBEngine::OpenDatabase(book, !writable);
    // No writer can come between the file's first byte and its last.
    if (writable) db.BeginTrans();
    QString work;
    try {
        work = copiedBeside(book, target);
    } catch (...) {
        if (writable) db.Rollback();
        throw;
    }
    if (writable) db.Rollback();
    db.Close();
    try {
        ReplaceBook(work, target);
    } catch (...) {
        removeWork(work);
        throw;
    }
}

void RestoreBookCopy(const QString& copy, const QString& target, bool overwrite,
                     std::optional<fso::Error>* unsynced) {
    if (!overwrite && QFileInfo::exists(target))
        throw fso::Error(fso::err::FileAlreadyExists, QStringLiteral("File already exists"));
    if (!fso::FileExists(copy)) throw fso::Error(fso::err::FileNotFound, QStringLiteral("File not found"));
    // What stands at the names of either is a file or nothing.
    dao::DBEngine::LookAtNames(copy);
    dao::DBEngine::LookAtNames(target);
    const QString work = journalBeside(copy) ? recoveredBeside(copy, target) : copiedBeside(copy, target);
    try {
        ReplaceBook(work, target, unsynced);
    } catch (...) {
        removeWork(work);
        throw;
    }
}

}  // namespace maintenance
