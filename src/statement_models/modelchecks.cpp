/*
 * Runs the editor's checks on one or two statement models and returns every finding as a
 * cMalliVirhe in a list, instead of stopping at the first. Rows reads table mr once into memory,
 * indexed by key and by parent with siblings sorted, and builds the indented location text that
 * findings carry. Checker holds one Rows and adds to the caller's list. TarkistaMallit first runs
 * the refusing tree and formula checks of Mallipuut and TarkistaKaavat, turning each refusal into
 * a finding, then the checks of each model, then the account checks that need both models.
 * KorjaaSaldopuolet works out the wanted balance side of each row from the same location text and
 * writes the differences in one transaction.
 */
#include "statement_models/modelchecks.h"

#include "core/dbc.h"
#include "core/globals.h"
#include "core/nz.h"
#include "core/puoli.h"
#include "core/records/lists.h"
#include "core/ui/translator.h"
#include "statement_models/malli.h"
#include "statement_models/mallipuu.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <functional>
#include <map>
#include <optional>

namespace statement_models {

using core::NzBoolean;
using core::NzLong;
using core::NzString;

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// A text column that may be Null: a Null is neither empty nor non-empty.
using NullableText = std::optional<QString>;

NullableText nullableText(const dao::Variant& v) {
    if (v.isNull()) return std::nullopt;
    return NzString(v, QString());
}

// False for both Null and empty text; only the balance-side code tells the two apart, and it skips
// a row whose side is Null.
bool nonEmpty(const NullableText& t) { return t && !t->isEmpty(); }

// The number a piece names; nothing for a piece that is not a number.
std::optional<long> pieceNumber(const QString& piece) {
    // Accepts a whole number written as an integer or as a whole double: " 12 " and "12.0" both
    // give 12, while "12.5" and "x" give nothing.
    const QString p = piece.trimmed();
    bool ok = false;
    const long v = p.toLong(&ok);
    if (ok) return v;
    const double d = p.toDouble(&ok);
    if (ok && d == double(long(d))) return long(d);
    return std::nullopt;
}

struct Row {
    long id = 0;
    long maID = 0;
    long parent = 0;
    long order = 0;
    QString teksti;
    NullableText saldo;
    NullableText tilit;
    NullableText kaava;
    bool isEquation = false;
    bool isVoitto = false;
};

// Every row of `mr`, read once: the checks walk the tree in memory.
class Rows {
public:
    explicit Rows(dao::Database& db) : db_(db) {
        // Reads the rows in key order, so all_, ofModel and the tie-break between siblings all
        // follow key order.
        dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM mr ORDER BY mrID"), dao::RecordsetType::Snapshot);
        for (; !rs.isEOF(); rs.MoveNext()) {
            Row r;
            r.id = NzLong(rs.value(QStringLiteral("mrID")), 0);
            r.maID = NzLong(rs.value(QStringLiteral("mrmaID")), 0);
            r.parent = NzLong(rs.value(QStringLiteral("mrBelongsToGroup")), 0);
            r.order = NzLong(rs.value(QStringLiteral("mrGroupOrder")), 0);
            r.teksti = NzString(rs.value(QStringLiteral("mrTeksti")), QString());
            r.saldo = nullableText(rs.value(QStringLiteral("mrSaldoPuoli")));
            r.tilit = nullableText(rs.value(QStringLiteral("mrTilit")));
            r.kaava = nullableText(rs.value(QStringLiteral("mrKaava")));
            r.isEquation = NzBoolean(rs.value(QStringLiteral("mrIsEquation")), false);
            r.isVoitto = NzBoolean(rs.value(QStringLiteral("mrIsVoitto")), false);
            // index_ maps a key to its place in all_, and a repeated key points at the later row.
            // Pointers into all_ stay valid because no row is added after the constructor ends.
            index_.insert(r.id, int(all_.size()));
            all_.push_back(r);
        }
        rs.Close();
        // Top rows sit under parent 0. A row whose parent key is no row sits under that key and is
        // never reached from 0.
        for (const Row& r : all_) children_[r.parent].push_back(r.id);
        // Siblings in their order; equal orders by key.
        for (auto& [parent, ids] : children_)
            std::stable_sort(ids.begin(), ids.end(), [this](long a, long b) { return row(a)->order < row(b)->order; });
    }

    const Row* row(long id) const {
        const auto it = index_.find(id);
        return it == index_.end() ? nullptr : &all_[size_t(*it)];
    }
    // The rows of a model, by key.
    std::vector<const Row*> ofModel(long maID) const {
        std::vector<const Row*> out;
        for (const Row& r : all_)
            if (r.maID == maID) out.push_back(&r);
        return out;
    }
    const std::vector<Row>& all() const { return all_; }
    // The rows whose parent is id, in their order.
    const std::vector<long>& children(long id) const {
        // A key with no children gets a shared empty list, so callers can loop without a check.
        static const std::vector<long> none;
        const auto it = children_.find(id);
        return it == children_.end() ? none : it->second;
    }
    // True when any row of the book names id as its parent, whatever model that row belongs to.
    bool isGroup(long id) const { return !children(id).empty(); }

    // Caches names by model; a model with no name caches and returns empty text.
    QString modelName(long maID) {
        const auto it = modelNames_.find(maID);
        if (it != modelNames_.end()) return *it;
        const QString name = ModelName(db_, maID).value_or(QString());
        modelNames_.insert(maID, name);
        return name;
    }

    // The model's name, then the row's chain from its top row down, each
    // level indented by two blanks per level; each line ends in CR LF. A
    // parent that is no row ends the chain; so does a row met twice.
    QString location(long mrID, long maID) {
        QStringList chain;
        QSet<long> seen;
        // The chain stops at a parent of 0 or below, at a key that is no row, or at a row already
        // seen, so a parent loop still ends.
        for (const Row* r = row(mrID); r && !seen.contains(r->id); r = r->parent > 0 ? row(r->parent) : nullptr) {
            seen.insert(r->id);
            chain.prepend(r->teksti);
        }
        QString text = modelName(maID) + kCrLf;
        // Example: model "M" with top row "A" and "B" under it gives "M", "  A" and "    B", each
        // line ending in CR LF.
        for (int i = 0; i < chain.size(); ++i) text += QString(2 * (i + 1), QLatin1Char(' ')) + chain[i] + kCrLf;
        return text;
    }

    int side(long mrID, long maID) {
        const QString where = location(mrID, maID);
        int s = 0;
        // Matches case-insensitively against the whole location, model name included. The second
        // test runs last, so text that matches both gives 2, and text that matches neither gives
        // 0.
        if (where.contains(core::TranslateStr(QStringLiteral("Mallitarkistus"), QStringLiteral("Vastaavaa")), Qt::CaseInsensitive)) s = 1;
        if (where.contains(core::TranslateStr(QStringLiteral("Mallitarkistus"), QStringLiteral("Vastattavaa")), Qt::CaseInsensitive)) s = 2;
        return s;
    }

private:
    dao::Database& db_;
    std::vector<Row> all_;
    QHash<long, int> index_;
    std::map<long, std::vector<long>> children_;
    QHash<long, QString> modelNames_;
};

// Returns nothing when model maID has no row in ma; the side checks and the side fixes then skip
// that model.
std::optional<int> modelType(dao::Database& db, long maID) {
    dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT maTyyppi FROM ma WHERE maID = ?"),
                                         dao::RecordsetType::Snapshot, {dao::Variant(maID)});
    std::optional<int> type;
    if (!rs.isEOF()) type = int(NzLong(rs.value(QStringLiteral("maTyyppi")), 0));
    rs.Close();
    return type;
}

class Checker {
public:
    // Reads the rows once here; findings go to the caller's list in the order the checks run.
    Checker(dao::Database& db, MalliVirheet& out) : db_(db), rows_(db), out_(out) {}

    void checkModel(long maID) {
        TarkistaTilitJaKaava(maID);
        TarkistaPaaryhmanTilit(maID);
        TarkistaSaldopuolet(maID);
        TarkistaVoittorivit(maID);
        TarkistaKayttamattomatKaavat(maID);
        TarkistaKaavojenJarjestys(maID);
    }

    void TarkistaKaikkiTilit(long tulosMaID, long taseMaID) {
        // Adds one finding for each listed account that no row of either model names; its location
        // is the account's text, not a row.
        for (const auto& [tlID, count] : accountUse(tulosMaID, taseMaID))
            if (count == 0) add(0, core::TranslateStr(QStringLiteral("Mallitarkistus"), QStringLiteral("Kaikki tilit eivät ole käytössä.")), GetTiliTeksti(db_, tlID));
    }

    void TarkistaTuplaTilit(long tulosMaID, long taseMaID) {
        for (const auto& [tlID, count] : accountUse(tulosMaID, taseMaID))
            if (count > 1) add(0, core::TranslateStr(QStringLiteral("Mallitarkistus"), QStringLiteral("Sama tili on mallissa useampaan kertaan.")), GetTiliTeksti(db_, tlID));
    }

private:
    void add(long mrID, const QString& text, const QString& where) { out_.push_back(cMalliVirhe{mrID, text, where}); }
    void addAtRow(const Row& r, const QString& text) { add(r.id, text, rows_.location(r.id, r.maID)); }

    void TarkistaTilitJaKaava(long maID) {
        for (const Row* r : rows_.ofModel(maID))
            if (r->isEquation && nonEmpty(r->tilit))
                addAtRow(*r, core::TranslateStr(QStringLiteral("Mallitarkistus"), QStringLiteral("Mallissa on valittuna sekä tilejä, että käytä kaavaa.")));
    }

    void TarkistaPaaryhmanTilit(long maID) {
        for (const Row* r : rows_.ofModel(maID))
            if (nonEmpty(r->tilit) && *r->tilit != QLatin1String("-1,") && rows_.isGroup(r->id))
                addAtRow(*r, core::TranslateStr(QStringLiteral("Mallitarkistus"), QStringLiteral("Mallissa on valittuna tilejä pääryhmään.")));
    }

    void TarkistaSaldopuolet(long maID) {
        const std::optional<int> type = modelType(db_, maID);
        if (!type) return;
        // Skips rows with no account list or with a Null side. A model of type 1 flags debit
        // sides; any other type judges each row by the side its location text gives.
        for (const Row* r : rows_.ofModel(maID)) {
            if (!nonEmpty(r->tilit) || !r->saldo) continue;
            if (*type == 1) {
                if (core::OnDebet(*r->saldo))
                    addAtRow(*r, core::TranslateStr(QStringLiteral("Mallitarkistus"), QStringLiteral("Tuloslaskelmassa on valittuna saldopuoleksi debet.")));
                continue;
            }
            const int side = rows_.side(r->id, r->maID);
            if (side == 1 && core::OnKredit(*r->saldo))
                addAtRow(*r, core::TranslateStr(QStringLiteral("Mallitarkistus"), QStringLiteral("Vastaavaa-puolella on valittuna saldopuoleksi kredit.")));
            else if (side == 2 && core::OnDebet(*r->saldo))
                addAtRow(*r, core::TranslateStr(QStringLiteral("Mallitarkistus"), QStringLiteral("Vastattavaa-puolella on valittuna saldopuoleksi debet.")));
        }
    }

    void TarkistaVoittorivit(long maID) {
        std::vector<const Row*> profit;
        for (const Row* r : rows_.ofModel(maID))
            if (r->isVoitto) profit.push_back(r);
        // Adds one finding for the whole model, placed at the marked row with the lowest key, with
        // the count in its text: three marked rows give one finding that reads 3.
        if (profit.size() > 1)
            addAtRow(*profit.front(), core::TranslateStr(QStringLiteral("Mallitarkistus"), QStringLiteral("Mallissa on")) + u' ' + QString::number(profit.size()) + u' ' +
                                          core::TranslateStr(QStringLiteral("Mallitarkistus"), QStringLiteral("riviä, jotka on merkitty Voitto / Tappio riviksi.")));
    }

    void TarkistaKayttamattomatKaavat(long maID) {
        for (const Row* r : rows_.ofModel(maID))
            if (!r->isEquation && nonEmpty(r->kaava))
                addAtRow(*r, core::TranslateStr(QStringLiteral("Mallitarkistus"), QStringLiteral("Mallissa on luotu kaava, joka ei ole käytössä.")));
    }

    // The rows of the model in the order they stand in the tree, top to
    // bottom. The rows below a top-level formula row take no place.
    std::vector<long> displayOrder(long maID) {
        std::vector<long> order;
        QSet<long> seen;
        // Lists rows in pre-order, each child right after its parent and in sibling order. Below
        // the top level neither the model nor the formula flag is checked, and seen keeps a loop
        // or a repeated child from being listed twice.
        std::function<void(long)> collect = [&](long group) {
            for (long child : rows_.children(group)) {
                if (seen.contains(child)) continue;
                seen.insert(child);
                order.push_back(child);
                collect(child);
            }
        };
        for (long top : rows_.children(0)) {
            const Row* r = rows_.row(top);
            if (r->maID != maID || seen.contains(top)) continue;
            seen.insert(top);
            order.push_back(top);
            if (!r->isEquation && rows_.isGroup(top)) collect(top);
        }
        return order;
    }

    // Every formula of the book is read against the places of this model's
    // rows: each term that names a row standing above the row named by the
    // term before it is one finding.
    void TarkistaKaavojenJarjestys(long maID) {
        const std::vector<long> order = displayOrder(maID);
        QHash<long, int> place;
        for (int p = 0; p < int(order.size()); ++p)
            if (!place.contains(order[size_t(p)])) place.insert(order[size_t(p)], p);
        for (const Row& f : rows_.all()) {
            if (!f.isEquation) continue;
            const QStringList pieces = SplitPieces(f.kaava.value_or(QString()));
            if (pieces.size() < 2) continue;
            // Example: places 10→0, 11→1 and 12→2, and a formula naming 12, then 10, then 11, give
            // one finding, at the step from 12 to 10. The finding has key 0 and the formula row's
            // location. A term that names no number, or a row outside this model, is skipped and
            // leaves last unchanged.
            int last = -1;
            for (const QString& piece : pieces) {
                // Drops the first character of each piece before reading its number; accountUse
                // reads its pieces whole.
                const std::optional<long> n = pieceNumber(piece.mid(1));
                if (!n) continue;
                const auto it = place.find(*n);
                if (it == place.end()) continue;
                if (last > *it)
                    add(0, core::TranslateStr(QStringLiteral("Mallitarkistus"), QStringLiteral("Kaavassa summausjärjestys on väärin.")), rows_.location(f.id, f.maID));
                last = *it;
            }
        }
    }

    // How many account-list pieces of the two models name each account, by tlID.
    std::map<long, int> accountUse(long tulosMaID, long taseMaID) {
        std::map<long, int> use;
        // Every listed account starts at 0, so only known accounts are counted and a piece that
        // names another number is dropped. An account named twice in one row counts twice.
        for (const core::ListLine& account : core::AccountList(db_, core::AccountOrder::ByNumber)) use[account.id] = 0;
        for (const Row& r : rows_.all()) {
            if ((r.maID != tulosMaID && r.maID != taseMaID) || !nonEmpty(r.tilit)) continue;
            for (const QString& piece : SplitPieces(*r.tilit)) {
                const std::optional<long> n = pieceNumber(piece);
                if (!n) continue;
                const auto it = use.find(*n);
                if (it != use.end()) ++it->second;
            }
        }
        return use;
    }

    dao::Database& db_;
    Rows rows_;
    MalliVirheet& out_;
};

}  // namespace

// Each call reads the whole of mr again into a new Rows.
QString GetRiviSijainti(dao::Database& db, long mrID, long maID) { return Rows(db).location(mrID, maID); }

int GetTasePuoli(dao::Database& db, long mrID, long maID) { return Rows(db).side(mrID, maID); }

QString GetTiliTeksti(dao::Database& db, long tlID) {
    dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT tlNumero, tlNimi FROM tl WHERE tlID = ?"),
                                         dao::RecordsetType::Snapshot, {dao::Variant(tlID)});
    QString text;
    if (!rs.isEOF()) {
        const QString name = NzString(rs.value(QStringLiteral("tlNimi")), QString());
        // With core::NaytaTilinumerot set, the text is the account number, a blank and the name;
        // otherwise it is the name alone. An unknown tlID gives empty text.
        text = core::NaytaTilinumerot
                   ? QString::number(NzLong(rs.value(QStringLiteral("tlNumero")), 0)) + u' ' + name
                   : name;
    }
    rs.Close();
    return text;
}

MalliVirheet TarkistaMallit(long tulosMaID, long taseMaID) {
    MalliVirheet out;
    // With both keys 0, no database is opened and the list comes back empty.
    if (tulosMaID == 0 && taseMaID == 0) return out;
    dao::Database db = core::DBCon().AvaaDB();
    // A model whose rows form no tree, or whose formulas the statements
    // cannot compute, is named first; the checks below follow each chain
    // once and go on.
    Mallipuut trees(db);
    // Runs one refusing check and turns a MallipuuVirhe into a finding with key 0 and no location.
    // This way both checks run for both models and the rest still follows; any other exception
    // passes through.
    auto named = [&](const std::function<void()>& refusal) {
        try {
            refusal();
        } catch (const MallipuuVirhe& e) {
            out.push_back(cMalliVirhe{0, e.description(), QString()});
        }
    };
    for (long maID : {tulosMaID, taseMaID}) {
        if (maID <= 0) continue;
        named([&] { trees.Tarkista(maID); });
        named([&] { TarkistaKaavat(db, maID); });
    }
    Checker checker(db, out);
    if (tulosMaID > 0) checker.checkModel(tulosMaID);
    if (taseMaID > 0) checker.checkModel(taseMaID);
    // The account checks need both models; when either key is 0, two findings say those checks
    // were skipped.
    if (tulosMaID != 0 && taseMaID != 0) {
        checker.TarkistaKaikkiTilit(tulosMaID, taseMaID);
        checker.TarkistaTuplaTilit(tulosMaID, taseMaID);
    } else {
        out.push_back(cMalliVirhe{0, core::TranslateStr(QStringLiteral("Mallitarkistus"), QStringLiteral("Ei tarkistettu: Onko kaikki tilit käytössä.")), QString()});
        out.push_back(cMalliVirhe{
            0, core::TranslateStr(QStringLiteral("Mallitarkistus"), QStringLiteral("Ei tarkistettu: Onko sama tili useampaan kertaan taseessa tai tuloslaskelmassa.")),
            QString()});
    }
    return out;
}

namespace {

// The rows of the model maID whose balance side is not the one its statement
// calls for, each with the side it calls for.
QList<QPair<long, QString>> sideChanges(dao::Database& db, long maID) {
    // Type 1 wants K on every row that has a side. Other types want D where the side is 1 and K
    // where it is 2, and leave side 0 alone. Unlike TarkistaSaldopuolet, rows without accounts are
    // included, and the comparison is exact, so a lowercase k is rewritten.
    QList<QPair<long, QString>> changes;
    const std::optional<int> type = modelType(db, maID);
    if (!type) return changes;
    Rows rows(db);
    for (const Row* r : rows.ofModel(maID)) {
        if (!r->saldo) continue;  // a row without a side is left alone
        QString wanted;
        if (*type == 1) {
            wanted = QStringLiteral("K");
        } else {
            const int side = rows.side(r->id, r->maID);
            if (side == 1) wanted = QStringLiteral("D");
            if (side == 2) wanted = QStringLiteral("K");
        }
        if (!wanted.isEmpty() && *r->saldo != wanted) changes << qMakePair(r->id, wanted);
    }
    return changes;
}

}  // namespace

void KorjaaSaldopuolet(dao::Database& db, long maID) { KorjaaSaldopuolet(db, QList<long>{maID}); }

void KorjaaSaldopuolet(dao::Database& db, const QList<long>& maIDs) {
    // Collects the changes for every model before anything is written; with none, no transaction
    // is opened, and otherwise all the updates run inside one dao::InTransaction call.
    QList<QPair<long, QString>> changes;
    for (long maID : maIDs) changes += sideChanges(db, maID);
    if (changes.isEmpty()) return;
    dao::InTransaction(db, [&] {
        for (const auto& [id, side] : changes)
            db.Execute(QStringLiteral("UPDATE mr SET mrSaldoPuoli = ? WHERE mrID = ?"),
                       {dao::Variant(side), dao::Variant(id)});
    });
}

}  // namespace statement_models
