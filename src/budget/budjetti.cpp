/*
 * Stores and reads the rows of the budget table bu, one per account and year, through cBudjetti,
 * whose state lives in a RecordState r_ that the setters mark dirty and that Save, Delete and the
 * release rule act on. Read and ReadByModelAndAccount fill the record from a recordset through
 * load, and Save writes every field back through r_.save. Letting the record go runs
 * applyReleaseRule, which saves or deletes. The free functions work on the book of the shared
 * connection: TallennaRivit saves many records in one transaction and puts each back to its
 * state() snapshot when that fails, and the others delete, test or copy a whole year with SQL.
 */
#include "budget/budjetti.h"

#include "core/dbc.h"
#include "core/nz.h"

namespace budget {

namespace {

// Builds the column names buKuukausi1 .. buKuukausi12; month 1 is the first of the twelve columns
// in load, in Save and in the year copy alike.
QString monthField(int m) { return QStringLiteral("buKuukausi") + QString::number(m); }

// Checks the 1-based month index before it becomes a 0-based array slot: index 12 reads
// months[11], while 0 or 13 throws error 9 instead of reaching outside the array.
void checkMonth(int index) {
    if (index < 1 || index > cBudjetti::kMonths)
        throw dao::DaoError(9, QStringLiteral("Indeksi %1 on alueen ulkopuolella.").arg(index));
}

// The table name and key column that the shared read, save and delete helpers are given.
const core::detail::RowTable kBu{"bu", "buID"};

// Gives the flag that a row of the year Kausi has set. Any value other than kEdellinen or kTuleva
// picks the current year, so in PoistaBudjetti a value of 0 or 7 deletes the current budget.
QString yearCondition(long Kausi) {
    switch (Kausi) {
    case kEdellinen: return QStringLiteral("buEdellinen = True");
    case kTuleva: return QStringLiteral("buTuleva = True");
    default: return QStringLiteral("buNykyinen = True");
    }
}

}  // namespace

cBudjetti::cBudjetti() = default;

cBudjetti::~cBudjetti() {
    // After Release or Discard the object has already been let go, and nothing more is written.
    if (r_.f.released) return;
    // The release rule runs through the shared destructor helper, with describe naming the record
    // for it.
    core::detail::saveOnDestruction([this] { return describe(); }, [this] { applyReleaseRule(); });
}

QString cBudjetti::describe() const {
    return QStringLiteral("Budjetti (buID %1, tlID %2)").arg(r_.id).arg(r_.v.tlID);
}

dao::Currency cBudjetti::KuukausiArvo(int index) const {
    checkMonth(index);
    // Reads through shown() rather than r_.v, while the setter writes r_.v directly.
    return r_.shown().months[size_t(index - 1)];
}

void cBudjetti::setKuukausiArvo(int index, dao::Currency v) {
    checkMonth(index);
    r_.set(r_.v.months[size_t(index - 1)], v);
}

dao::Currency cBudjetti::Vuosi() const {
    dao::Currency sum;
    // A placeholder sums to 0 even when setKuukausiArvo has stored amounts in r_.v.
    if (r_.f.isEmpty) return sum;
    for (const dao::Currency& m : r_.v.months) sum += m;
    return sum;
}

void cBudjetti::clearFields() {
    // Only the key and the values are cleared; the flags and the undo copy stay as they are.
    r_.id = 0;
    r_.v = Values{};
}

void cBudjetti::load(const dao::Recordset& rs) {
    // Null columns become 0 or false, so a row with missing fields still loads.
    r_.id = core::NzLong(rs.value(QStringLiteral("buID")), 0);
    r_.v.tlID = core::NzLong(rs.value(QStringLiteral("butlID")), 0);
    for (int m = 1; m <= kMonths; ++m)
        r_.v.months[size_t(m - 1)] = core::NzCurrency(rs.value(monthField(m)), dao::Currency());
    r_.v.Edellinen = core::NzBoolean(rs.value(QStringLiteral("buEdellinen")), false);
    r_.v.Nykyinen = core::NzBoolean(rs.value(QStringLiteral("buNykyinen")), false);
    r_.v.Tuleva = core::NzBoolean(rs.value(QStringLiteral("buTuleva")), false);
}

bool cBudjetti::ReadByModelAndAccount(long tlID, long Kausi) {
    // A placeholder neither queries the table nor prepares a row.
    if (r_.f.isEmpty) return false;
    dao::Database db = core::detail::BookTie::open();
    QString sql = QStringLiteral("SELECT * FROM bu WHERE butlID = ?");
    switch (Kausi) {
    // Each year requires exactly its own flag to be set, so a row flagged for two years is found
    // for neither of them.
    case kEdellinen: sql += QStringLiteral(" AND buEdellinen = True AND buNykyinen = False AND buTuleva = False"); break;
    case kNykyinen: sql += QStringLiteral(" AND buEdellinen = False AND buNykyinen = True AND buTuleva = False"); break;
    case kTuleva: sql += QStringLiteral(" AND buEdellinen = False AND buNykyinen = False AND buTuleva = True"); break;
    // Any other Kausi adds no condition, and the account's first row by key is taken whatever its
    // flags.
    default: break;
    }
    // The oldest row first, so that the same row is found every time.
    sql += QStringLiteral(" ORDER BY buID");
    dao::Recordset rs = db.OpenRecordset(sql, dao::RecordsetType::Snapshot, {dao::Variant(tlID)});
    const bool found = !rs.isEOF();
    if (found) {
        load(rs);
    } else {
        // Not found: the key goes to 0, so a later Save adds a new row.
        clearFields();
        // Through the setters: the new row is dirty and gets written.
        settlID(tlID);
        // With a Kausi outside 1..3 the new row gets no year flag at all.
        if (Kausi >= kEdellinen && Kausi <= kTuleva) {
            setEdellinen(Kausi == kEdellinen);
            setNykyinen(Kausi == kNykyinen);
            setTuleva(Kausi == kTuleva);
        }
    }
    r_.tie.bindCurrent();
    rs.Close();
    // The undo copy is taken after the setters ran, so Undo on a new row keeps its account and
    // year flags, and the row stays dirty.
    r_.undo = r_.v;
    return found;
}

bool cBudjetti::Read(long id) {
    // readOrClear is given the table and the key, and calls load for a row it finds.
    return r_.readOrClear(kBu, id, [this](const dao::Recordset& rs) { load(rs); });
}

bool cBudjetti::Save(bool bForce) {
    // The lambda writes every column, all twelve months included, whichever of them changed.
    return r_.save(bForce, kBu, [this] { return describe(); }, [this](dao::Recordset& rs) {
        rs.setValue(QStringLiteral("butlID"), dao::Variant(r_.v.tlID));
        for (int m = 1; m <= kMonths; ++m) rs.setValue(monthField(m), dao::Variant(r_.v.months[size_t(m - 1)]));
        rs.setValue(QStringLiteral("buEdellinen"), dao::Variant(r_.v.Edellinen));
        rs.setValue(QStringLiteral("buNykyinen"), dao::Variant(r_.v.Nykyinen));
        rs.setValue(QStringLiteral("buTuleva"), dao::Variant(r_.v.Tuleva));
    });
}

bool cBudjetti::Delete(bool bForce) {
    // A placeholder is deleted only when forced. An unstored object (key 0) touches no table but
    // is still cleared.
    if (r_.f.isEmpty && !bForce) return false;
    if (r_.id != 0) {
        dao::Database db = r_.tie.openOwn([this] { return describe(); });
        core::detail::deleteRow(db, kBu, r_.id);
    }
    clearFields();
    return false;
}

void cBudjetti::applyReleaseRule() {
    // A placeholder that was never stored has nothing to write or delete.
    if (r_.f.isEmpty && r_.id == 0) return;
    // An account set to 0 means the line was emptied. A stored row is then deleted with force, so
    // it goes even from a placeholder; an unstored one is only kept in memory.
    if (r_.v.tlID != 0)
        Save(false);
    else if (r_.id != 0)
        Delete(true);
}

// The snapshot for TallennaRivit holds everything a rolled-back Save or Release may have changed,
// the key given to a new row included.
cBudjetti::State cBudjetti::state() const { return State{r_.id, r_.v, r_.undo, r_.f, r_.tie}; }

void cBudjetti::restore(const State& s) {
    r_.id = s.id;
    r_.v = s.values;
    r_.undo = s.undo;
    r_.f = s.flags;
    r_.tie = s.tie;
}

// ---------------------------------------------------------------- the budget as a whole

void TallennaRivit(const std::vector<cBudjetti*>& records, bool release) {
    // With nothing to write, no transaction is opened.
    if (records.empty()) return;
    std::vector<cBudjetti::State> before;
    before.reserve(records.size());
    // The snapshots are taken before any Save, so a failure can put back the key 0 of new rows and
    // their dirty flags.
    for (const cBudjetti* r : records) before.push_back(r->state());
    dao::Database db = core::DBCon().AvaaDB();
    try {
        dao::InTransaction(db, [&] {
            for (cBudjetti* r : records) {
                if (release)
                    r->Release();
                else
                    r->Save(false);
            }
        });
    } catch (const dao::DaoError& e) {
        // Stored though the disk failed after the commit: the records hold
        // what the book holds.
        if (e.number() == dao::err::StoredDespiteDiskError) throw;
        for (size_t i = 0; i < records.size(); ++i) records[i]->restore(before[i]);
        throw;
    } catch (...) {
        // Nothing of it is in the book: the records are as they were.
        for (size_t i = 0; i < records.size(); ++i) records[i]->restore(before[i]);
        throw;
    }
}

void PoistaBudjetti(long Kausi) {
    dao::Database db = core::DBCon().AvaaDB();
    // A single statement deletes every row with that year's flag, including a row that is also
    // flagged for another year.
    dao::InTransaction(db, [&] { db.Execute(QStringLiteral("DELETE FROM bu WHERE ") + yearCondition(Kausi)); });
}

bool TulevaBudjettiOlemassa() {
    dao::Database db = core::DBCon().AvaaDB();
    // Only whether a first row exists matters; EOF means there is no next-year budget.
    dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT buID FROM bu WHERE buTuleva = True"),
                                         dao::RecordsetType::Snapshot);
    const bool exists = !rs.isEOF();
    rs.Close();
    return exists;
}

void KopioiNykyinenBudjettiTulevaksi() {
    dao::Database db = core::DBCon().AvaaDB();
    dao::InTransaction(db, [&] {
        // The old next-year rows are deleted first, so copying twice leaves one copy, not two.
        db.Execute(QStringLiteral("DELETE FROM bu WHERE buTuleva = True"));
        // Key order keeps the copies in the order of their source rows.
        dao::Recordset source = db.OpenRecordset(QStringLiteral("SELECT * FROM bu WHERE buNykyinen = True ORDER BY buID"),
                                                 dao::RecordsetType::Snapshot);
        dao::Recordset target =
            db.OpenRecordset(QStringLiteral("SELECT * FROM bu WHERE buTuleva = True"), dao::RecordsetType::Dynaset);
        for (; !source.isEOF(); source.MoveNext()) {
            target.AddNew();
            target.setValue(QStringLiteral("butlID"), source.value(QStringLiteral("butlID")));
            for (int m = 1; m <= cBudjetti::kMonths; ++m) target.setValue(monthField(m), source.value(monthField(m)));
            target.setValue(QStringLiteral("buEdellinen"), source.value(QStringLiteral("buEdellinen")));
            target.setValue(QStringLiteral("buNykyinen"), dao::Variant(false));
            target.setValue(QStringLiteral("buTuleva"), dao::Variant(true));
            target.Update();
        }
        source.Close();
        target.Close();
    });
}

bool ViimeinenTulosriviTyhja(dao::Database& db) {
    // Newest line first by key: only the first row of the result is examined.
    dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT tulaTyyppi, tulaTeksti FROM tula ORDER BY tulaID DESC"),
                                         dao::RecordsetType::Snapshot);
    bool blank = false;
    if (!rs.isEOF())
        blank = rs.value(QStringLiteral("tulaTyyppi")).isNull() &&
                core::NzString(rs.value(QStringLiteral("tulaTeksti")), QString()).trimmed().isEmpty();
    rs.Close();
    return blank;
}

}  // namespace budget
