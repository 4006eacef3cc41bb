#include "maintenance/backupfolder.h"

#include "core/dbc.h"
#include "core/globals.h"
#include "core/settings.h"
#include "core/ui/bookchange.h"
#include "core/ui/bookwork.h"
#include "core/ui/commanderrors.h"
#include "core/ui/helpers.h"
#include "core/ui/translator.h"
#include "maintenance/backupstick.h"
#include "maintenance/bookcopy.h"
#include "platform/dao/database.h"
#include "platform/dao/error.h"
#include "platform/fso/fso.h"
#include "platform/sys/folders.h"
#include "platform/ui/dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>

namespace maintenance {

namespace {

const QString kFilter = QStringLiteral("Database (*.mdb)|*.mdb");

void letEventsRun() { QCoreApplication::processEvents(); }

bool sameFile(const QString& a, const QString& b) {
    const QString ca = QFileInfo(a).canonicalFilePath();
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

// The folder the program chose itself (on the first start, or for an empty
// field in the settings), as the desktop names the documents folder now.
bool isDefaultBackupFolder(const QString& folder) {
    return QDir::cleanPath(folder) == QDir::cleanPath(core::defaultBackupFolder());
}

// "number: text" of an error that the disk or the system gave (a failing,
// read-only or gone disk, too many open files) or whose cause its own text
// names; empty for one that the paths given may cause (a folder missing, no
// permission), for which the user is sent to the settings.
QString systemsRefusal(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const fso::Error& e) {
        if (!e.bySystem()) return QString();
    } catch (...) {
        if (!core::HasKnownCause(error)) return QString();
    }
    return QString::number(core::ErrorNumber(error).value_or(0)) + QStringLiteral(": ") + core::ErrorText(error);
}

// What the restore tells when it is done but the disk failed the sync of
// a folder at its end (the copy's, or the ini file's that takes it into
// use); nothing when it did not.
void tellRestoredButNotKnownOnDisk(const QString& file, const std::optional<fso::Error>& unsynced) {
    if (unsynced) core::ShowInfo(core::NotKnownOnDiskText(file, *unsynced));
}

void copyFailed(const QString& target, std::exception_ptr error) {
    core::ShowCritical(core::TranslateStr(QStringLiteral("frmMain"),
                                          QStringLiteral("Palautettavan tietokannan kopiointi ei onnistunut:")) +
                       u'\n' + target + QStringLiteral("\n\n") + QString::number(core::ErrorNumber(error).value_or(0)) +
                       QStringLiteral(": ") + core::ErrorText(error));
}

}  // namespace

QString CompanionPath(const QString& bookPath, QChar digit) {
    if (bookPath.isEmpty()) return QString(digit);
    const QString replaced = bookPath.chopped(1) + digit;
    return replaced == bookPath ? bookPath + digit : replaced;
}

QString BackupTarget(const QString& folder, const QString& bookPath) {
    return fso::BuildPath(folder, fso::GetFileName(bookPath));
}

bool CompactionFoundDamage(std::exception_ptr error) {
    const int number = core::ErrorNumber(error).value_or(0);
    return number == dao::err::CannotOpenDatabase || number == dao::err::UnrecognizedFormat;
}

QString CompactionFailureReason(const QString& book, std::exception_ptr error) {
    const int number = core::ErrorNumber(error).value_or(0);
    const QString stopped = core::BookWorkStoppedText(number, core::BookWork::Compaction, book);
    if (!stopped.isEmpty()) return stopped;
    QString reason = QString::number(number) + QStringLiteral(": ") + core::ErrorText(error);
    // The compaction only reads the book, which was checked whole before it.
    if (!CompactionFoundDamage(error))
        reason += u'\n' + core::TranslateStr(QStringLiteral("Yleiset"),
                                             QStringLiteral("Tietokanta itse on ehjä, eikä sitä muutettu."));
    return reason;
}

QString BookFileBehindLinks(const QString& book) {
    try {
        return fso::FileBehindLinks(book);
    } catch (const fso::Error&) {
        // Links that go round lead to no file: the book's own name is worked
        // on, and its failure told.
        return book;
    }
}

namespace {

// A folder of the look's own in the temporary folder (none when the system
// names no temporary folder), removed with what the look put into it. A
// folder that cannot be made raises, named by what the system said.
class LookFolder {
public:
    explicit LookFolder(const QString& temp) {
        if (temp.isEmpty()) refuse(ENOENT);
        QByteArray name = QFile::encodeName(temp + QStringLiteral("kolvio-palautus-XXXXXX"));
        if (!::mkdtemp(name.data())) refuse(errno);
        path_ = QFile::decodeName(name);
    }
    ~LookFolder() {
        if (!path_.isEmpty()) QDir(path_).removeRecursively();
    }
    LookFolder(const LookFolder&) = delete;
    LookFolder& operator=(const LookFolder&) = delete;
    QString filePath(const QString& name) const { return QDir(path_).filePath(name); }

    // The failure of a call in the folder, as the file layer names a full
    // disk (61) and any other refusal of the disk.
    [[noreturn]] static void refuse(int error) {
        if (error == ENOSPC || error == EDQUOT) throw fso::Error(fso::err::DiskFull, QStringLiteral("Disk full"));
        throw fso::Error(fso::err::PathFileAccess,
                         QStringLiteral("Path/File access error (") + QString::fromLocal8Bit(std::strerror(error)) + u')');
    }

private:
    QString path_;
};

// Looks at the file copy as every book is opened (its names, the files
// beside it, its header, layout and values, every page and every index
// against its table), in a folder of its own under the temporary folder
// temp, so that nothing is written into the copy or beside it; looked gets
// the name of the look's file. Returns only when the copy opened so, and
// raises what stopped the look otherwise.
void lookAtCopy(const QString& copy, const QString& temp, QString& looked) {
    // Nothing at the copy's names is opened before they are looked at: a
    // named pipe or a device there would hold the copy.
    dao::DBEngine::LookAtNames(copy);
    const LookFolder alone(temp);
    looked = alone.filePath(QStringLiteral("palautettava.mdb"));
    // The copy with what the engine would read beside it: the restore brings
    // a journal's state along, and a write-ahead log is refused.
    fso::CopyFile(copy, looked, false);
    for (const QString& side : {QStringLiteral("-journal"), QStringLiteral("-wal")})
        if (fso::FileExists(copy + side)) fso::CopyFile(copy + side, looked + side, false);
    // Opened as the book will be, for writing: indexes that disagree with
    // their tables are made anew here, or the copy is refused.
    if (::chmod(QFile::encodeName(looked).constData(), S_IRUSR | S_IWUSR) != 0) LookFolder::refuse(errno);
    const core::BookWorkProgress progress(core::BookWork::Check, copy);
    dao::DBEngine::OpenDatabase(looked).Close();
}

// Why the restore's copy is refused, for the user; empty when the look
// proved it the program's book.
QString copyRefusal(const QString& copy) {
    const QString temp = sys::GetTempFolder();
    QString looked;
    std::exception_ptr error;
    try {
        lookAtCopy(copy, temp, looked);
        return QString();
    } catch (...) {
        error = std::current_exception();
    }
    // Whatever the look did not prove refuses the copy: a file that is not
    // the program's book, a damaged one, and a look that could not be made.
    QString text = core::RefusedBookText(error);
    const int number = core::ErrorNumber(error).value_or(0);
    if (text.isEmpty()) text = core::BookWorkStoppedText(number, core::BookWork::Check, copy);
    if (text.isEmpty()) {
        QString why;
        if (number == dao::err::UnrecognizedFormat)
            why = core::TranslateStr(QStringLiteral("Yleiset"), QStringLiteral("kopio ei ole Kolvion tietokanta."));
        else if (number == dao::err::CannotOpenDatabase)
            why = core::TranslateStr(QStringLiteral("Yleiset"), QStringLiteral("kopio on vioittunut."));
        else if (number == dao::err::ValueNotWritten || number == dao::err::ExpressionTooComplex)
            why = core::ErrorText(error);  // what of the copy the program does not read, in words
        else if (number == fso::err::DiskFull || number == dao::err::DiskFull)
            why = core::TranslateStr(QStringLiteral("Yleiset"), QStringLiteral("väliaikaiskansion levy on täynnä:")) +
                  u' ' + temp;
        else
            why = core::TranslateStr(QStringLiteral("Yleiset"), QStringLiteral("kopiota ei voitu tarkistaa:")) + u'\n' +
                  QString::number(number) + QStringLiteral(": ") + core::ErrorText(error);
        text = core::TranslateStr(QStringLiteral("Yleiset"), QStringLiteral("Varmuuskopiota ei palautettu:")) + u' ' +
               why + u'\n' + copy + QStringLiteral("\n\n") +
               core::TranslateStr(QStringLiteral("Yleiset"),
                                  QStringLiteral("Käytössä oleva tietokanta jätettiin ennalleen."));
    }
    // The user is told of the copy, not of the look's file.
    return looked.isEmpty() ? text : text.replace(looked, copy);
}

}  // namespace

bool CopyIsRefused(const QString& copy) {
    const QString refusal = copyRefusal(copy);
    if (refusal.isEmpty()) return false;
    core::ShowCritical(refusal);
    return true;
}

namespace {

// Before the copy: a damaged book must not take the place of the last good
// copy, the one the user would restore from. A book that cannot be read
// for another reason (missing, held by another program) is told by the
// copy. False (told) when the book is damaged.
bool bookIsSound(const QString& book) {
    try {
        const core::BookWorkProgress progress(core::BookWork::Check, book);
        RecoverBook(book);
        dao::DBEngine::CheckIntegrity(book);
    } catch (const dao::DaoError& e) {
        // A check that was stopped, or a file that is not the program's
        // book: nothing was copied, nothing changed.
        const QString stopped = core::BookWorkStoppedText(e.number(), core::BookWork::Check, book);
        const QString refused = core::RefusedBookText(std::current_exception());
        if (!stopped.isEmpty() || !refused.isEmpty()) {
            core::ShowCritical(stopped.isEmpty() ? refused : stopped);
            return false;
        }
        // A book whose own definitions ask more than the program evaluates
        // is opened neither by the copy nor by the program: that is told,
        // and not the folders.
        if (e.number() == dao::err::ExpressionTooComplex) {
            core::ShowCritical(e.description() + u'\n' +
                               core::TranslateStr(QStringLiteral("frmMain"),
                                                  QStringLiteral("Tietokantaa ei kopioitu varmuuskopioksi eikä "
                                                                 "uudelleenjärjestetty.")) +
                               u' ' +
                               core::TranslateStr(QStringLiteral("frmMain"),
                                                  QStringLiteral("Aiempi varmuuskopio on tallella.")));
            return false;
        }
        if (e.number() == dao::err::CannotOpenDatabase || e.number() == dao::err::UnrecognizedFormat) {
            core::ShowCritical(
                core::TranslateStr(QStringLiteral("frmMain"),
                                   QStringLiteral("Tietokanta on vioittunut, joten sitä ei kopioitu varmuuskopioksi eikä "
                                                  "uudelleenjärjestetty. Aiempi varmuuskopio on tallella.")) +
                u'\n' + e.description());
            return false;
        }
    }
    return true;
}

// Step 1: the copy into the backup folder, replacing an earlier one whole.
// False (told) when it could not be made.
bool copyIntoBackupFolder(const QString& book, const QString& target) {
    try {
        // The program's own default folder is made when it is missing, with
        // the folders above it: on a fresh desktop not even the documents
        // folder may be there yet. A folder the user chose is never made:
        // a missing one is a drive not attached or a mistyped name, and the
        // copy is refused. Without a folder the copy would land wherever the
        // program runs.
        if (core::DatabaseBackup.trimmed().isEmpty())
            throw fso::Error(fso::err::PathNotFound, QStringLiteral("Path not found"));
        const QString folder = fso::GetParentFolderName(target);
        if (!fso::FolderExists(folder) && isDefaultBackupFolder(core::DatabaseBackup)) EnsureFolder(folder);
        CopyBookAsRead(book, target);
        letEventsRun();
        return true;
    } catch (...) {
        // Any failure of the copy (no folder, no room, no rights, a folder
        // whose new name the disk did not sync): the book was not copied. A
        // full disk is named as such, and so is another error of the disk
        // or the system; the settings are blamed only for what they may
        // cause, and the user is sent to check the folders.
        letEventsRun();
        const bool full = core::ErrorNumber(std::current_exception()) == fso::err::DiskFull;
        const QString refusal = systemsRefusal(std::current_exception());
        core::ShowCritical(
            core::TranslateStr(QStringLiteral("frmMain"), QStringLiteral("Tietokantaa ei voida kopioida ")) + u'\n' +
            core::TranslateStr(QStringLiteral("frmMain"), QStringLiteral("hakemistosta: ")) + book + u'\n' +
            core::TranslateStr(QStringLiteral("frmMain"), QStringLiteral("hakemistoon: ")) + target + QStringLiteral("\n\n") +
            (full ? core::TranslateStr(QStringLiteral("frmMain"),
                                       QStringLiteral("Varmistushakemiston levy on täynnä. Vapauta levytilaa!"))
             : !refusal.isEmpty()
                 ? core::TranslateStr(QStringLiteral("frmMain"), QStringLiteral("Levy tai järjestelmä ilmoitti virheestä:")) +
                       u' ' + refusal
                 : core::TranslateStr(QStringLiteral("frmMain"),
                                      QStringLiteral("Tarkista asetuksista tietokanta ja varmistushakemistot!"))) +
            u'\n' + core::TranslateStr(QStringLiteral("frmMain"), QStringLiteral("Yritä tämän jälkeen uudestaan.")));
        return false;
    }
}

// Step 2: the compacted copy beside the book under temporary; one left by
// an earlier run goes. False (told) when the compaction failed.
bool compactBesideBook(const QString& book, const QString& temporary) {
    if (fso::FileExists(temporary) && fso::FileExists(book)) {
        try {
            fso::DeleteFile(temporary);
        } catch (const fso::Error&) {
            // A leftover that cannot go makes the compaction below fail, and that
            // failure is told.
        }
    }
    try {
        const core::BookWorkProgress progress(core::BookWork::Compaction, book);
        dao::DBEngine::CompactDatabase(book, temporary);
        letEventsRun();
        return true;
    } catch (...) {
        // The compaction failed: the book is as it was, and the user is told.
        letEventsRun();
        const std::exception_ptr e = std::current_exception();
        const int number = core::ErrorNumber(e).value_or(0);
        if (number == dao::err::TooMuchWork || number == dao::err::WorkCancelled)
            core::ShowCritical(CompactionFailureReason(book, e));
        else
            core::ShowCritical(
                (CompactionFoundDamage(e)
                     ? core::TranslateStr(QStringLiteral("frmMain"),
                                          QStringLiteral("Tietokannan uudelleenjärjestely ei onnistunut. Palauta "
                                                         "tietokanta varmuuskopiolta ennen kuin jatkat Kolvion käyttöä."))
                     : core::TranslateStr(QStringLiteral("frmMain"),
                                          QStringLiteral("Tietokannan uudelleenjärjestely ei onnistunut:"))) +
                u'\n' + CompactionFailureReason(book, e));
        return false;
    }
}

// A step of the backup that gives a file a name failed: what (translated),
// and the disk's or the system's error when it was theirs.
void renameFailed(const QString& what, std::exception_ptr error) {
    const QString refusal = systemsRefusal(error);
    core::ShowCritical(what + (refusal.isEmpty() ? QString() : u'\n' + refusal));
}

// Step 3: the book as it was is kept as X.md3, replacing the one of the
// last backup. It gets the name as a second name (or a copy), so that the
// book's own name never stands empty. False (told) when it could not be.
bool keepBookAsItWas(const QString& book) {
    const QString old = CompanionPath(book, u'3');
    std::exception_ptr failure;
    try {
        if (fso::FileExists(old)) {
            fso::DeleteFile(old);
            letEventsRun();
        }
        fso::LinkOrCopyFile(book, old);
    } catch (...) {
        // The earlier book could not be kept beside the book (or its second
        // name is not known to be on the disk): the user is told.
        failure = std::current_exception();
    }
    letEventsRun();
    if (failure)
        renameFailed(core::TranslateStr(QStringLiteral("frmMain"), QStringLiteral("Tietokannan uudelleen nimeäminen ei onnistu.")),
                     failure);
    return !failure;
}

}  // namespace

void mVarmistusClick() {
    // The open windows store what they hold first, and read the book again
    // when the command ends.
    const core::BookChange change;
    if (!change.began()) return;
    core::DBCon().SuljeDB();
    const QString book = core::DatabasePath;
    core::ShowInfo(core::TranslateStr(QStringLiteral("frmMain"),
                                      QStringLiteral("Aloitetaan tietokannan varmuuskopiointi ja uudelleenjärjestely.")) +
                   u'\n' + core::TranslateStr(QStringLiteral("frmMain"), QStringLiteral("Varmista että kohde")) + u' ' +
                   core::DatabaseBackup + u' ' + core::TranslateStr(QStringLiteral("frmMain"), QStringLiteral("on valmiina.")) +
                   u'\n' + core::TranslateStr(QStringLiteral("frmMain"), QStringLiteral("Kopiointi kestää hetken...")));

    // Work files that an interrupted earlier run left beside the book or in
    // the backup folder go first.
    fso::RemoveLeftoverWorkFiles(fso::GetParentFolderName(book), book);
    const QString target = BackupTarget(core::DatabaseBackup, book);
    fso::RemoveLeftoverWorkFiles(fso::GetParentFolderName(target), book);

    if (!bookIsSound(book) || !copyIntoBackupFolder(book, target)) return;
    // A book reached through a symbolic link stays so: the file the link
    // leads to is compacted and replaced, beside itself.
    const QString file = BookFileBehindLinks(book);
    const QString temporary = CompanionPath(file, u'2');
    if (!compactBesideBook(file, temporary) || !keepBookAsItWas(file)) return;

    // 4. The compacted copy takes the book's name in one step: the name holds
    // the book as it was until it holds the compacted one. Once it has the
    // name, a folder the disk did not sync is told with the backup done.
    std::optional<fso::Error> unsynced;
    try {
        fso::ReplaceFile(temporary, file, &unsynced);
        letEventsRun();
    } catch (...) {
        // The book keeps its old contents under its name; the user is told.
        letEventsRun();
        renameFailed(core::TranslateStr(QStringLiteral("frmMain"),
                                        QStringLiteral("Korjatun tietokannan uudelleen nimeäminen ei onnistu.")),
                     std::current_exception());
        return;
    }
    core::ShowInfo(core::TranslateStr(QStringLiteral("frmMain"),
                                      QStringLiteral("Tietokannan varmuuskopiointi ja uudelleenjärjestely valmis.")) +
                   (unsynced ? QStringLiteral("\n\n") + core::NotKnownOnDiskText(file, *unsynced) : QString()));
}

void mPalautusClick() {
    const core::BookChange change;
    if (!change.began()) return;
    const QString personal = sys::GetSpecialFolder(sys::kSpecialFolderPersonal);
    const QString source = ui::Dialogs().openFile(
        core::TranslateStr(QStringLiteral("frmMain"), QStringLiteral("Valitse palautettava tietokanta")),
        core::DatabaseBackup.isEmpty() ? personal : core::DatabaseBackup, kFilter);
    if (source.isEmpty()) return;  // cancelled: the book is still open and untouched
    if (CopyIsRefused(source)) return;

    core::DBCon().SuljeDB();
    QString folder = personal.isEmpty() ? QString() : fso::BuildPath(personal, core::AppTitle);
    if (!folder.isEmpty()) {
        try {
            EnsureFolder(folder);
        } catch (const fso::Error&) {
            // Only a proposal for the file dialog: a folder that cannot be made
            // is not proposed, and the user chooses another.
        }
    }
    QString proposal = fso::BuildPath(folder, fso::GetFileName(source));

    QString target;
    // Whether the copy replaced the book in use, whatever the ini file says.
    bool replacedBookInUse = false;
    std::optional<fso::Error> unsynced;
    for (bool done = false; !done;) {
        target = ui::Dialogs().saveFile(
            core::TranslateStr(QStringLiteral("frmMain"), QStringLiteral("Valitse palautettavan tietokannan kohde")),
            proposal, kFilter);
        if (target.isEmpty()) return;  // cancelled
        proposal = target;
        if (sameFile(source, target)) break;  // the copy is where it should be already
        try {
            RestoreBookCopy(source, target, false, &unsynced);
            done = true;
        } catch (...) {
            if (core::ErrorNumber(std::current_exception()).value_or(0) != fso::err::FileAlreadyExists) {
                // Not a question of overwriting: the copy cannot be made there.
                copyFailed(target, std::current_exception());
                return;
            }
            if (core::AskYesNo(core::TranslateStr(QStringLiteral("frmMain"),
                                                  QStringLiteral("Tiedosto on jo olemassa, korvataanko varmuuskopiolla?"))) ==
                ui::Answer::Yes) {
                try {
                    replacedBookInUse = fso::SameFile(target, core::DatabasePath);
                    RestoreBookCopy(source, target, true, &unsynced);
                } catch (...) {
                    // The copy could not replace the file: the user is told.
                    copyFailed(target, std::current_exception());
                    return;
                }
                done = true;
            } else if (core::AskYesNo(core::TranslateStr(QStringLiteral("frmMain"),
                                                         QStringLiteral("Haluatko keskeyttää tietokannan palautuksen?"))) ==
                       ui::Answer::Yes) {
                return;
            }
        }
    }

    // The copy is in place: a folder the disk did not sync at the end is told
    // before it is offered for use.
    tellRestoredButNotKnownOnDisk(target, unsynced);
    if (core::AskYesNo(core::TranslateStr(QStringLiteral("frmMain"), QStringLiteral("Otetaanko palautettu tietokanta käyttöön?"))) !=
        ui::Answer::Yes)
        return;
    // The copy becomes the book only through the ini file: when that cannot
    // be written, the book in use stays, and the user is told so. A copy
    // that took the place of the book in use is in use all the same.
    const QString previous = core::DatabasePath;
    if (core::SaveDatabasePath(target)) {
        tellRestoredButNotKnownOnDisk(core::IniFile().FileName(), core::IniFile().Unsynced());
        return;
    }
    core::DatabasePath = previous;
    core::ShowInfo(
        (replacedBookInUse
             ? core::TranslateStr(QStringLiteral("frmMain"),
                                  QStringLiteral("Palautettu tietokanta korvasi käytössä olleen tietokannan, joten se on "
                                                 "nyt käytössä, vaikka sitä ei voitu tallentaa asetuksiin."))
             : core::TranslateStr(QStringLiteral("frmMain"),
                                  QStringLiteral("Palautettua tietokantaa ei otettu käyttöön, koska sitä ei voitu "
                                                 "tallentaa asetuksiin. Käytössä on edelleen entinen tietokanta."))) +
        QStringLiteral("\r\n\r\n") + core::IniNotWrittenText(core::IniFile().FileName(), core::IniFile().LockRefused()));
}

}  // namespace maintenance
