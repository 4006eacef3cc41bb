/*
 * Keeps the cost centres in a record window: a list of every cost centre beside the number, name
 * and description of the one shown. FillList fills the list from the book and stores each line's
 * id in its item data. A click on a line stores the shown record and then reads the chosen one.
 * ShownNameChanged keeps the shown record's line in step while the user types, and it adds the
 * line of a new record. While UpdatingList holds bUpdatingList, the click handler ignores the
 * window's own changes to the list.
 */
#include "accounts/frmkustannuspaikat.h"

#include "core/globals.h"
#include "core/records/lists.h"
#include "core/ui/helpers.h"
#include "core/ui/translator.h"
#include "core/wholenumber.h"
#include "platform/dao/error.h"
#include "platform/sys/mousecursor.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/events.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace accounts {

namespace {

// The texts in RecordFormTexts order: the number label's and number box's object names, the frame
// caption, four command tips, the first-record menu item's name, the release-error description and
// the two texts of the removed-meanwhile notice.
const detail::RecordFormTexts kTexts{"lblKPNumero",
                                     "tKPNumero",
                                     "Kustannuspaikan tiedot",
                                     "Lisää uusi kustannuspaikka [F2]",
                                     "Tallenna näytöllä olevan kustannuspaikan tiedot [F3]",
                                     "Poista näytössä oleva kustannuspaikka [F4]",
                                     "Selaa kustannuspaikkoja [F5]",
                                     "mEnsimmainen",
                                     "Kustannuspaikka %1 (kpID %2)",
                                     "Kustannuspaikka %1 on sillä välin poistettu kirjanpidosta toisessa ohjelmassa, "
                                     "jossa sama kirjanpito on auki.",
                                     "Kustannuspaikat näytetään sellaisina kuin ne nyt ovat kirjanpidossa."};

// The id that FillList or ShownNameChanged put in the item's UserRole data; an item without such
// data gives 0.
long itemId(const QListWidgetItem* item) { return long(item->data(Qt::UserRole).toLongLong()); }

// While alive, the window's own changes of the list are not the user's choice.
class UpdatingList {
public:
    // Sets the flag here and clears it in the destructor, so the flag is also cleared when an
    // exception leaves the scope.
    explicit UpdatingList(bool& flag) : flag_(flag) { flag_ = true; }
    ~UpdatingList() { flag_ = false; }

private:
    bool& flag_;
};

}  // namespace

// ---------------------------------------------------------------- layout

frmKustannuspaikat::frmKustannuspaikat() : RecordForm(QStringLiteral("frmKustannuspaikat"), kTexts) {
    setWindowTitle(QStringLiteral("Kustannuspaikat"));
    // The events are connected only after buildControls has made the controls they use.
    buildControls();
    connectEvents();
    resize(700, 400);
}

frmKustannuspaikat::~frmKustannuspaikat() = default;

void frmKustannuspaikat::buildControls() {
    auto* layout = new QVBoxLayout(this);
    buildMenus(layout);

    auto* body = new QHBoxLayout;
    layout->addLayout(body, 1);
    lstKPt = new QListWidget(this);
    lstKPt->setObjectName(QStringLiteral("lstKPt"));
    lstKPt->setSelectionMode(QAbstractItemView::SingleSelection);
    lstKPt->setMinimumWidth(260);
    body->addWidget(lstKPt, 1);
    // buildFields creates the number label and box through these references, along with the name,
    // description and frameTilit, so the length limit and the frame's placement must come after
    // it.
    buildFields(lblKPNumero, tKPNumero);
    tKPNumero->setMaxLength(kNumeroPituus);
    body->addWidget(frameTilit, 1);

    auto* buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    addRecordCommands(buttons);
    // Added after addRecordCommands, whose trailing stretch puts the close button at the right end
    // of the row.
    addCommand(buttons, mTiedosto,
               {"cSulje", "Sulje", "mSulje", "Sulje", QKeySequence(), "Sulje Kustannuspaikat [Alt+F4]"}, cSulje, mSulje,
               [this] { Sulje(); });

    QWidget::setTabOrder(lstKPt, tKPNumero);
    QWidget::setTabOrder(tKPNumero, tNimi);
    QWidget::setTabOrder(tNimi, tKuvaus);
    QWidget::setTabOrder(tKuvaus, cUusi);
}

void frmKustannuspaikat::connectEvents() {
    connectFieldEvents(tKPNumero);
    ui::Events::of(tKPNumero).onGotFocus([this] { core::HighlightText(tKPNumero); });

    // The user's choice (mouse or arrow keys), or a click on the selected
    // item when another cost centre is shown.
    ui::Events::of(lstKPt).onClick([this] {
        if (bUpdatingList) return;
        QListWidgetItem* item = lstKPt->currentItem();
        // A click on the line of the record already shown does nothing. For example, with kpID 7
        // shown, clicking its line returns here, while clicking kpID 9 chooses that one.
        if (!item || !item->isSelected() || itemId(item) == cur_->id()) return;
        run([this, item] { lstKPt_Choose(item); });
    });
}

// ---------------------------------------------------------------- the shown cost centre

void frmKustannuspaikat::RefreshFields() {
    // The placeholder gets empty, disabled fields, so nothing can be typed while no record is
    // shown.
    if (cur_->IsEmpty()) {
        tKPNumero->clear();
        tNimi->clear();
        tKuvaus->clear();
        EnableFields(false);
        return;
    }
    EnableFields(true);
    tKPNumero->setText(QString::number(cur_->Numero()));
    tNimi->setText(cur_->Nimi());
    tKuvaus->setPlainText(cur_->Kuvaus());
}

void frmKustannuspaikat::EnableFields(bool enabled) {
    for (QWidget* w : std::initializer_list<QWidget*>{lblKPNumero, tKPNumero, lblNimi, tNimi, lblKuvaus, tKuvaus})
        w->setEnabled(enabled);
}

void frmKustannuspaikat::FillList() {
    UpdatingList updating(bUpdatingList);
    const std::vector<core::ListLine> paikat = core::CostCentreList();
    lstKPt->clear();
    for (const core::ListLine& paikka : paikat) {
        // A cost centre without a number shows its name alone.
        auto* item = new QListWidgetItem(paikka.text(core::ListLine::MissingNumber::Blank));
        item->setData(Qt::UserRole, qlonglong(paikka.id));
        lstKPt->addItem(item);
    }
    // After a refill no line is selected, not even the shown record's; ShownNameChanged selects it
    // again at its next name change.
    lstKPt->setCurrentRow(-1, QItemSelectionModel::Clear);
}

void frmKustannuspaikat::lstKPt_Choose(QListWidgetItem* item) {
    // The id is read while item is still alive, because a failed store below rebuilds the list.
    const long id = itemId(item);
    // The one shown first: one removed meanwhile reads the list anew, and
    // the item chosen goes with it.
    if (!storeShown()) return;
    auto k = std::make_unique<cKustannuspaikka>();
    if (!k->Read(id)) {
        // Gone from the book since the list was filled.
        {
            // The guard keeps the list's change of current item, as this line goes, from counting
            // as the user's choice.
            UpdatingList updating(bUpdatingList);
            delete item;
        }
        ShowKustannuspaikka(nullptr);
        return;
    }
    ShowKustannuspaikka(std::move(k));
}

void frmKustannuspaikat::ShownNameChanged(long id, long /*lNumero*/, const QString& sName) {
    UpdatingList updating(bUpdatingList);
    // The text uses the shown record's number, not lNumero: number 12 and name Myynti give "12
    // Myynti".
    const QString t = QString::number(cur_->Numero()) + u' ' + sName;
    for (int i = 0; i < lstKPt->count(); ++i) {
        QListWidgetItem* item = lstKPt->item(i);
        if (itemId(item) != id) continue;
        // The shown record's line becomes the only selected one, so the list marks what is being
        // typed into.
        lstKPt->setCurrentRow(i, QItemSelectionModel::ClearAndSelect);
        if (item->text() != t) {
            // Rewritten in place; the list stays scrolled where it was.
            const int top = lstKPt->verticalScrollBar()->value();
            item->setText(t);
            lstKPt->verticalScrollBar()->setValue(top);
        }
        return;
    }
    // Not in the list yet (a new cost centre): at the end, not selected.
    auto* item = new QListWidgetItem(t);
    item->setData(Qt::UserRole, qlonglong(id));
    lstKPt->addItem(item);
}

// ---------------------------------------------------------------- commands

void frmKustannuspaikat::Poista() {
    run([this] {
        // Nothing shown, nothing to delete.
        if (cur_->IsEmpty()) return;
        const QString text =
            core::TranslateStr(QStringLiteral("frmKustannuspaikat"),
                               QStringLiteral("Haluatko varmasti poistaa valitun kustannuspaikan?")) +
            QStringLiteral("\r\n\r\n") +
            core::TranslateStr(
                QStringLiteral("frmKustannuspaikat"),
                QStringLiteral("Kustannuspaikalle tehdyt viennit pitää poiston jälkeen kohdistaa uudelle kustannuspaikalle."));
        if (ui::MsgBox(text, 36, core::AppTitle) != ui::Answer::Yes) return;
        sys::cMouseCursor cursor;
        cursor.SetCursor(this, sys::kPointerHourglass);
        // The id is taken before the delete so that its line can be found afterwards.
        const long id = cur_->id();
        deleteShown();
        {
            UpdatingList updating(bUpdatingList);
            core::RemoveListItemByItemData(lstKPt, id);
        }
        // The deleted record is let go and the fields empty; deleteShown has already cut its
        // NameChanged handler, so no line is added back.
        ShowKustannuspaikka(nullptr);
    });
}

}  // namespace accounts
