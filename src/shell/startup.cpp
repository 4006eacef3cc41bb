// The program's start-up: the Load handler of the main window.

#include "shell/startup.h"
#include "shell/bookrepair.h"
#include "shell/programsupport.h"

#include "core/dbc.h"
#include "core/globals.h"
#include "core/schema.h"
#include "core/settings.h"
#include "core/ui/bookwork.h"
#include "core/ui/frmkielenvalinta.h"
#include "core/ui/commanderrors.h"
#include "core/ui/entriesaparttold.h"
#include "core/ui/helpers.h"
#include "core/ui/translator.h"
#include "core/regional.h"
#include "platform/dao/database.h"
#include "platform/fso/fso.h"
#include "platform/report/preview.h"
#include "platform/report/reportcontrol.h"
#include "platform/sys/apppath.h"
#include "platform/sys/mousecursor.h"
#include "platform/sys/shell.h"
#include "shell/frmdbhuomautus.h"
#include "shell/frmmain.h"
#include "shell/frmsplash.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QToolButton>

namespace shell {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// Runs one step of start-up; an error in it is written to the log and
// start-up goes on with the next step.
template <class F>
void step(const char* what, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        qWarning("start-up, %s: %s", what, e.what());
    } catch (...) {
        // As above: logged, and start-up goes on with the next step.
        qWarning("start-up, %s failed", what);
    }
}

// The outcome of an open: 0, or the engine's error number and text, and
// the error itself.
struct OpenResult {
    int code = 0;
    QString text;
    std::exception_ptr error;
};

// An error that is not the engine's own.
constexpr int kOtherOpenError = -1;

OpenResult openBook(dao::Database& db) {
    try {
        // The opening's check of a large book shows its progress.
        const core::BookWorkProgress progress(core::BookWork::Check, core::DatabasePath);
        db = dao::DBEngine::OpenDatabase(core::DatabasePath);
        return {};
    } catch (const dao::DaoError& e) {
        return {e.number(), e.description(), std::current_exception()};
    } catch (const std::exception&) {
        return {kOtherOpenError, core::ErrorText(std::current_exception()), std::current_exception()};
    }
}

// The default book in the program folder.
QString defaultBook() { return QDir(sys::AppPath()).filePath(QStringLiteral("demo1.mdb")); }

// Why a choice of this start is not in the ini file: what was not stored,
// that this run uses it and that it is offered again, and why.
void tellChoiceNotStored(const QString& what) {
    core::ShowInfo(what + QLatin1Char(' ') +
                   core::TranslateStr(QStringLiteral("frmMain"),
                                      QStringLiteral("Ohjelma käyttää valintaa tällä käynnistyskerralla, ja se "
                                                     "tarjotaan uudelleen seuraavalla kerralla.")) +
                   kCrLf + kCrLf + core::IniNotWrittenText(core::IniFile().FileName(), core::IniFile().LockRefused()));
}

// The book of this start, chosen or the default one, into the ini file; one
// that cannot be stored there is told.
void storeBookChoice(const QString& path, const QString& notStored) {
    const core::IniWritePurpose purpose(core::TranslateStr(
        QStringLiteral("frmMain"), QStringLiteral("Valittu tietokanta tallennetaan asetustiedostoon.")));
    if (!core::SaveDatabasePath(path))
        tellChoiceNotStored(notStored);
    else
        core::TellIniNotKnownOnDisk(core::TranslateStr(
            QStringLiteral("frmMain"), QStringLiteral("Valittu tietokanta tallennettiin asetustiedostoon.")));
}

// Step 10: the association's book chosen at each start. A cancelled choice
// keeps the book configured so far.
void chooseDatabase() {
    const QString chosen =
        ui::Dialogs().openFile(core::TranslateStr(QStringLiteral("frmMain"), QStringLiteral("Seuran valinta")),
                               core::DatabasePath, QStringLiteral("Database (*.mdb)|*.mdb"));
    if (chosen.isEmpty()) return;
    storeBookChoice(chosen, core::TranslateStr(QStringLiteral("frmMain"),
                                               QStringLiteral("Valittua tietokantaa ei voitu tallentaa "
                                                              "asetustiedostoon.")));
}

// Step 11: a write-protected book may have its protection removed first.
void offerToClearReadOnly() {
    if (!core::IsFileReadOnly(core::DatabasePath)) return;
    core::ShowInfo(
        core::TranslateStr(QStringLiteral("frmMain"), QStringLiteral("Tietokanta on kirjoitussuojatussa tilassa.")) +
        kCrLf +
        core::TranslateStr(QStringLiteral("frmMain"),
                           QStringLiteral("Ennen avaamista Kolvio VEV:ssa sen tulee olla kirjoitettavassa tilassa.")));
    if (core::AskYesNo(core::TranslateStr(
            QStringLiteral("frmMain"),
            QStringLiteral("Haluatko, että Kolvio VEV muuttaa tietokannan kirjoitettavaan tilaan?"))) ==
        ui::Answer::Yes) {
        if (!core::ClearFileAttributes(core::DatabasePath))
            core::ShowInfo(
                core::TranslateStr(QStringLiteral("frmMain"),
                                   QStringLiteral("Kirjoitussuojauksen poistaminen ei jostain syystä onnistunut.")));
    }
}

// Steps 11 and 12: opens the configured book, or the default one when the
// user agrees, and deals with the failures. A null database when no book is
// open at the end; pathChanged tells that the default book took the place
// of the configured one, and repaired holds the report of a repair that
// mended the book on the way.
dao::Database openAssociationBook(frmMain& main, bool& pathChanged, std::optional<dao::RepairReport>& repaired) {
    dao::Database db;
    OpenResult result;
    if (core::DatabasePath.isEmpty()) {
        result.code = dao::err::FileNotFound;
    } else {
        step("write protection", offerToClearReadOnly);
        result = openBook(db);
    }
    for (;;) {
        switch (result.code) {
        case 0:
            return db;
        case dao::err::FileNotFound:
        case dao::err::InvalidPath:
            core::ShowInfo(
                core::TranslateStr(QStringLiteral("frmMain"),
                                   QStringLiteral("Tietokantaa ei löydy, korjaa asetuksista tietokannan nimi")));
            if (core::AskYesNo(core::TranslateStr(QStringLiteral("frmMain"),
                                                  QStringLiteral("Yritetäänkö avata oletustietokanta?"))) !=
                ui::Answer::Yes)
                return {};
            core::DatabasePath = defaultBook();
            pathChanged = true;
            result = openBook(db);
            continue;
        case dao::err::FileInUse:
            // Another program holds the book: it is left as it is.
            core::ShowInfo(
                core::TranslateStr(QStringLiteral("frmMain"),
                                   QStringLiteral("Tietokanta on toisen ohjelman käytössä, eikä Kolvio VEV voi avata "
                                                  "sitä. Sulje tietokantaa käyttävä ohjelma ja käynnistä Kolvio VEV "
                                                  "uudelleen.")));
            return {};
        case dao::err::NoPermission:
            core::ShowInfo(
                core::TranslateStr(QStringLiteral("frmMain"),
                                   QStringLiteral("Tietokantaan ei ole kirjoitusoikeutta, eikä Kolvio VEV voi avata "
                                                  "sitä. Tarkista tietokannan ja sen kansion käyttöoikeudet ja "
                                                  "käynnistä Kolvio VEV uudelleen.")));
            return {};
        case dao::err::RecordTooLarge:
        case dao::err::ExpressionTooComplex:
        case dao::err::Overflow:
            // The book's own definitions or values ask more than the
            // program reads: no damage, and no repair, which would leave
            // out what cannot be read. It is not worked on in this run.
            core::ShowInfo(core::TranslateStr(QStringLiteral("frmMain"),
                                              QStringLiteral("Tietokantaa ei avattu: sen omat määritykset tai tiedot "
                                                             "ovat sellaiset, ettei Kolvio VEV voi lukea sitä. Se ei "
                                                             "ole vioittunut, joten sitä ei korjattu, vaan se "
                                                             "jätettiin ennalleen.")) +
                           kCrLf + kCrLf + result.text);
            main.SetUnusableBook(core::DatabasePath);
            return {};
        case dao::err::ForeignLayout:
        case dao::err::ForeignSideFile:
        case dao::err::NotAFile:
        case dao::err::ForeignHeader:
        case dao::err::PathTooLong:
        case dao::err::PathNotUtf8:
        case dao::err::IndexesNotRemade:
        case dao::err::TooMuchWork:
        case dao::err::WorkCancelled:
            // A book refused for what it is, or whose check was stopped, is
            // left as it was and not worked on in this run: no repair would
            // make it the program's.
            core::ShowInfo(result.code != dao::err::TooMuchWork && result.code != dao::err::WorkCancelled
                               ? core::RefusedBookText(result.error)
                               : core::BookWorkStoppedText(result.code, core::BookWork::Check, core::DatabasePath));
            main.SetUnusableBook(core::DatabasePath);
            return {};
        case dao::err::UnrecognizedFormat:
            // A file that is no book of the program (another program's
            // database among them) is not damaged: no repair would make it
            // a book. It is told as the engine names it, and left as it is.
            core::ShowInfo(
                core::TranslateStr(QStringLiteral("frmMain"), QStringLiteral("Tietokantaa ei avattu:")) + kCrLf +
                QString::number(result.code) + QStringLiteral(": ") + result.text + kCrLf + kCrLf +
                core::TranslateStr(QStringLiteral("frmMain"),
                                   QStringLiteral("Tiedostoa ei korjattu, vaan se jätettiin ennalleen.")));
            main.SetUnusableBook(core::DatabasePath);
            return {};
        case dao::err::CannotOpenDatabase:
            // Only a book the engine has read whole and found damaged is
            // repaired; a read or an open that failed is told as the
            // system's error (the default below), and the book left as it is.
            // The repaired book is opened at once as any book is, so that
            // the run goes on with its layout and settings; a book that
            // could not be repaired, or that a repair could not make
            // readable, is not worked on in this run.
            if (!repaired) {
                repaired = RepairDamagedBook(core::DatabasePath, QStringLiteral("frmMain"));
                if (repaired) {
                    result = openBook(db);
                    continue;
                }
            } else {
                // The repaired book passed the full check before it took the
                // book's name: it is not repaired over and over.
                core::ShowInfo(core::TranslateStr(QStringLiteral("frmMain"),
                                                  QStringLiteral("Tietokannan korjaus ei onnistunut. Palauta "
                                                                 "tietokanta varmuuskopiolta ennen kuin jatkat "
                                                                 "Kolvion käyttöä.")));
            }
            main.SetUnusableBook(core::DatabasePath);
            return {};
        default:
            core::ShowInfo(
                core::TranslateStr(QStringLiteral("frmMain"), QStringLiteral("Tietokannan avaaminen ei onnistunut:")) +
                kCrLf + result.text);
            return {};
        }
    }
}

// A financial year whose stored dates do not read is worked in as the
// current calendar year, and the user is told so. A book that holds no
// dates yet (a new one) takes the same year without a word.
void tellUnreadYear(dao::Database& db) {
    const QStringList keys = core::LukemattomatTilikausipaivat(db);
    if (keys.isEmpty()) return;
    core::ShowInfo(core::TranslateStr(QStringLiteral("frmMain"),
                                      QStringLiteral("Kirjanpidon asetuksista ei voitu lukea tilikauden "
                                                     "päivämääriä:")) +
                   kCrLf + kCrLf + keys.join(kCrLf) + kCrLf + kCrLf +
                   core::TranslateStr(QStringLiteral("frmMain"),
                                      QStringLiteral("Ohjelma käyttää niiden sijaan kuluvaa kalenterivuotta:")) +
                   QLatin1Char(' ') + core::TilikausiAlku.toShortString() + QStringLiteral(" - ") +
                   core::TilikausiLoppu.toShortString() + kCrLf +
                   core::TranslateStr(QStringLiteral("frmMain"),
                                      QStringLiteral("Tarkista tilikauden päivämäärät asetuksista.")));
}

// Step 13: the book brought to the current layout and its settings loaded.
void upgradeAndLoadSettings(frmMain& main, dao::Database& db, bool pathChanged) {
    try {
        core::UpdateDatabase(db);
    } catch (const dao::DaoError& e) {
        // Upgraded, though the disk failed as the upgrade was committed; or
        // not known whether it is in the book, which could not be read back.
        if (e.number() == dao::err::StoredDespiteDiskError || e.number() == dao::err::CommitOutcomeUnknown)
            core::ShowInfo(e.description());
        // The book could not be read or taken for writing before the upgrade
        // began: its error, and no upgrade that failed.
        else
            core::ShowError(core::TranslateStr(QStringLiteral("frmMain"),
                                               QStringLiteral("Tietokannan avaaminen ei onnistunut:")) +
                                kCrLf,
                            std::current_exception());
    } catch (const core::UpgradeError& e) {
        // The upgrade is all or nothing: the book keeps its older layout.
        core::ShowCritical(
            core::TranslateStr(QStringLiteral("frmMain"),
                               QStringLiteral("Tietokannan päivitys ohjelman nykyiseen muotoon ei onnistunut, "
                                              "eikä tietokantaan tehty muutoksia.")) +
            kCrLf + kCrLf + core::TranslateStr(QStringLiteral("frmMain"), QStringLiteral("Vaihe")) +
            QStringLiteral(" %1 (%2): %3 / %4").arg(e.step()).arg(e.stepName()).arg(e.number()).arg(e.engineText()));
    }
    if (pathChanged)
        step("saving the book's path", [] {
            storeBookChoice(core::DatabasePath,
                            core::TranslateStr(QStringLiteral("frmMain"),
                                               QStringLiteral("Oletustietokannan valintaa ei voitu tallentaa "
                                                              "asetustiedostoon.")));
        });
    // A save of the settings that a crash cut short stands as one save or
    // the other before the settings are read.
    step("an unfinished save of the settings", [&] { core::SettleUnfinishedSave(db); });
    step("loading the association's settings", [&] {
        const core::Settings before = core::CurrentSettings;
        try {
            core::LoadDatabaseSettings(db);
        } catch (...) {
            // Settings that the system did not let be read (the disk stopped
            // answering, say) are told by what stopped the read; the run
            // goes on as with no book read. Any other failure is the book's
            // own (an older layout the upgrade could not bring up to date).
            if (!core::HasKnownCause(std::current_exception())) throw;
            core::CurrentSettings = before;
            core::ShowInfo(core::TranslateStr(QStringLiteral("frmMain"),
                                              QStringLiteral("Kirjanpidon asetuksia ei voitu lukea:")) +
                           kCrLf + core::ErrorText(std::current_exception()));
            return;
        }
        if (const std::optional<core::BrokenYear> broken = core::BrokenFinancialYear()) {
            // Nothing can be dated in such a year: the program goes on as
            // with no book read, and the settings window, which then reads
            // the book's settings as they are stored, is where the year is
            // set right.
            core::CurrentSettings = before;
            // The commands that work in the year say so until it is set right.
            core::HylattyTilikausi = *broken;
            core::ShowInfo(core::BrokenYearText(*broken, QStringLiteral("frmMain")) + kCrLf +
                           core::TranslateStr(QStringLiteral("frmMain"),
                                              QStringLiteral("Tietokannan asetuksia ei otettu käyttöön. Korjaa "
                                                             "tilikauden päivämäärät asetuksista.")));
        } else {
            tellUnreadYear(db);
        }
        main.ApplyReportMargins();
    });
}

QString currencyAdvice() {
    return core::TranslateStr(
               QStringLiteral("frmMain"),
               QStringLiteral(
                   "Windowsin kansallisuus / maakohtaisissa asetuksissa on valuuttatunnuksena vielä 'mk'.")) +
           kCrLf +
           core::TranslateStr(
               QStringLiteral("frmMain"),
               QStringLiteral("Kolvio ja monet muut ohjelmat käyttävät tätä asetusta näytöllä ja tulosteilla.")) +
           kCrLf + kCrLf +
           core::TranslateStr(QStringLiteral("frmMain"),
                              QStringLiteral("Vaihtaaksesi valuuttatunnuksen € merkkiin, toimi seuraavasti:")) +
           kCrLf +
           core::TranslateStr(QStringLiteral("frmMain"),
                              QStringLiteral("1. Avaa Käynnistä -valikosta Ohjauspaneeli (Control Panel).")) +
           kCrLf +
           core::TranslateStr(
               QStringLiteral("frmMain"),
               QStringLiteral("2. Avaa Kansallisuus (tai Maakohtaiset) asetukset (Regional and Language Options).")) +
           kCrLf +
           core::TranslateStr(QStringLiteral("frmMain"), QStringLiteral("3. Avaa Valuutta välilehti (Currency).")) +
           kCrLf + core::TranslateStr(QStringLiteral("frmMain"), QStringLiteral("4. Aseta valuuttatunnukseksi €.")) +
           kCrLf + kCrLf +
           core::TranslateStr(QStringLiteral("frmMain"),
                              QStringLiteral("Yksityiskohdat vaihtelevat eri Windows versioissa.")) +
           kCrLf +
           core::TranslateStr(QStringLiteral("frmMain"),
                              QStringLiteral("Lisätietoja asiasta löydät Windowsin käyttöohjeista."));
}

}  // namespace

// ---------------------------------------------------------------- helpers

bool CurrencyTextHasMarkka(const QString& formattedOne) { return formattedOne.toLower().contains(QLatin1String("mk")); }

QString FormatOneAsCurrency() {
    const QLocale locale;
    return locale.toCurrencyString(1.0, locale.currencySymbol(), 2);
}

void CheckCurrencySymbol() {
    if (CurrencyTextHasMarkka(FormatOneAsCurrency())) core::ShowInfo(currencyAdvice());
}


std::optional<core::BrokenYear> TilikausiKorjattuMuualla() {
    const std::optional<core::BrokenYear> refused = core::TilikausiEiKaytossa();
    if (!refused) return std::nullopt;
    std::optional<core::BrokenYear> still;
    try {
        dao::Database db = core::DBCon().AvaaDB();
        still = core::OtaKorjattuTilikausi(db);
    } catch (const std::exception&) {
        // The book cannot be read now: the year stays refused as it was.
        return refused;
    }
    if (still) return still;
    // The book's settings are the program's now, as after a start.
    reports::ApplyReportMargins();
    if (frmMain* main = ui::Forms::find<frmMain>(); main && main->isLoaded()) {
        main->ShowCaption();
        main->CheckKPStatus();
    }
    return std::nullopt;
}

bool IsDemoDatabase(const QString& path, const QString& appPath) {
    return path.startsWith(appPath, Qt::CaseInsensitive) &&
           path.indexOf(QLatin1String("demo"), 1, Qt::CaseInsensitive) >= 1;
}

// ---------------------------------------------------------------- the sequence

void frmMain::Load() {
    // 1. Program-wide names.
    core::AppTitle = QStringLiteral("Kolvio VEV");
    core::IniFileName = QStringLiteral("vevaravo.ini");
    // 2. Pending window events once.
    QCoreApplication::processEvents();
    // 3. The report control's preview window starts at the screen's corner.
    step("report control", [] { reports::InitReportControl(); });
    // 4. One printed copy until the print dialog says otherwise.
    core::TulostusKopioita = 1;
    // 5. Regional settings still on the markka, in the formats the program
    // follows (the language is not known yet: the Finnish ones under C).
    step("regional formats", core::ApplyRegionalFormats);
    step("currency symbol", CheckCurrencySymbol);
    // 6. The program-wide settings, and the work files that an interrupted
    // write of the ini file left beside it.
    step("ini settings", [] {
        const core::IniWritePurpose purpose(core::TranslateStr(
            QStringLiteral("frmMain"),
            QStringLiteral("Käynnistys tallentaa asetustiedostoon ohjelman kansion ja tietokannan sijainnin.")));
        core::LoadIniSettings();
    });
    fso::RemoveLeftoverWorkFilesOf(core::IniFile().FileName());
    // 7. First start: the user-interface language. One that could not be
    // stored is told once the translator speaks it, and asked again at the
    // next start.
    bool languageNotStored = false;
    std::optional<fso::Error> languageNotOnDisk;
    if (core::Language.isEmpty()) {
        step("language choice", [&languageNotStored, &languageNotOnDisk] {
            auto& window = ui::Forms::get<core::frmKielenValinta>();
            ui::Forms::show(window, true);
            core::Language = window.sValittuKieli;
            ui::Forms::unload(window);
            ini::cIniFile& ini = core::IniFile();
            ini.FileName(core::IniFileName);
            ini.Section(QStringLiteral("KOLVIO"));
            const core::IniWritePurpose purpose(core::TranslateStr(
                QStringLiteral("frmMain"), QStringLiteral("Valittu kieli tallennetaan asetustiedostoon.")));
            languageNotStored = !ini.Write(core::Language, QStringLiteral("Language"));
            languageNotOnDisk = ini.Unsynced();
        });
    }
    // 8. The translator of the chosen language, and this window translated.
    step("translator", [this] {
        core::cTranslate& cfg = core::TranslateCfg();
        cfg.setBaseFolder(sys::AppPath());
        cfg.setFileName(core::AppTitle);
        cfg.setLanguagePrefix(core::Language);
        core::SetTranslator(cfg.LangTranslator());
        InstallQtTranslation(core::Language);
        // Under C the formats follow the language now known.
        core::ApplyRegionalFormats();
        core::Translate(this);
    });
    if (languageNotStored)
        step("the language not stored", [] {
            tellChoiceNotStored(core::TranslateStr(QStringLiteral("frmMain"),
                                                   QStringLiteral("Valittua kieltä ei voitu tallentaa "
                                                                  "asetustiedostoon.")));
        });
    if (languageNotOnDisk)
        step("the language not known on the disk", [&languageNotOnDisk] {
            core::ShowInfo(core::TranslateStr(QStringLiteral("frmMain"),
                                              QStringLiteral("Valittu kieli tallennettiin asetustiedostoon.")) +
                           kCrLf + core::NotKnownOnDiskText(core::IniFile().FileName(), *languageNotOnDisk));
        });
    // 9. The splash window, until it closes itself.
    step("splash window", [] { ui::Forms::show<frmSplash>(true); });
    // 10. The association's book chosen at each start.
    if (core::MultiDb) step("book choice", chooseDatabase);
    // Work files that an interrupted backup, compaction or repair left
    // beside the book.
    fso::RemoveLeftoverWorkFiles(fso::GetParentFolderName(core::DatabasePath), core::DatabasePath);
    // 11-13. Open, upgrade, settings.
    dao::Database db;
    bool pathChanged = false;
    std::optional<dao::RepairReport> repaired;
    step("opening the book", [&] { db = openAssociationBook(*this, pathChanged, repaired); });
    const bool opened = !db.isNull() && db.isOpen();
    if (opened) step("what the opening mended", [&] { core::TellRemadeIndexes(db); });
    if (opened) upgradeAndLoadSettings(*this, db, pathChanged);
    // Entries whose voucher is not among their year's vouchers: after a
    // repair that lost rows, what it lost is told below and the voucher
    // check names them.
    if (opened && !(repaired && !repaired->whole()))
        step("entries apart from their vouchers",
             [&] { core::KerroIrrallisetViennit(db, core::IrrallisetKohta::Avaus); });
    // 14. The cost-centre button follows the setting (it starts enabled).
    if (!core::Kustannuspaikat) cKustannuspaikat->setEnabled(false);
    // 15-16. Caption, the window shown, its placement restored.
    ShowCaption();
    show();
    raise();
    activateWindow();
    step("window placement", [this] { core::LoadFormPosition(this); });
    // What a repair on the way lost, over the window that now works on the
    // repaired book.
    if (opened && repaired && !repaired->whole())
        step("what the repair lost", [&] { TellWhatTheRepairLost(*repaired, db, QStringLiteral("frmMain")); });
    // 17. Later work reaches the book through the shared connection.
    step("closing the start-up connection", [&] { db.Close(); });
    // 18. The demo book's notice, when the start opened it.
    if (opened)
        step("demo notice", [] {
            if (sys::GetWindowsVersion() != sys::kCurrentSystemVersion) return;
            if (IsDemoDatabase(core::DatabasePath, sys::AppPath())) ui::Forms::show<frmDBHuomautus>(true);
        });
}

void frmMain::ApplyReportMargins() { reports::ApplyReportMargins(); }

}  // namespace shell
