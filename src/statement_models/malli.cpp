/*
 * Stores statement models (table ma) and their rows (table mr) through RecordState. Read, Save and
 * Delete map the record's values to columns. The two helpers keepingState and deleting decide, by
 * the error number, what a failed transaction leaves in the object: restored, stored, reset or a
 * placeholder. Free functions list the rows of a model or of a parent as ModelRowEntry values.
 * rowsBelow walks the parent links, and both deleting a row and SaveWithRowsBelow rely on its
 * deepest-first order. Row moves and saves under a new parent run their queries and the row's Save
 * inside one transaction.
 */
#include "statement_models/malli.h"

#include "core/nz.h"

#include <QSet>

namespace statement_models {

using core::NzBoolean;
using core::NzLong;
using core::NzString;
using core::detail::BookTie;

namespace {

// Wraps a key as a query parameter.
dao::Variant V(long v) { return dao::Variant(v); }

// The two commit errors are told apart only by their numbers.
bool storedDespiteDisk(const dao::DaoError& e) { return e.number() == dao::err::StoredDespiteDiskError; }
bool outcomeUnknown(const dao::DaoError& e) { return e.number() == dao::err::CommitOutcomeUnknown; }

// Runs work, which writes the record's row (and others) in one transaction;
// a failure leaves the record as it was before (its pending changes still
// pending), the disk failing after the commit leaves it stored, and a
// commit whose outcome is not known a placeholder: nothing of it may be
// written again before the book is read. The error goes on.
template <class State, class Work>
void keepingState(State& r, const Work& work) {
    // A full copy of the state, values and flags, taken before the work; restoring it undoes every
    // change the work made to the object.
    const State before = r;
    try {
        work();
    } catch (const dao::DaoError& e) {
        // The book holds the work, so the object keeps its post-work state instead of the copy.
        if (storedDespiteDisk(e)) throw;
        r = before;
        // After the restore the object is also made a placeholder, so it is not written again.
        if (outcomeUnknown(e)) r.f.isEmpty = true;
        throw;
    } catch (...) {
        // Nothing of the work is in the book; the record is as it was.
        r = before;
        throw;
    }
}

// Runs a delete of the record's rows: the disk failing after the commit
// leaves the record as after a delete, a commit whose outcome is not known
// a placeholder. The error goes on.
template <class State, class Del>
void deleting(State& r, const Del& del) {
    // No copy is taken here. Errors other than the two commit errors leave r as del left it, and
    // exceptions that are not DaoError are not caught.
    try {
        del();
    } catch (const dao::DaoError& e) {
        if (storedDespiteDisk(e)) r.resetAsCreated();
        if (outcomeUnknown(e)) r.f.isEmpty = true;
        throw;
    }
}

}  // namespace

// The book is untouched only when each of the two is a placeholder or clean. A clean model with a
// dirty row still opens the transaction, and Save(false) on the clean model writes nothing.
void StoreEdits(cMalli& model, cMalliRivi& row) {
    // Nothing to write: the book is not touched.
    if ((model.IsEmpty() || !model.isDirty()) && (row.IsEmpty() || !row.isDirty())) return;
    dao::Database db = BookTie::open();
    // The model's guard is outside and the row's inside. Because the inner guard rethrows, one
    // failure restores both objects.
    keepingState(model.r_, [&] {
        keepingState(row.r_, [&] {
            dao::InTransaction(db, [&] {
                row.Save(false);
                model.Save(false);
            });
        });
    });
}

void StoreNew(cMalli* newModel, const std::vector<cMalliRivi*>& rows, bool afterSiblings) {
    // Marks every given record a placeholder, so none of them is saved when let go.
    auto drop = [&] {
        if (newModel) newModel->setIsEmpty(true);
        for (cMalliRivi* row : rows) row->setIsEmpty(true);
    };
    // A model that is a placeholder takes no rows.
    if (newModel && newModel->IsEmpty()) {
        drop();
        return;
    }
    try {
        dao::Database db = BookTie::open();
        dao::InTransaction(db, [&] {
            if (newModel) newModel->Save(true);
            for (cMalliRivi* row : rows) {
                // The model's key is set by its Save(true) just above, inside the same
                // transaction. Without a model, each row keeps the MalliId it already has.
                if (newModel) row->setMalliId(newModel->id());
                if (afterSiblings) row->SetDefaultGroupOrder();
                row->Save(true);
            }
        });
    } catch (const dao::DaoError& e) {
        // After StoredDespiteDiskError the records keep their new keys, because the book holds
        // them.
        if (!storedDespiteDisk(e)) drop();
        throw;
    } catch (...) {
        // Nothing of it is in the book: the records are dropped unwritten.
        drop();
        throw;
    }
}

// Only one trailing empty piece is dropped, and inner empty pieces stay. " 12,15, " gives
// ["12","15"], "12,,15" gives ["12","","15"], "12,," gives ["12",""], and "," gives [""].
QStringList SplitPieces(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return {};
    QStringList pieces = t.split(QLatin1Char(','));
    if (pieces.size() > 1 && pieces.last().isEmpty()) pieces.removeLast();
    return pieces;
}

QString GetRivinTeksti(dao::Database& db, long mrID) {
    dao::Recordset rs =
        db.OpenRecordset(QStringLiteral("SELECT mrTeksti FROM mr WHERE mrID = ?"), dao::RecordsetType::Snapshot, {V(mrID)});
    // Both a missing row and a Null text give an empty string.
    const QString text = rs.isEOF() ? QString() : NzString(rs.value(QStringLiteral("mrTeksti")), QString());
    rs.Close();
    return text;
}

namespace {

// The rows a query of mrID and mrTeksti returns, in its order.
QList<ModelRowEntry> rowEntries(dao::Database& db, const QString& sql, const dao::Params& params) {
    // A Null mrID becomes 0 and a Null text becomes empty.
    QList<ModelRowEntry> rows;
    dao::Recordset rs = db.OpenRecordset(sql, dao::RecordsetType::Snapshot, params);
    for (; !rs.isEOF(); rs.MoveNext())
        rows << ModelRowEntry{NzLong(rs.value(QStringLiteral("mrID")), 0),
                              NzString(rs.value(QStringLiteral("mrTeksti")), QString())};
    rs.Close();
    return rows;
}

// The keys of the rows a query of mrID returns, in its order.
QList<long> rowKeys(dao::Database& db, const QString& sql, const dao::Params& params) {
    QList<long> keys;
    dao::Recordset rs = db.OpenRecordset(sql, dao::RecordsetType::Snapshot, params);
    for (; !rs.isEOF(); rs.MoveNext()) keys << NzLong(rs.value(QStringLiteral("mrID")), 0);
    rs.Close();
    return keys;
}

// Every row below the row k, depth first, each after the rows below it. A
// parent chain that returns to itself (a damaged model) is followed only once.
QList<long> rowsBelow(dao::Database& db, long k) {
    // Seeding seen with k stops a chain that leads back to the start row. For 1→2→3, rowsBelow(1)
    // recurses into 2, then into 3, then appends 3 and then 2, giving [3,2].
    QSet<long> seen{k};
    QList<long> below;
    // A std::function lets the lambda call itself. Each visited row costs one query.
    std::function<void(long)> collect = [&](long parent) {
        // Children are matched by parent key only, whatever model they name.
        for (long child : rowKeys(db, QStringLiteral("SELECT mrID FROM mr WHERE mrBelongsToGroup = ?"), {V(parent)})) {
            if (seen.contains(child)) continue;
            seen.insert(child);
            collect(child);
            below << child;
        }
    };
    collect(k);
    return below;
}

}  // namespace

// Top rows are the ones with parent 0. Ties in order are settled by key.
QList<ModelRowEntry> TopRows(dao::Database& db, long maID) {
    return rowEntries(db,
                      QStringLiteral("SELECT mrID, mrTeksti FROM mr WHERE mrmaID = ? AND mrBelongsToGroup = 0 "
                                     "ORDER BY mrGroupOrder, mrID"),
                      {V(maID)});
}

QList<ModelRowEntry> ChildRows(dao::Database& db, long mrID) {
    return rowEntries(db, QStringLiteral("SELECT mrID, mrTeksti FROM mr WHERE mrBelongsToGroup = ? ORDER BY mrGroupOrder, mrID"),
                      {V(mrID)});
}

// Only whether a first record exists is tested.
bool HasChildRows(dao::Database& db, long mrID) {
    dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT mrID FROM mr WHERE mrBelongsToGroup = ?"),
                                         dao::RecordsetType::Snapshot, {V(mrID)});
    const bool any = !rs.isEOF();
    rs.Close();
    return any;
}

QList<ModelRowEntry> RowsByText(dao::Database& db, long maID) {
    return rowEntries(db, QStringLiteral("SELECT mrID, mrTeksti FROM mr WHERE mrmaID = ? ORDER BY mrTeksti, mrID"), {V(maID)});
}

long ModelRowCount(dao::Database& db, long maID) {
    // A Null count becomes 0.
    return NzLong(core::detail::aggregate(db, QStringLiteral("SELECT COUNT(mrID) FROM mr WHERE mrmaID = ?"), {V(maID)}), 0);
}

// The join gives one entry per profit row, so a model with two profit rows appears twice.
QList<ProfitRow> ProfitRows(dao::Database& db) {
    QList<ProfitRow> rows;
    dao::Recordset rs = db.OpenRecordset(
        QStringLiteral("SELECT maID, maNimi FROM ma, mr WHERE mrmaID = maID AND mrIsVoitto = True ORDER BY mrID"),
        dao::RecordsetType::Snapshot);
    for (; !rs.isEOF(); rs.MoveNext())
        rows << ProfitRow{NzLong(rs.value(QStringLiteral("maID")), 0),
                          NzString(rs.value(QStringLiteral("maNimi")), QString())};
    rs.Close();
    return rows;
}

std::optional<QString> ModelName(dao::Database& db, long maID) {
    dao::Recordset rs =
        db.OpenRecordset(QStringLiteral("SELECT maNimi FROM ma WHERE maID = ?"), dao::RecordsetType::Snapshot, {V(maID)});
    std::optional<QString> name;
    if (!rs.isEOF()) name = NzString(rs.value(QStringLiteral("maNimi")), QString());
    rs.Close();
    return name;
}

// ================================================================ cMalli

namespace {

// The table and key column pairs that readOrReset and save use for each record type.
const core::detail::RowTable kMa{"ma", "maID"};
const core::detail::RowTable kMr{"mr", "mrID"};

}  // namespace

cMalli::cMalli() = default;

// Pending changes are saved when the object is destroyed, unless Release already did so.
cMalli::~cMalli() { r_.saveOnDestruction([this] { return describe(); }, [this] { Save(false); }); }

QString cMalli::describe() const { return QStringLiteral("Malli %1 (maID %2)").arg(r_.v.Nimi).arg(r_.id); }

void cMalli::setNimi(const QString& v) {
    r_.setText(r_.v.Nimi, v, 50);
    // The test uses the argument, so an empty name is stored as one blank. NameChanged then
    // receives " ".
    if (v.isEmpty()) r_.v.Nimi = QStringLiteral(" ");
    // Raised on every call, even when the name did not change.
    if (NameChanged) NameChanged(id(), r_.v.Nimi, r_.v.Tyyppi);
}

bool cMalli::Read(long id) {
    return r_.readOrReset(kMa, id, [this](const dao::Recordset& rs) {
        r_.v.Nimi = NzString(rs.value(QStringLiteral("maNimi")), QString());
        // A model without a type is none of the two kinds.
        r_.v.Tyyppi = int(NzLong(rs.value(QStringLiteral("maTyyppi")), 0));
        r_.v.Suojattu = NzBoolean(rs.value(QStringLiteral("maSuojattu")), false);
        r_.v.TulosMaID = NzLong(rs.value(QStringLiteral("maTulosMaID")), 0);
    });
}

bool cMalli::Save(bool Force) {
    return r_.save(Force, kMa, [this] { return describe(); }, [this](dao::Recordset& rs) {
        rs.setValue(QStringLiteral("maNimi"), dao::Variant(r_.v.Nimi));
        rs.setValue(QStringLiteral("maTyyppi"), dao::Variant(long(r_.v.Tyyppi)));
        rs.setValue(QStringLiteral("maSuojattu"), dao::Variant(r_.v.Suojattu));
        rs.setValue(QStringLiteral("maTulosMaID"), dao::Variant(r_.v.TulosMaID));
    });
}

void cMalli::Delete() {
    // Rows are removed by their model key alone, in the same transaction as the model.
    deleting(r_, [this] {
        r_.removeWith([this] { return describe(); }, [this](dao::Database& db) {
            dao::InTransaction(db, [&] {
                db.Execute(QStringLiteral("DELETE FROM ma WHERE maID = ?"), {V(r_.id)});
                db.Execute(QStringLiteral("DELETE FROM mr WHERE mrmaID = ?"), {V(r_.id)});
            });
        });
    });
}

std::unique_ptr<cMalliRivi> cMalli::NewModelRow(const QString& sTeksti, long lGroupOrder,
                                                const QString& sSaldoPuoli) const {
    // A placeholder model yields a placeholder row, which StoreNew then drops.
    if (r_.f.isEmpty) return core::detail::placeholder<cMalliRivi>();
    auto row = std::make_unique<cMalliRivi>();
    row->setMalliId(r_.id);
    row->setTeksti(sTeksti);
    row->setGroupOrder(lGroupOrder);
    // A new row starts with one blank as its account list.
    row->setTilit(QStringLiteral(" "));
    row->setSaldoPuoli(sSaldoPuoli);
    row->setBelongsToGroup(0);
    return row;
}

std::unique_ptr<cMalliRivi> cMalli::AddModelRow(const QString& sTeksti, long lGroupOrder, const QString& sSaldoPuoli) {
    std::unique_ptr<cMalliRivi> row = NewModelRow(sTeksti, lGroupOrder, sSaldoPuoli);
    // Stored at once with no model, so the given order is kept (afterSiblings false).
    StoreNew(nullptr, {row.get()}, false);
    return row;
}

// ================================================================ cMalliRivi

cMalliRivi::cMalliRivi() = default;

cMalliRivi::~cMalliRivi() { r_.saveOnDestruction([this] { return describe(); }, [this] { Save(false); }); }

QString cMalliRivi::describe() const { return QStringLiteral("Mallin rivi %1 (mrID %2)").arg(r_.v.Teksti).arg(r_.id); }

void cMalliRivi::setTeksti(const QString& v) {
    // The text is capped at 50 characters, and the notification gets the stored text.
    r_.setText(r_.v.Teksti, v, 50);
    if (NameChanged) NameChanged(id(), r_.v.Teksti);
}

void cMalliRivi::SetDefaultGroupOrder() {
    dao::Database db = BookTie::open();
    // Only siblings already in the book count. With stored orders 0, 1 and 4 the row gets 5.
    const dao::Variant largest = core::detail::aggregate(
        db, QStringLiteral("SELECT MAX(mrGroupOrder) FROM mr WHERE mrmaID = ? AND mrBelongsToGroup = ?"),
        {V(r_.v.MalliId), V(r_.v.BelongsToGroup)});
    setGroupOrder(core::detail::plusOne(largest));
}

QList<long> cMalliRivi::siblingsAt(dao::Database& db, long order) const {
    // The query gives every row of the same model and parent at that order, itself included, by
    // key.
    return rowKeys(db,
                   QStringLiteral("SELECT mrID FROM mr WHERE mrmaID = ? AND mrBelongsToGroup = ? AND mrGroupOrder = ? "
                                  "ORDER BY mrID"),
                   {V(r_.v.MalliId), V(r_.v.BelongsToGroup), V(order)});
}

bool cMalliRivi::saveInTransaction(const std::function<bool(dao::Database&)>& work) {
    // Opens the row's own connection, then runs the work in a transaction under keepingState. The
    // work's result is returned only when nothing is thrown.
    dao::Database db = r_.tie.openOwn([this] { return describe(); });
    bool done = false;
    keepingState(r_, [&] { dao::InTransaction(db, [&] { done = work(db); }); });
    return done;
}

bool cMalliRivi::MoveRowUp() {
    if (r_.f.isEmpty || r_.id == 0) return false;
    return saveInTransaction([this](dao::Database& db) {
        const long o = r_.v.GroupOrder;
        auto shift = [&](long k) {
            db.Execute(QStringLiteral("UPDATE mr SET mrGroupOrder = mrGroupOrder + 1 WHERE mrID = ?"), {V(k)});
        };
        // When o is 0, the return is false if the row is alone at 0. The transaction then commits
        // with nothing changed.
        if (o == 0) {
            // Already first: the others at 0 go below it; the row is not written.
            QList<long> others = siblingsAt(db, 0);
            others.removeAll(r_.id);
            for (long k : others) shift(k);
            return !others.isEmpty();
        }
        // Only the lowest-key sibling at o-1 swaps places. For example, a row at 2 and a sibling
        // at 1 become 1 and 2. With no sibling at o-1 the row still moves down by one order and
        // true is returned.
        const QList<long> above = siblingsAt(db, o - 1);
        if (!above.isEmpty()) shift(above.first());
        setGroupOrder(o - 1);
        Save(false);
        return true;
    });
}

bool cMalliRivi::MoveRowDown() {
    if (r_.f.isEmpty || r_.id == 0) return false;
    return saveInTransaction([this](dao::Database& db) {
        const long o = r_.v.GroupOrder;
        const dao::Params group{V(r_.v.MalliId), V(r_.v.BelongsToGroup)};
        const dao::Variant largest = core::detail::aggregate(
            db, QStringLiteral("SELECT MAX(mrGroupOrder) FROM mr WHERE mrmaID = ? AND mrBelongsToGroup = ?"), group);
        // Null means no stored row has this model and parent. The row then counts as last.
        if (largest.isNull() || NzLong(largest, 0) == o) {
            // Last already: it goes past the others when there are any.
            const long siblings = NzLong(
                core::detail::aggregate(
                    db, QStringLiteral("SELECT COUNT(mrGroupOrder) FROM mr WHERE mrmaID = ? AND mrBelongsToGroup = ?"), group),
                1);
            // When the row shares the largest order, for example with orders 0, 2 and 2, it takes
            // 3 without shifting the other.
            if (siblings <= 1) return false;
        } else {
            const QList<long> below = siblingsAt(db, o + 1);
            // A row at 1 with a sibling at 2: the sibling takes 1 and the row takes 2.
            if (!below.isEmpty())
                db.Execute(QStringLiteral("UPDATE mr SET mrGroupOrder = mrGroupOrder - 1 WHERE mrID = ?"), {V(below.first())});
        }
        setGroupOrder(o + 1);
        Save(false);
        return true;
    });
}

bool cMalliRivi::SaveWithRowsBelow() {
    if (r_.f.isEmpty) return false;
    return saveInTransaction([this](dao::Database& db) {
        // The row itself is written first, so its new model and side are what the rows below copy.
        Save(false);
        // Rows below are visited deepest first. A row that can no longer be read is skipped.
        for (long k : rowsBelow(db, r_.id)) {
            cMalliRivi below;
            if (!below.Read(k)) continue;
            // The model is always copied. The side is copied only when this row has one.
            if (!r_.v.SaldoPuoli.isEmpty()) below.setSaldoPuoli(r_.v.SaldoPuoli);
            below.setMalliId(r_.v.MalliId);
            try {
                below.Save(false);
            } catch (...) {
                // The transaction is undone: the row below is let go unwritten.
                below.setIsEmpty(true);
                throw;
            }
        }
        return true;
    });
}

bool cMalliRivi::Read(long id) {
    return r_.readOrReset(kMr, id, [this](const dao::Recordset& rs) {
        auto text = [&](const char* c) { return NzString(rs.value(QString::fromLatin1(c)), QString()); };
        auto number = [&](const char* c) { return NzLong(rs.value(QString::fromLatin1(c)), 0); };
        auto flag = [&](const char* c) { return NzBoolean(rs.value(QString::fromLatin1(c)), false); };
        // Null numbers read as 0, Null texts as empty and Null flags as false.
        r_.v.MalliId = number("mrmaID");
        r_.v.SaldoPuoli = text("mrSaldoPuoli");
        r_.v.Tilit = text("mrTilit");
        r_.v.BelongsToGroup = number("mrBelongsToGroup");
        r_.v.GroupOrder = number("mrGroupOrder");
        r_.v.Teksti = text("mrTeksti");
        r_.v.Kaava = text("mrKaava");
        r_.v.IsLiikevaihto = flag("mrIsLiikevaihto");
        r_.v.IsEquation = flag("mrIsEquation");
        r_.v.IsVoitto = flag("mrIsVoitto");
        r_.v.tlID = number("mrtlID");
        r_.v.viTyyppi = text("mrviTyyppi");
    });
}

bool cMalliRivi::Save(bool Force) {
    return r_.save(Force, kMr, [this] { return describe(); }, [this](dao::Recordset& rs) {
        rs.setValue(QStringLiteral("mrmaID"), V(r_.v.MalliId));
        rs.setValue(QStringLiteral("mrSaldoPuoli"), dao::Variant(r_.v.SaldoPuoli));
        rs.setValue(QStringLiteral("mrTilit"), dao::Variant(r_.v.Tilit));
        rs.setValue(QStringLiteral("mrBelongsToGroup"), V(r_.v.BelongsToGroup));
        rs.setValue(QStringLiteral("mrGroupOrder"), V(r_.v.GroupOrder));
        rs.setValue(QStringLiteral("mrTeksti"), dao::Variant(r_.v.Teksti));
        rs.setValue(QStringLiteral("mrKaava"), dao::Variant(r_.v.Kaava));
        rs.setValue(QStringLiteral("mrIsLiikevaihto"), dao::Variant(r_.v.IsLiikevaihto));
        rs.setValue(QStringLiteral("mrIsEquation"), dao::Variant(r_.v.IsEquation));
        rs.setValue(QStringLiteral("mrIsVoitto"), dao::Variant(r_.v.IsVoitto));
        rs.setValue(QStringLiteral("mrtlID"), V(r_.v.tlID));
        rs.setValue(QStringLiteral("mrviTyyppi"), dao::Variant(r_.v.viTyyppi));
    });
}

void cMalliRivi::Delete() {
    deleting(r_, [this] {
        r_.removeWith([this] { return describe(); }, [this](dao::Database& db) {
            // Every row goes after the rows below it, the row itself last.
            dao::InTransaction(db, [&] {
                // The deepest-first order from rowsBelow removes children before their parents,
                // with the row itself last.
                QList<long> rows = rowsBelow(db, r_.id);
                rows << r_.id;
                for (long k : rows) db.Execute(QStringLiteral("DELETE FROM mr WHERE mrID = ?"), {V(k)});
            });
        });
    });
}

std::unique_ptr<cMalliRivi> cMalliRivi::AddModelRow(const QString& sTeksti, long lGroupOrder,
                                                    const QString& sSaldoPuoli) {
    std::unique_ptr<cMalliRivi> row = NewChildRow(sTeksti, lGroupOrder, sSaldoPuoli);
    StoreNew(nullptr, {row.get()}, false);
    return row;
}

std::unique_ptr<cMalliRivi> cMalliRivi::NewChildRow(const QString& sTeksti, long lGroupOrder,
                                                    const QString& sSaldoPuoli) const {
    if (r_.f.isEmpty) return core::detail::placeholder<cMalliRivi>();
    auto row = std::make_unique<cMalliRivi>();
    // The child takes this row's model, and its parent is this row's raw key.
    row->setMalliId(r_.v.MalliId);
    row->setBelongsToGroup(r_.id);
    row->setTeksti(sTeksti);
    row->setGroupOrder(lGroupOrder);
    row->setTilit(QStringLiteral(" "));
    // An empty side inherits this row's side.
    row->setSaldoPuoli(sSaldoPuoli.isEmpty() ? r_.v.SaldoPuoli : sSaldoPuoli);
    return row;
}

}  // namespace statement_models
