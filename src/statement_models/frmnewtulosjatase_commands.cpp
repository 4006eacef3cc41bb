// The model editor's commands: new, save, delete, undo, browse, close, the
// two order moves, the profit-model box, the report commands and dragging
// rows in the tree.

#include "statement_models/frmnewtulosjatase.h"

#include "core/dbc.h"
#include "core/ui/helpers.h"
#include "core/ui/translator.h"
#include "platform/dao/error.h"
#include "platform/sys/mousecursor.h"
#include "statement_models/mallipuu.h"

#include <QComboBox>
#include <QLineEdit>
#include <vector>

namespace statement_models {

namespace {

struct ReportHooks {
    frmNewTulosJaTase::ReportCommand print;
    frmNewTulosJaTase::ReportCommand budget;
    frmNewTulosJaTase::ReportCommand accounts;
};

ReportHooks& reportHooks() {
    static ReportHooks hooks;
    return hooks;
}

}  // namespace

void frmNewTulosJaTase::SetPrintCommand(ReportCommand command) { reportHooks().print = std::move(command); }
void frmNewTulosJaTase::SetBudgetComparisonCommand(ReportCommand command) { reportHooks().budget = std::move(command); }
void frmNewTulosJaTase::SetAccountListCommand(ReportCommand command) { reportHooks().accounts = std::move(command); }

void frmNewTulosJaTase::runReport(const ReportCommand& command) {
    if (command) {
        command(*this);
        return;
    }
    core::ShowInfo(core::TranslateStr(QStringLiteral("frmNewTulosJaTase"),
                                      QStringLiteral("Tämä toiminto ei ole käytettävissä tässä ohjelman versiossa.")));
}

void frmNewTulosJaTase::Tulosta() { runReport(reportHooks().print); }
void frmNewTulosJaTase::Budjettivertailu() { runReport(reportHooks().budget); }
void frmNewTulosJaTase::TulostaTilikartta() { runReport(reportHooks().accounts); }

// ================================================================ new

void frmNewTulosJaTase::Uusi() {
    ensureSelectionShown();
    QTreeWidgetItem* node = tvMalli->currentItem();
    if (!node) return;
    const NodeKind kind = kindOf(node);
    if (kind == NodeKind::None) return;
    // A row or model that could not be read takes no new rows.
    if ((kind == NodeKind::Row && curModelRow_->IsEmpty()) || (kind == NodeKind::Model && curModel_->IsEmpty())) return;
    // A row below a row at the deepest level would stand deeper than a
    // model takes.
    if (kind == NodeKind::Row && rowDepth(node) >= kSuurinSyvyys) {
        tellTooDeep();
        return;
    }

    // What was typed is stored first, as choosing another node stores it:
    // the new rows are then the only work of the command.
    if (!StorePendingEdits()) return;
    sys::cMouseCursor cursor;
    cursor.SetCursor(this, sys::kPointerHourglass);

    const QString form = QStringLiteral("frmNewTulosJaTase");
    std::unique_ptr<cMalli> model;  // a new model, with the rows it starts with
    std::vector<std::unique_ptr<cMalliRivi>> rows;
    bool afterSiblings = false;
    auto balanceSides = [&](const cMalli& m) {
        // A balance model starts with its two sides.
        rows.push_back(m.NewModelRow(core::TranslateStr(form, QStringLiteral("Vastaavaa")), 0, QStringLiteral("D")));
        rows.push_back(m.NewModelRow(core::TranslateStr(form, QStringLiteral("Vastattavaa")), 1, QStringLiteral("K")));
    };
    if (node == rootTulos_ || node == rootTase_) {
        model = NewModel(node == rootTase_ ? kTase : kTuloslaskelma);
        if (node == rootTase_) balanceSides(*model);
    } else if (kind == NodeKind::Row) {
        rows.push_back(curModelRow_->NewChildRow(core::TranslateStr(form, QStringLiteral("Uusi rivi")), 0, QString()));
        afterSiblings = true;
    } else if (node->parent() == rootTase_) {
        balanceSides(*curModel_);
    } else {
        rows.push_back(curModel_->NewModelRow(core::TranslateStr(form, QStringLiteral("Uusi rivi")), 0, QStringLiteral("K")));
        afterSiblings = true;
    }

    // The nodes stand in the tree while the work is stored, keyed once it is.
    node->setExpanded(true);
    QTreeWidgetItem* first = addNode(node, QString(), QString());
    first->setExpanded(true);
    tvMalli->setCurrentItem(first);
    QTreeWidgetItem* rowParent = model ? first : node;
    std::vector<QTreeWidgetItem*> rowNodes;
    for (size_t i = 0; i < rows.size(); ++i) {
        QTreeWidgetItem* n = i == 0 && !model ? first : addNode(rowParent, QString(), QString());
        n->setExpanded(true);
        rowNodes.push_back(n);
    }
    std::vector<cMalliRivi*> newRows;
    for (const auto& row : rows) newRows.push_back(row.get());
    QString diskError;
    try {
        if (!stored([&] { StoreNew(model.get(), newRows, afterSiblings); }, diskError)) return;
    } catch (...) {
        // Nodes that got no row leave the tree again.
        for (int i = node->childCount() - 1; i >= 0; --i)
            if (KeyOf(node->child(i)).isEmpty()) removeNode(node->child(i));
        tvMalli->setCurrentItem(node);
        throw;
    }
    if (model) {
        first->setData(0, Qt::UserRole, QStringLiteral("ma") + QString::number(model->id()));
        first->setText(0, model->Nimi());
    }
    for (size_t i = 0; i < rows.size(); ++i) {
        rowNodes[i]->setData(0, Qt::UserRole, QStringLiteral("mr") + QString::number(rows[i]->id()));
        rowNodes[i]->setText(0, rows[i]->Teksti());
    }
    // The first new row is chosen (a new model's first side), or the model.
    tvMalli->setFocus();
    tvMalli->setCurrentItem(rowNodes.empty() ? first : rowNodes.front());
    tvMalli_Click();
    if (node == rootTulos_ || node == rootTase_)
        tMallinNimi->setFocus();
    else
        tOtsake->setFocus();
    if (!diskError.isEmpty()) core::ShowInfo(diskError);
}

// A command's write: true when its work is in the book. The disk failing
// after the commit (StoredDespiteDiskError) is the work stored: its text is
// kept in diskError, to be told once the window shows the work. A commit
// whose outcome is not known: nothing the window holds is written again, it
// reads the book again and tells the user; false. Any other failure goes on
// to the caller.
bool frmNewTulosJaTase::stored(const std::function<void()>& work, QString& diskError) {
    try {
        work();
        return true;
    } catch (const dao::DaoError& e) {
        if (e.number() == dao::err::StoredDespiteDiskError) {
            diskError = e.description();
            return true;
        }
        if (e.number() != dao::err::CommitOutcomeUnknown) throw;
        const QString told = e.description();
        curModel_->setIsEmpty(true);
        curModelRow_->setIsEmpty(true);
        ReadBookAgain();
        core::ShowInfo(told);
        return false;
    }
}

// ================================================================ delete

void frmNewTulosJaTase::Poista() {
    QTreeWidgetItem* node = tvMalli->currentItem();
    if (!node) {
        core::ShowInfo(core::TranslateStr(QStringLiteral("frmNewTulosJaTase"), QStringLiteral("Valitse poistettava rivi luettelosta!")));
        return;
    }
    const NodeKind kind = kindOf(node);
    if (kind != NodeKind::Row && kind != NodeKind::Model) {
        core::ShowInfo(core::TranslateStr(QStringLiteral("frmNewTulosJaTase"),
                                          QStringLiteral("Valitse poistettavaksi malli tai mallin rivi!")));
        return;
    }
    // The question is about what is on screen: the chosen node is shown first.
    ensureSelectionShown();
    const QString question =
        kind == NodeKind::Row
            ? core::TranslateStr(QStringLiteral("frmNewTulosJaTase"), QStringLiteral("Poistetaanko näytössä oleva rivi?"))
            : core::TranslateStr(QStringLiteral("frmNewTulosJaTase"), QStringLiteral("Poistetaanko näytössä oleva malli?"));
    if (core::AskYesNo(question) != ui::Answer::Yes) return;
    // No formula left naming what goes.
    if (!formulasAllow([&](KaavatMuutoksenJalkeen& k) {
            if (kind == NodeKind::Row)
                k.poistaRivit(curModelRow_->id());
            else
                k.poistaMalli(curModel_->id());
        }))
        return;

    auto blankRow = [this] {
        auto row = std::make_unique<cMalliRivi>();
        row->setIsEmpty(true);
        ShowModelRow(std::move(row));
    };
    // A model goes with its rows in one transaction: the row shown, when of
    // that model, goes with them and is let go unwritten.
    const bool rowOfModel =
        kind == NodeKind::Model && !curModelRow_->IsEmpty() && curModelRow_->MalliId() == curModel_->id();
    QString diskError;
    const bool deleted = stored(
        [&] {
            if (kind == NodeKind::Row)
                curModelRow_->Delete();
            else
                curModel_->Delete();
        },
        diskError);
    if (rowOfModel) curModelRow_->setIsEmpty(true);
    if (!deleted) return;
    if (kind == NodeKind::Row || rowOfModel) blankRow();
    if (kind == NodeKind::Model) {
        auto model = std::make_unique<cMalli>();
        model->setIsEmpty(true);
        ShowModel(std::move(model));
    }
    QTreeWidgetItem* parent = node->parent();
    removeNode(node);
    tvMalli->setFocus();
    tvMalli->setCurrentItem(parent);
    tvMalli_Click();
    if (!diskError.isEmpty()) core::ShowInfo(diskError);
}

// ================================================================ save, undo, browse, close

bool frmNewTulosJaTase::Tallenna() {
    sys::cMouseCursor cursor;
    cursor.SetCursor(this, sys::kPointerHourglass);
    if (!cmbTuloslaskelma->isHidden()) TuloslaskelmaLostFocus();
    return StorePendingEdits();
}

void frmNewTulosJaTase::Peru() {
    sys::cMouseCursor cursor;
    cursor.SetCursor(this, sys::kPointerHourglass);
    curModelRow_->Undo();
    curModel_->Undo();
    DisplayModel();
    DisplayModelRow();
}

void frmNewTulosJaTase::Selaa() {
    FillModelTree();
    tvMalli->setFocus();
    // Down and back up: the first node is chosen and shown.
    if (QTreeWidgetItem* top = tvMalli->topLevelItem(0)) {
        tvMalli->setCurrentItem(top);
        if (QTreeWidgetItem* below = tvMalli->itemBelow(top)) {
            tvMalli->setCurrentItem(below);
            tvMalli_Click();
        }
        tvMalli->setCurrentItem(top);
        tvMalli_Click();
    }
}

void frmNewTulosJaTase::AvaaKaikki() {
    tvMalli->hide();
    try {
        Selaa();
        tvMalli->expandAll();
    } catch (...) {
        // The tree is shown again, and the failure goes on to the window's
        // runner.
        tvMalli->show();
        throw;
    }
    tvMalli->show();
    tvMalli->setFocus();
}

void frmNewTulosJaTase::Sulje() { ui::Forms::unload(*this); }

// ================================================================ profit model

void frmNewTulosJaTase::TuloslaskelmaLostFocus() {
    QComboBox* c = cmbTuloslaskelma;
    const int index = c->currentIndex();
    const QString typed = c->currentText();
    if (index >= 0 && c->itemText(index) == typed) {
        curModel_->setTulosMaID(long(c->itemData(index).toLongLong()));
        return;
    }
    // Typed text: the first model whose name begins with it.
    for (int i = 0; i < c->count(); ++i) {
        c->setCurrentIndex(i);
        if (c->itemText(i).startsWith(typed, Qt::CaseInsensitive)) {
            curModel_->setTulosMaID(long(c->itemData(i).toLongLong()));
            return;
        }
    }
    // None: the box shows the model's choice again.
    core::SelectComboByItemData(c, curModel_->TulosMaID());
    core::BeepIfSoundOn();
    core::ShowInfo(core::TranslateStr(QStringLiteral("frmNewTulosJaTase"),
                                      QStringLiteral("Valitse tuloslaskelmamalli, jolta tilikauden voitto kirjataan.")));
}

// ================================================================ order moves

void frmNewTulosJaTase::LowerGroupOrder() { moveOrder(true); }

void frmNewTulosJaTase::HigherGroupOrder() { moveOrder(false); }

void frmNewTulosJaTase::moveOrder(bool up) {
    if (curModelRow_->IsEmpty() || curModelRow_->id() == 0) return;
    bool moved = false;
    QString diskError;
    if (!stored([&] { moved = up ? curModelRow_->MoveRowUp() : curModelRow_->MoveRowDown(); }, diskError)) return;
    // A move stored though the disk failed after it is a move made.
    if (!moved && diskError.isEmpty()) core::BeepIfSoundOn();
    reloadSiblings();
    if (!diskError.isEmpty()) core::ShowInfo(diskError);
}

// The children of the moved row's parent node, read again in their order;
// the node chosen before is chosen again.
void frmNewTulosJaTase::reloadSiblings() {
    const QString selectedKey = KeyOf(tvMalli->currentItem());
    QTreeWidgetItem* moved = NodeByKey(QStringLiteral("mr") + QString::number(curModelRow_->id()));
    QTreeWidgetItem* p = moved ? moved->parent() : nullptr;
    const NodeKind kind = kindOf(p);
    if (kind != NodeKind::Row && kind != NodeKind::Model) return;
    while (p->childCount() > 0) removeNode(p->child(0));
    dao::Database db = core::DBCon().AvaaDB();
    if (kind == NodeKind::Row) {
        if (HasChildRows(db, idOf(p))) AddChildRows(db, p);
    } else {
        addTopRows(db, p);
    }
    if (QTreeWidgetItem* again = NodeByKey(selectedKey)) tvMalli->setCurrentItem(again);
}

// ================================================================ dragging

void frmNewTulosJaTase::tvMalli_OLEStartDrag() {
    dragKey_.clear();
    QTreeWidgetItem* node = tvMalli->currentItem();
    switch (kindOf(node)) {
    case NodeKind::Root:
        core::ShowInfo(core::TranslateStr(QStringLiteral("frmNewTulosJaTase"), QStringLiteral("Et voi siirtää pääryhmiä!")));
        break;
    case NodeKind::Model:
        core::ShowInfo(core::TranslateStr(QStringLiteral("frmNewTulosJaTase"), QStringLiteral("Et voi siirtää kokonaista mallia!")));
        break;
    case NodeKind::Row: dragKey_ = KeyOf(node); break;
    case NodeKind::None: break;
    }
}

void frmNewTulosJaTase::tvMalli_OLEDragOver(const QPoint& pos) {
    if (dragKey_.isEmpty()) return;
    QTreeWidgetItem* node = tvMalli->itemAt(pos);
    const NodeKind kind = kindOf(node);
    if (kind == NodeKind::Model || kind == NodeKind::Row) tvMalli->setDropHighlight(node);
}

void frmNewTulosJaTase::tvMalli_OLEDragDrop() {
    QTreeWidgetItem* target = tvMalli->DropHighlight();
    QTreeWidgetItem* dragged = DragNode();
    if (!target || !dragged) return;
    // Never onto the row itself or below it: no row may become its own ancestor.
    for (QTreeWidgetItem* p = target; p; p = p->parent())
        if (p == dragged) return;

    const QString key = KeyOf(dragged);
    const QString text = dragged->text(0);
    const bool ontoRow = kindOf(target) == NodeKind::Row;
    // The moved rows may not come to stand deeper than a model takes.
    if (rowDepth(target) + rowHeight(dragged) > kSuurinSyvyys) {
        tellTooDeep();
        return;
    }
    const long targetId = idOf(target);

    // What was typed is stored first: the row shown, let go after the move,
    // then has nothing to write over it.
    if (!StorePendingEdits()) return;
    auto row = std::make_unique<cMalliRivi>();
    if (!row->Read(idOf(dragged))) return;
    const long fromModel = row->MalliId();
    if (ontoRow) {
        cMalliRivi targetRow;
        if (!targetRow.Read(targetId)) return;
        row->setMalliId(targetRow.MalliId());
        row->setBelongsToGroup(targetRow.id());
        row->setSaldoPuoli(targetRow.SaldoPuoli());
    } else {
        row->setMalliId(targetId);
        row->setBelongsToGroup(0);
    }
    // Into another model: no formula left naming a row of the other one.
    if (row->MalliId() != fromModel &&
        !formulasAllow([&](KaavatMuutoksenJalkeen& k) { k.siirraRivit(row->id(), row->MalliId()); })) {
        row->setIsEmpty(true);
        return;
    }

    QString diskError;
    try {
        // The rows below it take its side, and its model with it.
        if (!stored([&] { row->SaveWithRowsBelow(); }, diskError)) return;
        removeNode(dragged);
        lastNode_ = addNode(target, key, text);
        lastNode_->setExpanded(true);
        dao::Database db = core::DBCon().AvaaDB();
        if (HasChildRows(db, row->id())) AddChildRows(db, lastNode_);
    } catch (...) {
        // The moved row is let go unwritten, and the tree shows the book as
        // it is.
        row->setIsEmpty(true);
        FillModelTree();
        throw;
    }
    // The moved row is chosen and shown as it now stands.
    tvMalli->setCurrentItem(NodeByKey(key));
    tvMalli_Click();
    if (!diskError.isEmpty()) core::ShowInfo(diskError);
}

void frmNewTulosJaTase::tvMalli_OLECompleteDrag() {
    tvMalli->setDropHighlight(nullptr);
    dragKey_.clear();
    // A drag chooses its node without showing it; what is chosen is shown.
    ensureSelectionShown();
}

}  // namespace statement_models
