// The model editor's account list and formula editor, the add-account
// command of the list's pop-up menu, and the two model-check commands.
//
// A row's accounts (mrTilit) and formula (mrKaava) hold at most 255
// characters. A choice that would not fit is refused with a message: a
// longer text would be cut in the middle of a key, which would name
// another account or row.

#include "statement_models/frmnewtulosjatase.h"

#include "accounts/views/frmlisaatili.h"
#include "core/dbc.h"
#include "core/globals.h"
#include "core/nz.h"
#include "core/records/lists.h"
#include "core/ui/helpers.h"
#include "core/ui/translator.h"
#include "platform/ui/dialogs.h"
#include "statement_models/frmtarkistamallit.h"
#include "statement_models/frmtarkistusvirheet.h"
#include "statement_models/mallipuu.h"
#include "statement_models/modelchecks.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <limits>
#include <optional>

namespace statement_models {

using core::NzLong;
using core::NzString;

namespace {

// A second data role carries the account number, which LisaaTili compares to put a new account in
// number order; Qt::UserRole carries the key that row texts store.
constexpr int kNumberRole = Qt::UserRole + 1;
// Compared with the built text's size, so a text of exactly 255 characters is still accepted and
// 256 is refused.
constexpr qsizetype kListWidth = 255;

// The key is -1 for the "[Ei tilejä]" and "[Ei rivejä]" entries that head the two lists.
long itemKey(const QListWidgetItem* item) { return long(item->data(Qt::UserRole).toLongLong()); }

// The item is not yet in a list; the caller hands it to addItem or insertItem.
QListWidgetItem* accountItem(const QString& text, long tlID, long number) {
    auto* item = new QListWidgetItem(text);
    item->setData(Qt::UserRole, QVariant::fromValue<qlonglong>(tlID));
    item->setData(kNumberRole, QVariant::fromValue<qlonglong>(number));
    return item;
}

// The number a piece names; nothing for a piece that is not a number.
std::optional<double> pieceValue(const QString& piece) {
    bool ok = false;
    const double v = piece.trimmed().toDouble(&ok);
    if (!ok) return std::nullopt;
    return v;
}

}  // namespace

// ================================================================ the account list

void frmNewTulosJaTase::FillAccountList() {
    const std::vector<core::ListLine> accounts = core::AccountList(core::AccountOrder::ByNumber);
    // Every method here raises bFillingAccounts_ around its own changes to the list and lowers it
    // at the end.
    bFillingAccounts_ = true;
    lstTilit->clear();
    // The smallest long as its number means no account number sorts before this entry.
    lstTilit->addItem(accountItem(core::TranslateStr(QStringLiteral("frmNewTulosJaTase"), QStringLiteral("[Ei tilejä]")), -1,
                                  std::numeric_limits<long>::min()));
    for (const core::ListLine& account : accounts)
        lstTilit->addItem(accountItem(account.text(), account.id, account.number.value_or(0)));
    bFillingAccounts_ = false;
}

void frmNewTulosJaTase::MarkRowAccounts(const QString& sTilit) {
    lblTilit->clear();
    bFillingAccounts_ = true;
    lstTilit->clearSelection();
    if (sTilit.isEmpty()) {
        // With no accounts, nothing is selected and the first entry becomes current without being
        // selected.
        if (lstTilit->count() > 0) lstTilit->setCurrentRow(0, QItemSelectionModel::NoUpdate);
        bFillingAccounts_ = false;
        return;
    }
    lstTilit->setUpdatesEnabled(false);
    QString listed;
    int firstMarked = 0;
    for (const QString& piece : SplitPieces(sTilit)) {
        const std::optional<double> value = pieceValue(piece);
        // A non-number piece stops the loop, so the accounts listed after it stay unmarked and
        // unlisted.
        if (!value) break;  // the rest of the list is not read
        for (int i = 0; i < lstTilit->count(); ++i) {
            QListWidgetItem* item = lstTilit->item(i);
            // Keys are compared as doubles, so "12" and "12.0" both match the account with key 12.
            if (double(itemKey(item)) != *value) continue;
            item->setSelected(true);
            lstTilit->setCurrentRow(i, QItemSelectionModel::NoUpdate);
            listed += item->text() + u'\n';
            // Index 0 also means "none yet", so a match on the first entry is not told apart;
            // either way the current row ends at 0.
            if (firstMarked == 0) firstMarked = i;
            // Only the first match is taken for each piece; a key named twice is listed twice in
            // lblTilit.
            break;
        }
    }
    lblTilit->setPlainText(listed);
    if (lstTilit->count() > 0) lstTilit->setCurrentRow(firstMarked, QItemSelectionModel::NoUpdate);
    lstTilit->setUpdatesEnabled(true);
    bFillingAccounts_ = false;
}

void frmNewTulosJaTase::ListSelectedAccounts() {
    bFillingAccounts_ = true;
    // Scroll position and current row are kept so that setting the current row again does not move
    // the list under the user.
    const int top = lstTilit->verticalScrollBar()->value();
    const int current = lstTilit->currentRow();
    QString listed;
    for (int i = 0; i < lstTilit->count(); ++i)
        if (lstTilit->item(i)->isSelected()) listed += lstTilit->item(i)->text() + u'\n';
    lblTilit->setPlainText(listed);
    if (lstTilit->count() > 0) {
        lstTilit->setCurrentRow(current, QItemSelectionModel::NoUpdate);
        lstTilit->verticalScrollBar()->setValue(top);
    }
    bFillingAccounts_ = false;
    // The listed choice is then written into the row without a length check; accountsClicked does
    // that check first.
    SaveSelectedAccounts();
}

// Keys of the selected items in list order, each followed by a comma: keys 12 and 40 give
// "12,40,".
QString frmNewTulosJaTase::selectedAccountsText() const {
    QString text;
    for (int i = 0; i < lstTilit->count(); ++i)
        if (lstTilit->item(i)->isSelected()) text += QString::number(itemKey(lstTilit->item(i))) + u',';
    return text;
}

void frmNewTulosJaTase::SaveSelectedAccounts() { curModelRow_->setTilit(selectedAccountsText()); }

// A click in the list: the choice is listed and written into the row, or,
// when it no longer fits, the row's own choice comes back.
void frmNewTulosJaTase::accountsClicked() {
    // On a choice that is too long, the row's stored text is marked again, and
    // ListSelectedAccounts writes that same text back.
    if (selectedAccountsText().size() > kListWidth) {
        MarkRowAccounts(curModelRow_->Tilit());
        ListSelectedAccounts();
        core::BeepIfSoundOn();
        core::ShowInfo(core::TranslateStr(QStringLiteral("frmNewTulosJaTase"),
                                          QStringLiteral("Riville ei mahdu enempää tilejä.")));
        return;
    }
    ListSelectedAccounts();
}

void frmNewTulosJaTase::LisaaTili() {
    auto& dialog = ui::Forms::get<accounts::frmLisaaTili>();
    ui::Forms::show(dialog, true);
    struct {
        bool Cancelled;
        long NewtlID;
        QString NewtlNumero;
        QString NewtlNimi;
    } const added{dialog.Cancelled, dialog.NewtlID, dialog.NewtlNumero, dialog.NewtlNimi};
    ui::Forms::unload(dialog);
    if (added.Cancelled) return;
    // In its place by account number.
    const long number = added.NewtlNumero.trimmed().toLong();
    // With no larger number found, the new account goes last.
    int at = lstTilit->count();
    // Index 0, the no-accounts entry, is skipped: with 1000, 1500 and 2000 at rows 1 to 3, a new
    // 1700 goes in at 3.
    for (int i = 1; i < lstTilit->count(); ++i)
        if (lstTilit->item(i)->data(kNumberRole).toLongLong() > number) {
            at = i;
            break;
        }
    bFillingAccounts_ = true;
    lstTilit->insertItem(at, accountItem(added.NewtlNumero + u' ' + added.NewtlNimi, added.NewtlID, number));
    lstTilit->item(at)->setSelected(true);
    lstTilit->setCurrentRow(at, QItemSelectionModel::NoUpdate);
    bFillingAccounts_ = false;
    // With a row shown, the click path checks the length, then lists the choice and saves it into
    // the row.
    if (!curModelRow_->IsEmpty()) accountsClicked();
}

// ================================================================ the formula

void frmNewTulosJaTase::FillFormulaRowList(long maID, int Tyyppi) {
    dao::Database db = core::DBCon().AvaaDB();
    lstSummaRivit->setUpdatesEnabled(false);
    lstSummaRivit->clear();
    // Giving the list as parent adds the item to it.
    auto add = [this](const QString& text, long data) {
        auto* item = new QListWidgetItem(text, lstSummaRivit);
        item->setData(Qt::UserRole, QVariant::fromValue<qlonglong>(data));
    };
    add(core::TranslateStr(QStringLiteral("frmNewTulosJaTase"), QStringLiteral("[Ei rivejä]")), -1);
    // Profit entries carry the negated model id, so a key below zero names a model's profit and a
    // key above zero names a row.
    if (Tyyppi == kTase) {
        // The profit of every income model that has a profit row.
        for (const ProfitRow& profit : ProfitRows(db))
            add(profit.modelName + QStringLiteral(" : ") +
                    core::TranslateStr(QStringLiteral("frmNewTulosJaTase"), QStringLiteral("[Voitto / Tappio]")),
                -profit.maID);
    }
    for (const ModelRowEntry& row : RowsByText(db, maID)) add(row.text, row.id);
    lstSummaRivit->setUpdatesEnabled(true);
}

// Each term is a sign followed by a key: "+12" shows row 12's text, and "+-3" reads -3 and shows
// model 3's profit.
void frmNewTulosJaTase::ShowFormula(const QString& sKaava) {
    lblKaava->clear();
    const QStringList terms = SplitPieces(sKaava);
    if (terms.isEmpty()) return;
    dao::Database db = core::DBCon().AvaaDB();
    QString shown;
    for (const QString& term : terms) {
        const long number = term.mid(1).trimmed().toLong();
        // A key of 0 or text that does not parse shows nothing, as does a profit of a model
        // ModelName does not find.
        if (number > 0) {
            shown += term.left(1) + u'[' + GetRivinTeksti(db, number) + u']';
        } else if (number < 0) {
            if (const std::optional<QString> model = ModelName(db, -number))
                shown += term.left(1) + u'[' + *model + QStringLiteral(" : ") +
                         core::TranslateStr(QStringLiteral("frmNewTulosJaTase"), QStringLiteral("Voitto/Tappio")) + u']';
        }
    }
    lblKaava->setPlainText(shown);
}

void frmNewTulosJaTase::addFormulaTerm(const QChar& sign) {
    if (QListWidgetItem* item = lstSummaRivit->currentItem()) {
        // The formula "+12," with '-' and key -3 becomes "+12,--3,".
        const QString formula = curModelRow_->Kaava() + sign + QString::number(itemKey(item)) + u',';
        // The length is checked before the formula check, which reads the database.
        if (formula.size() > kListWidth) {
            core::BeepIfSoundOn();
            core::ShowInfo(core::TranslateStr(QStringLiteral("frmNewTulosJaTase"),
                                              QStringLiteral("Kaavaan ei mahdu enempää rivejä.")));
        } else if (formulasAllow([&](KaavatMuutoksenJalkeen& k) {
                       k.kaava(curModelRow_->id(), curModelRow_->MalliId(), formula);
                   })) {
            // Judged as in use: a formula is built to be used.
            curModelRow_->setKaava(formula);
        }
    }
    // The label is drawn again even when the term was refused, so it matches the row's stored
    // formula.
    ShowFormula(curModelRow_->Kaava());
}

void frmNewTulosJaTase::useEquationClicked() {
    // The box's new state is read before it is set back to the row's flag.
    const bool on = chkUseEquation->isChecked();
    // Until the formula is found computable the box shows the row's flag.
    chkUseEquation->setChecked(curModelRow_->IsEquation());
    // Only turning the flag on is checked; turning it off is always taken.
    if (on && !formulasAllow([&](KaavatMuutoksenJalkeen& k) {
            k.kaava(curModelRow_->id(), curModelRow_->MalliId(), curModelRow_->Kaava());
        }))
        return;
    curModelRow_->setIsEquation(on);
    chkUseEquation->setChecked(on);
}

// The change is applied to a KaavatMuutoksenJalkeen built on the open database, and estavatRivit
// returns the rows whose formulas could not be computed after it; empty text means the change may
// be made.
bool frmNewTulosJaTase::formulasAllow(const std::function<void(KaavatMuutoksenJalkeen&)>& change) {
    dao::Database db = core::DBCon().AvaaDB();
    KaavatMuutoksenJalkeen after(db);
    change(after);
    // The returned text is shown after the message as it is.
    const QString rows = after.estavatRivit();
    if (rows.isEmpty()) return true;
    core::BeepIfSoundOn();
    core::ShowInfo(core::TranslateStr(QStringLiteral("frmNewTulosJaTase"),
                                      QStringLiteral("Muutosta ei tehty: sen jälkeen ohjelma ei voisi laskea näiden "
                                                     "rivien kaavoista lukuja:")) +
                   QStringLiteral("\n\n") + rows);
    return false;
}

// Adds the current formula-list entry with a plus sign.
void frmNewTulosJaTase::Plussaa() { addFormulaTerm(u'+'); }
// Adds the current formula-list entry with a minus sign.
void frmNewTulosJaTase::Miinusta() { addFormulaTerm(u'-'); }

// Clearing is not checked with formulasAllow.
void frmNewTulosJaTase::TyhjennaKaava() {
    curModelRow_->setKaava(QString());
    ShowFormula(QString());
}

// ================================================================ model checks

void frmNewTulosJaTase::TarkistaTilikartta() {
    // The checks read the book: what is on screen is written first.
    Tallenna();
    auto& chooser = ui::Forms::get<frmTarkistaMallit>();
    ui::Forms::show(chooser, true);
    // Both ids are read before unload releases the chooser.
    const long tulos = chooser.TulosMaID;
    const long tase = chooser.TaseMaID;
    ui::Forms::unload(chooser);
    // With no model chosen on either side there is nothing to check.
    if (tulos == 0 && tase == 0) return;

    const MalliVirheet findings = TarkistaMallit(tulos, tase);
    // Each finding gets its own message box, showing its text and then its place in the hierarchy.
    for (const cMalliVirhe& f : findings)
        ui::Dialogs().messageBox(f.VirheTeksti + QStringLiteral("\r\n\r\n") +
                                     core::TranslateStr(QStringLiteral("frmNewTulosJaTase"), QStringLiteral("Kohdassa:")) +
                                     QStringLiteral("\r\n") + f.HierarkiaTeksti,
                                 core::AppTitle, ui::Buttons::OK, ui::Icon::None);
    // The closing message tells whether any finding was shown.
    if (findings.empty())
        core::ShowInfo(core::TranslateStr(QStringLiteral("frmNewTulosJaTase"), QStringLiteral("Tarkistus suoritettu virheettömästi.")));
    else
        core::ShowInfo(core::TranslateStr(QStringLiteral("frmNewTulosJaTase"), QStringLiteral("Tarkistus suoritettu.")));
}

// Opens the error window without a modal wait.
void frmNewTulosJaTase::AvaaTarkistusikkuna() { ui::Forms::show<frmTarkistusVirheet>(); }

}  // namespace statement_models
