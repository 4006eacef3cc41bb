/*
 * Keeps the chart of accounts in a record window. A tree of accounts under group nodes, with an
 * open-all button, sits beside the shown account's number, name and description. The window also
 * shows the debit and credit sums of the account's opening entries in the current and previous
 * financial year. A click on a node, or Enter in the tree, chooses an account through
 * tvTilit_Select. RefreshFields first moves the tree's highlight with FollowShown, then fills or
 * empties the fields. Deleting is refused while the account has entries with amounts, and printing
 * stores the shown account before it sends the account list to the chosen destination.
 */
#include "accounts/frmtilitnew.h"

#include "accounts/tilit.h"
#include "core/globals.h"
#include "core/ui/commanderrors.h"
#include "core/ui/helpers.h"
#include "core/ui/translator.h"
#include "core/wholenumber.h"
#include "platform/dao/error.h"
#include "platform/report/reportcontrol.h"
#include "platform/sys/apppath.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/events.h"
#include "reportctl/frmtulostus.h"
#include "reportctl/reportcontrolsetup.h"
#include "reportctl/reportglobals.h"

#include <QAction>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace accounts {

namespace {

// The texts in RecordFormTexts order: the number label's and number box's object names, the frame
// caption, four command tips, the first-record menu item's name, the release-error description and
// the two texts of the removed-meanwhile notice.
const detail::RecordFormTexts kTexts{"lblTilinumero",
                                     "tTilinumero",
                                     "Tilin tiedot",
                                     "Tee uusi tili [F2]",
                                     "Tallenna näytöllä olevan tili [F3]",
                                     "Poista näytössä oleva tili [F4]",
                                     "Selaa tilejä [F5]",
                                     "mEnsimmäinen",
                                     "Tili %1 (tlID %2)",
                                     "Tili %1 on sillä välin poistettu kirjanpidosta toisessa ohjelmassa, jossa sama "
                                     "kirjanpito on auki.",
                                     "Tilit näytetään sellaisina kuin ne nyt ovat kirjanpidossa."};

}  // namespace

// ---------------------------------------------------------------- layout

frmTilitNew::frmTilitNew() : RecordForm(QStringLiteral("frmTilitNew"), kTexts) {
    setWindowTitle(QStringLiteral("Tilit"));
    // buildControls also connects every event, so nothing else is needed here.
    buildControls();
    resize(760, 480);
}

frmTilitNew::~frmTilitNew() = default;

void frmTilitNew::buildControls() {
    auto* layout = new QVBoxLayout(this);
    buildMenus(layout);

    auto* body = new QHBoxLayout;
    layout->addLayout(body, 1);

    auto* left = new QVBoxLayout;
    tvTilit = new QTreeWidget(this);
    tvTilit->setObjectName(QStringLiteral("tvTilit"));
    tvTilit->setHeaderHidden(true);
    tvTilit->setColumnCount(1);
    tvTilit->setSelectionMode(QAbstractItemView::SingleSelection);
    tvTilit->setMinimumWidth(300);
    left->addWidget(tvTilit, 1);
    cAvaaKaikki = ui::makeButton(this, QStringLiteral("cAvaaKaikki"), QStringLiteral("&Avaa kaikki"));
    // Not an auto-default button, so Enter is not turned into a press of it.
    cAvaaKaikki->setAutoDefault(false);
    left->addWidget(cAvaaKaikki);
    body->addLayout(left, 1);

    auto* right = new QVBoxLayout;
    body->addLayout(right, 1);
    // buildFields creates the number label and box through these references, together with the
    // name, description and frameTilit.
    buildFields(lblTilinumero, tTilinumero);
    right->addWidget(frameTilit, 1);
    buildOpeningSums();
    right->addWidget(frameAvausviennit);

    // The commands: a button each, and a menu item carrying the key.
    auto* buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    addRecordCommands(buttons);
    // Print takes F7 in the Tiedosto menu; its button and the close button follow the record
    // commands' stretch.
    addCommand(buttons, mTiedosto,
               {"cTulosta", "Tulosta", "mTulostaTilikartta", "Tulosta tililuettelo", QKeySequence(Qt::Key_F7),
                "Tulosta tililuettelo [F7]"},
               cTulosta, mTulostaTilikartta, [this] { Tulosta(); });
    mTiedosto->addSeparator();
    addCommand(buttons, mTiedosto, {"cSulje", "Sulje", "mSulje", "Sulje", QKeySequence(), "Sulje Tilit [Alt+F4]"}, cSulje,
               mSulje, [this] { Sulje(); });

    QWidget::setTabOrder(tvTilit, cAvaaKaikki);
    QWidget::setTabOrder(cAvaaKaikki, tTilinumero);
    QWidget::setTabOrder(tTilinumero, tNimi);
    QWidget::setTabOrder(tNimi, tKuvaus);
    QWidget::setTabOrder(tKuvaus, cUusi);

    connectFieldEvents(tTilinumero);
    ui::Events::of(tTilinumero).onGotFocus([this] { core::SelectAllText(tTilinumero); });
    // An account is chosen by a click on its node, or by Enter in the tree.
    connect(tvTilit, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* node) {
        // Inside run, any error from choosing the clicked node is shown to the user.
        run([this, node] { tvTilit_Select(node); });
    });
    ui::Events::of(tvTilit).onKeyPress([this](int& keyAscii) {
        // Only Enter (13) chooses the current node; other keys reach the tree as they are.
        if (keyAscii != 13) return;
        run([this] { tvTilit_Select(tvTilit->currentItem()); });
        // Zeroing the key swallows the Enter so that it goes no further.
        keyAscii = 0;
    });
    ui::Events::of(cAvaaKaikki).onClick([this] { AvaaKaikki(); });
}

void frmTilitNew::buildOpeningSums() {
    frameAvausviennit = ui::makeGroupBox(this, QStringLiteral("frameAvausviennit"), QStringLiteral("Avausviennit"));
    auto* sums = new QGridLayout(frameAvausviennit);
    lblDebet = ui::makeLabel(frameAvausviennit, "lblDebet", "Debet");
    lblKredit = ui::makeLabel(frameAvausviennit, "lblKredit", "Kredit");
    lblKuluvaTilikausi = ui::makeLabel(frameAvausviennit, "lblKuluvaTilikausi", "Kuluva tilikausi:");
    lblKuluvaDebet = ui::makeLabel(frameAvausviennit, "lblKuluvaDebet", "");
    lblKuluvaKredit = ui::makeLabel(frameAvausviennit, "lblKuluvaKredit", "");
    lblEdellinenTilikausi = ui::makeLabel(frameAvausviennit, "lblEdellinenTilikausi", "Edellinen tilikausi:");
    lblEdellinenDebet = ui::makeLabel(frameAvausviennit, "lblEdellinenDebet", "");
    lblEdellinenKredit = ui::makeLabel(frameAvausviennit, "lblEdellinenKredit", "");
    // The column headings and the four amounts line up on the right.
    for (QLabel* l : {lblDebet, lblKredit, lblKuluvaDebet, lblKuluvaKredit, lblEdellinenDebet, lblEdellinenKredit})
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The grid has headings in row 0 at columns 1 and 2, the current year in row 1 and the
    // previous year in row 2, with each row's caption in column 0.
    sums->addWidget(lblDebet, 0, 1);
    sums->addWidget(lblKredit, 0, 2);
    sums->addWidget(lblKuluvaTilikausi, 1, 0);
    sums->addWidget(lblKuluvaDebet, 1, 1);
    sums->addWidget(lblKuluvaKredit, 1, 2);
    sums->addWidget(lblEdellinenTilikausi, 2, 0);
    sums->addWidget(lblEdellinenDebet, 2, 1);
    sums->addWidget(lblEdellinenKredit, 2, 2);
}

// ---------------------------------------------------------------- the shown account

void frmTilitNew::RefreshFields() {
    // The highlight follows first, also for the placeholder, for which FollowShown leaves no node
    // selected.
    FollowShown();
    if (cur_->IsEmpty()) {
        ClearFields();
        EnableFields(false);
        return;
    }
    EnableFields(true);
    tTilinumero->setText(QString::number(cur_->Numero()));
    tNimi->setText(cur_->Nimi());
    tKuvaus->setPlainText(cur_->Kuvaus());
    // One value carries all four sums, the current year's debit and credit and then the previous
    // year's, each shown as a currency string.
    const core::cAlkusaldot b = cur_->Alkusaldot();
    lblKuluvaDebet->setText(b.AlkusaldoDebet().toCurrencyString());
    lblKuluvaKredit->setText(b.AlkusaldoKredit().toCurrencyString());
    lblEdellinenDebet->setText(b.EdAlkusaldoDebet().toCurrencyString());
    lblEdellinenKredit->setText(b.EdAlkusaldoKredit().toCurrencyString());
}

void frmTilitNew::ClearFields() {
    tTilinumero->clear();
    tNimi->clear();
    tKuvaus->clear();
    // Only the four amount labels are cleared; the headings and row captions keep their text.
    for (QLabel* l : {lblKuluvaDebet, lblKuluvaKredit, lblEdellinenDebet, lblEdellinenKredit}) l->clear();
}

void frmTilitNew::EnableFields(bool enabled) {
    for (QWidget* w : std::initializer_list<QWidget*>{lblTilinumero, tTilinumero, lblNimi, tNimi, lblKuvaus, tKuvaus,
                                                      frameAvausviennit, lblKuluvaTilikausi, lblEdellinenTilikausi,
                                                      lblDebet, lblKredit})
        w->setEnabled(enabled);
}

// An account may go only when HasEntriesWithAmounts finds nothing for its id.
bool frmTilitNew::CanDeleteTili(long id) { return !HasEntriesWithAmounts(id); }

// ---------------------------------------------------------------- commands

void frmTilitNew::Poista() {
    run([this] {
        // Nothing shown, nothing to delete.
        if (cur_->IsEmpty()) return;
        const long id = cur_->id();
        // The refusal comes before the question, so the user is never asked to confirm a delete
        // that cannot happen.
        if (!CanDeleteTili(id)) {
            core::ShowInfo(core::TranslateStr(
                QStringLiteral("frmTilitNew"),
                QStringLiteral("Tilillä on vientejä kuluvalla tai edellisellä tilikaudella eikä sitä voida poistaa.")));
            return;
        }
        const QString question =
            core::TranslateStr(QStringLiteral("frmTilitNew"), QStringLiteral("Haluatko varmasti poistaa valitun tilin?"));
        if (ui::MsgBox(question, 36, core::AppTitle) != ui::Answer::Yes) return;
        sys::cMouseCursor cursor;
        cursor.SetCursor(this, sys::kPointerHourglass);
        deleteShown();
        // The node's key is the id followed by "ID", so tlID 42 has the key "42ID".
        RemoveNode(id, QStringLiteral("ID"));
        // Nothing is shown afterwards, so FollowShown in RefreshFields leaves no node selected.
        ShowTili(nullptr);
    });
}

void frmTilitNew::Tulosta() {
    // Not wrapped in run: it catches its own errors so that a missing current record can be told
    // apart from other failures.
    try {
        // The shown account is written first so that the printed list holds its edits; when it was
        // removed meanwhile, storeShown has already told the user and printing stops.
        if (!storeShown()) return;
        // If the destination choice is cancelled, nothing is printed.
        if (!reports::AskPrintDestination()) return;
        report::ReportControl& rc = reports::CrystalReport1();
        // Earlier formulas are reset before slots 0 to 4 are filled with core::SeuranNimi and the
        // translated title and column headings.
        reports::ResetReportFormulas();
        rc.setReportFileName(QDir(sys::AppPath()).filePath(QStringLiteral("tilit.rpt")));
        rc.setDestination(reports::TulostusLaite);
        rc.setCopiesToPrinter(core::TulostusKopioita);
        core::SetReportFonts(rc, false);
        rc.setFormulas(0, reports::NamedFormula(QStringLiteral("Seurannimi"), core::SeuranNimi));
        rc.setFormulas(1, reports::NamedFormula(QStringLiteral("Otsake"),
                                                core::TranslateStr(QStringLiteral("RapTilit"), QStringLiteral("Tililuettelo"))));
        rc.setFormulas(2, reports::NamedFormula(QStringLiteral("OtsakeNumero"),
                                                core::TranslateStr(QStringLiteral("RapTilit"), QStringLiteral("Numero"))));
        rc.setFormulas(3, reports::NamedFormula(QStringLiteral("OtsakeNimi"),
                                                core::TranslateStr(QStringLiteral("RapTilit"), QStringLiteral("Nimi"))));
        rc.setFormulas(4, reports::NamedFormula(QStringLiteral("OtsakeKuvaus"),
                                                core::TranslateStr(QStringLiteral("RapTilit"), QStringLiteral("Kuvaus"))));
        // Called only after the file, destination, copies, fonts and formulas are all set.
        rc.setAction(1);
    } catch (...) {
        // No chosen account is told as such; any other failure (the book's,
        // the report control's) as the window's commands tell theirs.
        const std::exception_ptr error = std::current_exception();
        if (core::ErrorNumber(error) == dao::err::NoCurrentRecord)
            core::ShowInfo(core::TranslateStr(QStringLiteral("frmTilitNew"), QStringLiteral("Tietuetta ei ole valittuna.")));
        else
            core::ShowError(core::TranslateStr(QStringLiteral("frmTilitNew"), QStringLiteral("Virhe:")) + u' ', error,
                            ui::Icon::Information);
    }
}

}  // namespace accounts
