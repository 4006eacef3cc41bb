/*
 * Drives a window for checking statement models and correcting their balance side. Load fills the
 * two model combos, cmbTulosmalli and cmbTasemalli, or closes the window when the database path is
 * unset or reading fails. The check button runs TarkistaMallit on the chosen model keys and lists
 * each finding on one line. The menu command runs KorjaaSaldopuolet on the same keys. Both
 * commands first have a loaded frmNewTulosJaTase editor write its pending changes, because they
 * read the book rather than the editor.
 */
#include "statement_models/frmtarkistusvirheet.h"

#include "core/dbc.h"
#include "core/globals.h"
#include "core/ui/helpers.h"
#include "core/ui/translator.h"
#include "platform/dao/error.h"
#include "platform/ui/controls.h"
#include "platform/ui/events.h"
#include "platform/ui/twips.h"
#include "statement_models/frmnewtulosjatase.h"
#include "statement_models/frmtarkistamallit.h"
#include "statement_models/modelchecks.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace statement_models {

// Builds the menus, then a two-row grid: label, combo and button on each row, with the finding
// list below. Both close paths unload the form. The check and the correction go through run().
frmTarkistusVirheet::frmTarkistusVirheet() : ui::Form(QStringLiteral("frmTarkistusVirheet")) {
    setWindowTitle(QStringLiteral("Mallien tarkistus"));
    menuBar = new QMenuBar(this);
    menuBar->setObjectName(QStringLiteral("menuBar"));
    mTiedosto = ui::addMenu(menuBar, QStringLiteral("mTiedosto"), QStringLiteral("&Tiedosto"));
    mSulje = ui::addMenuAction(mTiedosto, QStringLiteral("mSulje"), QStringLiteral("Sulje"));
    mKorjaustoiminnot = ui::addMenu(menuBar, QStringLiteral("mKorjaustoiminnot"), QStringLiteral("Korjaustoiminnot"));
    mKorjausSaldopuoli =
        ui::addMenuAction(mKorjaustoiminnot, QStringLiteral("mKorjausSaldopuoli"), QStringLiteral("Saldopuoli"));

    lblTulosmalli = ui::makeLabel(this, QStringLiteral("lblTulosmalli"), QStringLiteral("Tuloslaskelmamalli:"));
    cmbTulosmalli = ui::named(new QComboBox(this), QStringLiteral("cmbTulosmalli"));
    lblTasemalli = ui::makeLabel(this, QStringLiteral("lblTasemalli"), QStringLiteral("Tasemalli:"));
    cmbTasemalli = ui::named(new QComboBox(this), QStringLiteral("cmbTasemalli"));
    cTarkista = ui::makeButton(this, QStringLiteral("cTarkista"), QStringLiteral("Tarkista"));
    cSulje = ui::makeButton(this, QStringLiteral("cSulje"), QStringLiteral("Sulje"),
                            QStringLiteral("Sulje Mallien tarkistus [Alt+F4]"));
    lstVirheet = ui::named(new QListWidget(this), QStringLiteral("lstVirheet"));

    auto* grid = new QGridLayout;
    grid->addWidget(lblTulosmalli, 0, 0);
    grid->addWidget(cmbTulosmalli, 0, 1);
    grid->addWidget(cTarkista, 0, 2);
    grid->addWidget(lblTasemalli, 1, 0);
    grid->addWidget(cmbTasemalli, 1, 1);
    grid->addWidget(cSulje, 1, 2);
    // Only the combo column stretches, so extra width goes to the combos and not to the labels or
    // buttons.
    grid->setColumnStretch(1, 1);
    auto* v = new QVBoxLayout(this);
    v->setMenuBar(menuBar);
    v->addLayout(grid);
    // Stretch factor 1 gives the list all the spare height.
    v->addWidget(lstVirheet, 1);
    // The start size is given in twips and converted separately per axis for this form.
    resize(ui::TwipsToPixelsX(this, 9600), ui::TwipsToPixelsY(this, 5400));

    ui::Events::of(cTarkista).onClick([this] { run([this] { Tarkista(); }); });
    ui::Events::of(mKorjausSaldopuoli).onClick([this] { run([this] { KorjaaSaldopuoli(); }); });
    ui::Events::of(cSulje).onClick([this] { ui::Forms::unload(*this); });
    ui::Events::of(mSulje).onClick([this] { ui::Forms::unload(*this); });
}

// Gives up before any database access when the path is empty or the literal "unknown". A DaoError
// from filling the combos is shown together with its description, and the form is unloaded.
void frmTarkistusVirheet::Load() {
    if (core::DatabasePath.isEmpty() || core::DatabasePath == QLatin1String("unknown")) {
        core::ShowInfo(core::TranslateStr(QStringLiteral("frmTarkistusVirheet"),
                                          QStringLiteral("Tarkista tietokanta asetukset asetusikkunasta!")));
        ui::Forms::unload(*this);
        // Without this return the combos would still be filled after the form is unloaded.
        return;
    }
    try {
        FillModelCombos(cmbTulosmalli, cmbTasemalli);
    } catch (const dao::DaoError& e) {
        core::ShowInfo(core::TranslateStr(QStringLiteral("frmTarkistusVirheet"),
                                          QStringLiteral("Tarkista tietokanta asetukset asetusikkunasta!")) +
                       QStringLiteral("\r\n") + e.description());
        ui::Forms::unload(*this);
    }
}

void frmTarkistusVirheet::Tarkista() {
    // A 0 from ChosenModel means no model was picked in that combo. Refusal needs both to be 0, so
    // one chosen model is enough to run the check.
    const long tulos = ChosenModel(cmbTulosmalli);
    const long tase = ChosenModel(cmbTasemalli);
    if (tulos == 0 && tase == 0) {
        core::ShowInfo(core::TranslateStr(QStringLiteral("frmTarkistusVirheet"),
                                          QStringLiteral("Valitse tarkistettava tulos- ja tasemalli.")));
        return;
    }
    // The checks read the book: the editor's pending changes are written first.
    if (auto* editor = ui::Forms::find<frmNewTulosJaTase>(); editor && editor->isLoaded()) editor->Tallenna();
    const MalliVirheet findings = TarkistaMallit(tulos, tase);
    // The old lines are cleared only once TarkistaMallit has returned, so a check that throws
    // leaves the previous results on screen.
    lstVirheet->clear();
    if (findings.empty()) {
        lstVirheet->addItem(core::TranslateStr(QStringLiteral("frmTarkistusVirheet"),
                                               QStringLiteral("Tarkistus suoritettu virheettömästi.")));
        return;
    }
    const QString check = core::TranslateStr(QStringLiteral("frmTarkistusVirheet"), QStringLiteral("Tarkista:"));
    for (const cMalliVirhe& f : findings) {
        // The hierarchy text is flattened to one line. "\r\n" is replaced first so a Windows line
        // break becomes one separator: "A\r\nB" gives "A / B", whereas replacing '\r' first would
        // give "A /  / B".
        QString where = f.HierarkiaTeksti;
        where.replace(QLatin1String("\r\n"), QLatin1String(" / "));
        where.replace(QLatin1Char('\r'), QLatin1String(" / "));
        where.replace(QLatin1Char('\n'), QLatin1String(" / "));
        lstVirheet->addItem(f.VirheTeksti + QStringLiteral(" -- ") + check + u' ' + where);
    }
}

void frmTarkistusVirheet::KorjaaSaldopuoli() {
    const QString question =
        core::TranslateStr(QStringLiteral("frmTarkistusVirheet"),
                           QStringLiteral("Tämä toiminto käy läpi tuloslaskelma ja tasemallin ja korjaa niiden saldopuoli valinnan.")) +
        QStringLiteral("\r\n\r\n") + core::TranslateStr(QStringLiteral("frmTarkistusVirheet"), QStringLiteral("Haluatko jatkaa?"));
    // Nothing is read or written unless the answer is Yes.
    if (core::AskYesNo(question, false) != ui::Answer::Yes) return;
    const long tulos = ChosenModel(cmbTulosmalli);
    const long tase = ChosenModel(cmbTasemalli);
    if (tulos == 0 && tase == 0) {
        core::ShowInfo(core::TranslateStr(QStringLiteral("frmTarkistusVirheet"),
                                          QStringLiteral("Valitse korjattava tulos- ja / tai tasemalli.")));
        return;
    }
    // The editor's rows are written before and read again after, so that it
    // never writes an old side back.
    frmNewTulosJaTase* editor = ui::Forms::find<frmNewTulosJaTase>();
    // An editor that exists but is not loaded is handled as if there were none, so it is neither
    // saved nor refreshed.
    if (editor && !editor->isLoaded()) editor = nullptr;
    // If the editor cannot write its rows, the correction stops before the book is touched.
    if (editor && !editor->Tallenna()) return;
    // Both models are corrected together or neither.
    QList<long> models;
    // Only the chosen keys go in, so one picked model gives a one-element list.
    for (long maID : {tulos, tase})
        if (maID != 0) models << maID;
    dao::Database db = core::DBCon().AvaaDB();
    try {
        KorjaaSaldopuolet(db, models);
    } catch (const dao::DaoError& e) {
        // The disk failed after the commit: the corrections are stored, and
        // the editor shows them. Not known whether they are: the editor
        // reads the book again. Either way the user is told the disk's error.
        if (e.number() == dao::err::StoredDespiteDiskError) {
            if (editor) editor->ReloadShownRecords();
        } else if (e.number() == dao::err::CommitOutcomeUnknown) {
            if (editor) editor->ReadBookAgain();
        } else {
            // Any other DaoError goes to the caller unchanged, with no message here and no refresh
            // of the editor.
            throw;
        }
        core::ShowInfo(e.description());
        return;
    }
    // On success the editor reloads its shown rows, so it holds the corrected sides before
    // anything writes its rows again.
    if (editor) editor->ReloadShownRecords();
    core::ShowInfo(core::TranslateStr(QStringLiteral("frmTarkistusVirheet"), QStringLiteral("Korjaukset tehty.")));
}

}  // namespace statement_models
