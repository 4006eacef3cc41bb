#pragma once

// A book is its file and the files the engine keeps beside it: a journal
// that a write cut short leaves, and the write-ahead log and shared memory
// of another program's way of keeping it. The copies of the backups and the
// restores move a book as one: what lands is what the engine reads of the
// book, never a torn file, and nothing of a book replaced meets the book
// that replaces it.

#include "platform/fso/fso.h"

#include <QString>
#include <optional>

namespace maintenance {

// Plays a journal that a write cut short left beside the book at path back
// into it, as every opening of the book does (the whole-book check only
// reads, and cannot); nothing without one. Raises the errors of the opening.
void RecoverBook(const QString& path);

// Copies the book at book to target, replacing target as ReplaceBook does.
// The file is read while the engine holds the book against every writer
// (after playing back a journal that a write cut short left beside it, as
// every opening of the book does), so that the copy is a state of the book
// the engine reads. Raises the errors of the opening and of the copy
// (dao::DaoError, fso::Error); target is then as it was.
void CopyBookAsRead(const QString& book, const QString& target);

// Copies a backup copy to target for a restore. With a journal that a write
// cut short left beside it, the copy and its journal go into a work file
// beside target where the engine plays the journal back, and that work file
// is what lands: the copy's state as the engine reads it, or, when that
// cannot be had, nothing. The copy and the files beside it are only read.
// An existing target is replaced (as ReplaceBook does) only when overwrite
// is set; otherwise fso::Error 58. What stands at the names of the copy or
// the target that is no file (DBEngine::LookAtNames) is refused. The
// folder's sync after the copy took target's name as fso::ReplaceFile's.
void RestoreBookCopy(const QString& copy, const QString& target, bool overwrite,
                     std::optional<fso::Error>* unsynced = nullptr);

// Gives the whole, synced file work the name target in one step, with the
// files beside the book it replaces: a journal left beside that book is
// first played back into a copy of the two, which takes target's name (the
// journal then has nothing left to change in it), and the journal, the
// write-ahead log and the shared memory file go before work takes the
// name. At every moment target names the earlier book as the engine reads
// it, or the new one. Raises fso::Error; the folder's sync after work took
// the name as fso::ReplaceFile's (one before it fails the call).
void ReplaceBook(const QString& work, const QString& target, std::optional<fso::Error>* unsynced = nullptr);

}  // namespace maintenance
