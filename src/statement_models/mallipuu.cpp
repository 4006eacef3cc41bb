/*
 * Refuses, with MallipuuVirhe, a model whose row chains do not form a tree of bounded depth or
 * whose formulas core::FormulaFaults finds at fault, and judges formula edits before they are
 * written. The rows of table mr are read once into a map by key. Syvyydet follows each row's
 * parent chain up to a top row or to a depth it has already found, stops on a loop, and caches
 * every depth it meets. Mallipuut keeps the rows and that cache together so several checks share
 * one read. The formula half works on core::BookFormulas: the free functions refuse a model's
 * faulty rows, while KaavatMuutoksenJalkeen edits an in-memory copy and reports only rows that
 * gain a fault.
 */
#include "statement_models/mallipuu.h"

#include "core/formuladomain.h"
#include "core/nz.h"
#include "core/ui/translator.h"
#include "statement_models/malli.h"

#include <QStringList>
#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace statement_models {

namespace {

QString T(const char* text) { return core::TranslateStr(QStringLiteral("Yleiset"), QString::fromUtf8(text)); }

// One row of table mr: its model key, its parent key (0 for a top row) and its text; a Null column
// reads as 0 or as empty text through NzLong and NzString.
struct Rivi {
    long malli = 0;
    long ylarivi = 0;
    QString teksti;
};
using Rivit = std::unordered_map<long, Rivi>;

// Every model row of the book, by key: a model's chain may pass through the
// rows of another.
Rivit lueRivit(dao::Database& db) {
    Rivit rivit;
    dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT mrID, mrmaID, mrBelongsToGroup, mrTeksti FROM mr"),
                                         dao::RecordsetType::ForwardOnly, dao::dbReadOnly);
    const dao::Field id = rs.field(QStringLiteral("mrID"));
    const dao::Field malli = rs.field(QStringLiteral("mrmaID"));
    const dao::Field ylarivi = rs.field(QStringLiteral("mrBelongsToGroup"));
    const dao::Field teksti = rs.field(QStringLiteral("mrTeksti"));
    for (; !rs.isEOF(); rs.MoveNext())
        rivit[core::NzLong(id.valueRef())] = Rivi{core::NzLong(malli.valueRef()), core::NzLong(ylarivi.valueRef()),
                                                  core::NzString(teksti.valueRef())};
    rs.Close();
    return rivit;
}

// Returns the model name from ModelName, trimmed and in quotes; a model with no name shows its key
// instead, so model 7 gives "7" in quotes.
QString mallinNimi(dao::Database& db, long maID) {
    const std::optional<QString> nimi = ModelName(db, maID);
    return QLatin1Char('"') + (nimi ? nimi->trimmed() : QString::number(maID)) + QLatin1Char('"');
}

QString riviTeksti(const Rivit& rivit, long id) {
    const auto it = rivit.find(id);
    return QString::number(id) + QStringLiteral(" \"") + (it != rivit.end() ? it->second.teksti : QString()) +
           QLatin1Char('"');
}

// The rows named one to a line; a long list ends in its count.
QString luettelo(const Rivit& rivit, const std::vector<long>& ids) {
    // At most 20 rows are named: with 25 ids the first 20 are listed, then a last line "... (25)".
    constexpr size_t kNaytetaan = 20;
    QStringList out;
    for (size_t i = 0; i < ids.size() && i < kNaytetaan; ++i) out << riviTeksti(rivit, ids[i]);
    if (ids.size() > kNaytetaan) out << QStringLiteral("... (%1)").arg(ids.size());
    return out.join(QLatin1Char('\n'));
}

// Every refusal ends here, thrown as MallipuuVirhe with the reason, a blank line, the rows, a
// blank line and a closing sentence; TarkistaMallit catches it by that type and turns it into a
// finding.
[[noreturn]] void kieltaydy(const QString& syy, const QString& rivit) {
    throw MallipuuVirhe(syy + QStringLiteral("\n\n") + rivit + QStringLiteral("\n\n") +
                        T("Mallia ei voi käyttää, ennen kuin sen rivit on korjattu."));
}

[[noreturn]] void kehassa(dao::Database& db, long maID, const Rivit& rivit, const std::vector<long>& keha) {
    kieltaydy(T("Mallin %1 rivit eivät muodosta puuta: nämä rivit ovat oman ryhmänsä alla.").arg(mallinNimi(db, maID)),
              luettelo(rivit, keha));
}

// The first row too deep above the row at the given depth, with the rows
// from the top down to it.
[[noreturn]] void liianSyvalla(dao::Database& db, long maID, const Rivit& rivit, long id, int syvyys) {
    // Climbs from the given row until the depth is kSuurinSyvyys + 1, the first level too deep: a
    // row at depth 9 climbs two parents to its depth-7 ancestor. A key not in the map stops the
    // climb early, and the message then gives the depth reached.
    for (; syvyys > kSuurinSyvyys + 1; --syvyys) {
        const auto it = rivit.find(id);
        if (it == rivit.end()) break;
        id = it->second.ylarivi;
    }
    std::vector<long> ketju;
    for (long r = id; r != 0 && ketju.size() < size_t(kSuurinSyvyys) + 1; ) {
        ketju.insert(ketju.begin(), r);
        const auto it = rivit.find(r);
        if (it == rivit.end()) break;
        r = it->second.ylarivi;
    }
    kieltaydy(T("Mallin %1 rivit ovat sisäkkäin syvemmällä kuin ohjelma voi laskea ja tulostaa (enintään %2 tasoa). "
                "Tämä rivi on tasolla %3:")
                  .arg(mallinNimi(db, maID))
                  .arg(kSuurinSyvyys)
                  .arg(syvyys),
              luettelo(rivit, ketju));
}

// The depth of each row whose chain is followed, by key (a top row 1); a
// chain that comes back to a row it has passed is refused.
class Syvyydet {
public:
    Syvyydet(dao::Database& db, const Rivit& rivit) : db_(db), rivit_(rivit) {}

    // Walks up from id and records the path, stopping at parent 0, at a row whose depth is cached,
    // or at a key not in the map; in that last case the last row on the path counts as a top row.
    // Example: chain 5 -> 3 -> 0 gives path [5, 3] and base 0, so 3 gets depth 1 and 5 gets depth
    // 2; a later call for 7 under 3 stops at the cached 3, and 7 gets depth 2.
    int syvyys(long id, long maID) {
        std::vector<long> polku;
        std::unordered_set<long> polulla;
        int pohja = 0;
        for (long r = id;;) {
            if (r == 0) break;  // above the top rows
            if (const auto known = syvyydet_.find(r); known != syvyydet_.end()) {
                pohja = known->second;
                break;
            }
            const auto it = rivit_.find(r);
            if (it == rivit_.end()) break;  // a parent that is gone: the chain ends there
            // A key met twice on the path closes a loop, and the rows from its first visit onward
            // are named: path [4, 6] meeting 4 again names 4 and 6. The throw leaves nothing from
            // this path in the cache.
            if (!polulla.insert(r).second) {
                const auto alku = std::find(polku.begin(), polku.end(), r);
                kehassa(db_, maID, rivit_, std::vector<long>(alku, polku.end()));
            }
            polku.push_back(r);
            r = it->second.ylarivi;
        }
        for (auto it = polku.rbegin(); it != polku.rend(); ++it) syvyydet_[*it] = ++pohja;
        // For id 0 the walk stops at once, so this line inserts and returns depth 0; callers
        // refuse the key 0 before they ask.
        return syvyydet_[id];
    }

private:
    dao::Database& db_;
    const Rivit& rivit_;
    std::unordered_map<long, int> syvyydet_;
};

// Key 0 needs its own refusal because the depth walk treats 0 as the place above the top rows: a
// row keyed 0 would get depth 0 and pass the depth check, and the top rows would count as its
// children.
[[noreturn]] void avainNolla(dao::Database& db, long maID, const Rivit& rivit) {
    kieltaydy(T("Mallin %1 rivin avain on 0, jolla ohjelma merkitsee mallin ylintä tasoa, joten rivi on oman "
                "ryhmänsä alla.")
                  .arg(mallinNimi(db, maID)),
              riviTeksti(rivit, 0));
}

void tarkista(dao::Database& db, long maID, const Rivit& rivit, Syvyydet& syvyydet) {
    if (const auto nolla = rivit.find(0); nolla != rivit.end() && nolla->second.malli == maID)
        avainNolla(db, maID, rivit);
    // Every row of the model is walked, whether a walk from the top reaches it or not. The first
    // refusal stops the check, and which row comes first depends on the map's iteration order,
    // which is unspecified.
    for (const auto& [id, rivi] : rivit) {
        if (rivi.malli != maID) continue;
        const int s = syvyydet.syvyys(id, maID);
        if (s > kSuurinSyvyys) liianSyvalla(db, maID, rivit, id, s);
    }
}

}  // namespace

// syvyydet keeps a reference to rivit, so rivit must stay declared before it and is built first.
// The depth cache then lasts as long as the rows it was computed from, across every later call of
// Tarkista and Syvyys; changes made to the book afterwards are not seen.
struct Mallipuut::Impl {
    explicit Impl(dao::Database& d) : db(d), rivit(lueRivit(d)), syvyydet(d, rivit) {}
    dao::Database& db;
    Rivit rivit;
    Syvyydet syvyydet;
};

Mallipuut::Mallipuut(dao::Database& db) : d_(std::make_unique<Impl>(db)) {}
Mallipuut::~Mallipuut() = default;

void Mallipuut::Tarkista(long maID) { tarkista(d_->db, maID, d_->rivit, d_->syvyydet); }

int Mallipuut::Syvyys(long mrID) {
    const auto it = d_->rivit.find(mrID);
    if (it == d_->rivit.end()) return 0;
    // A row keyed 0 is refused in the name of its own model.
    if (mrID == 0) avainNolla(d_->db, it->second.malli, d_->rivit);
    return d_->syvyydet.syvyys(mrID, it->second.malli);
}

void TarkistaMallipuu(dao::Database& db, long maID) { Mallipuut(db).Tarkista(maID); }

// A depth within the limit returns at once; the whole table is read again only to build a refusal.
void TarkistaSyvyys(dao::Database& db, long mrID, int syvyys) {
    if (syvyys <= kSuurinSyvyys) return;
    const Rivit rivit = lueRivit(db);
    const auto it = rivit.find(mrID);
    liianSyvalla(db, it != rivit.end() ? it->second.malli : 0, rivit, mrID, syvyys);
}

}  // namespace statement_models

// ================================================================ formulas

namespace statement_models {

namespace {

std::vector<core::FormulaFault> viat(const core::BookFormulas& kirja) {
    return core::FormulaFaults(kirja.rows, kirja.types);
}

QString mallinNimi(const core::BookFormulas& kirja, long maID) {
    const auto it = kirja.names.find(maID);
    return QLatin1Char('"') + (it != kirja.names.end() ? it->second : QString::number(maID)) + QLatin1Char('"');
}

// The row of that key; nullptr when there is none.
template <class Kirja>
auto rivi(Kirja& kirja, long mrID) -> decltype(&kirja.rows.front()) {
    // Returns the first row with that key by linear search. The return type keeps the constness of
    // kirja, so the same template serves both the const listing and the editing methods.
    const auto it = std::find_if(kirja.rows.begin(), kirja.rows.end(), [&](const core::FormulaRow& r) { return r.id == mrID; });
    return it != kirja.rows.end() ? &*it : nullptr;
}

// The rows, each with its formula and why it lies outside, one to a line; a
// long list ends in its count.
QString kaavaluettelo(const core::BookFormulas& kirja, const std::vector<core::FormulaFault>& viat) {
    constexpr size_t kNaytetaan = 20;
    QStringList out;
    // Each line gives the key, the quoted text, the formula and the fault's reason, translated in
    // the "Yleiset" context. A row missing from texts or rows leaves that part empty.
    for (size_t i = 0; i < viat.size() && i < kNaytetaan; ++i) {
        const core::FormulaFault& f = viat[i];
        const auto teksti = kirja.texts.find(f.row);
        const core::FormulaRow* r = rivi(kirja, f.row);
        out << QStringLiteral("%1 \"%2\": %3 (%4)")
                   .arg(QString::number(f.row), teksti != kirja.texts.end() ? teksti->second : QString(),
                        r ? r->formula : QString(),
                        core::FormulaFaultText(
                            f, [](const QString& t) { return core::TranslateStr(QStringLiteral("Yleiset"), t); }));
    }
    if (viat.size() > kNaytetaan) out << QStringLiteral("... (%1)").arg(viat.size());
    return out.join(QLatin1Char('\n'));
}

[[noreturn]] void kaavatKielletty(const core::BookFormulas& kirja, long maID, const std::vector<core::FormulaFault>& viat) {
    kieltaydy(T("Mallin %1 näiden rivien kaavoista ohjelma ei voi laskea lukuja:").arg(mallinNimi(kirja, maID)),
              kaavaluettelo(kirja, viat));
}

}  // namespace

void TarkistaKaavat(dao::Database& db, long maID) {
    const core::BookFormulas kirja = core::ReadBookFormulas(db);
    std::vector<core::FormulaFault> mallin;
    std::unordered_set<long> rivit;
    // Collects the model's row keys first, so that faults of other models in the same book are
    // dropped; any fault left refuses the model.
    for (const core::FormulaRow& r : kirja.rows)
        if (r.model == maID) rivit.insert(r.id);
    for (core::FormulaFault& f : viat(kirja))
        if (rivit.contains(f.row)) mallin.push_back(std::move(f));
    if (!mallin.empty()) kaavatKielletty(kirja, maID, mallin);
}

// Reads the book again and finds the row's model, or 0 when the row is gone. If that model has
// faults now, TarkistaKaavat throws; if it returns, the throw below refuses this one row with a
// NotTerms fault.
void KaavaaEiVoiLaskea(dao::Database& db, long mrID) {
    const core::BookFormulas kirja = core::ReadBookFormulas(db);
    const core::FormulaRow* r = rivi(kirja, mrID);
    const long maID = r ? r->model : 0;
    TarkistaKaavat(db, maID);
    // The book has changed since the computation read the formula.
    kaavatKielletty(kirja, maID, {core::FormulaFault{mrID, core::FormulaFault::NotTerms, 0, {}}});
}

struct KaavatMuutoksenJalkeen::Impl {
    // Remembers which rows already have a fault when the copy is read, so that estavatRivit blames
    // only rows that a change makes faulty.
    explicit Impl(dao::Database& db) : kirja(core::ReadBookFormulas(db)) {
        for (const core::FormulaFault& f : viat(kirja)) ennen.insert(f.row);
    }
    // The row and every row below it, by key.
    std::unordered_set<long> rivitAlla(long mrID) const {
        // Walks breadth-first over the children built from kirja.parents. The out set queues each
        // row once, so a parent loop cannot repeat. Example: parents {2:1, 3:2, 4:1} and mrID 1
        // give the rows 1, 2, 3 and 4.
        std::unordered_map<long, std::vector<long>> lapset;
        for (const auto& [id, ylarivi] : kirja.parents) lapset[ylarivi].push_back(id);
        std::vector<long> jono{mrID};
        std::unordered_set<long> out{mrID};
        for (size_t i = 0; i < jono.size(); ++i)
            for (long lapsi : lapset[jono[i]])
                if (out.insert(lapsi).second) jono.push_back(lapsi);
        return out;
    }
    core::BookFormulas kirja;
    std::unordered_set<long> ennen;  // the rows outside before the change
};

KaavatMuutoksenJalkeen::KaavatMuutoksenJalkeen(dao::Database& db) : d_(std::make_unique<Impl>(db)) {}
KaavatMuutoksenJalkeen::~KaavatMuutoksenJalkeen() = default;

void KaavatMuutoksenJalkeen::kaava(long mrID, long maID, const QString& kaava) {
    // Replaces the whole row with these values, or appends it when the copy has no row with that
    // key.
    const core::FormulaRow muutettu{mrID, maID, true, kaava};
    if (core::FormulaRow* r = rivi(d_->kirja, mrID))
        *r = muutettu;
    else
        d_->kirja.rows.push_back(muutettu);
}

void KaavatMuutoksenJalkeen::poistaRivit(long mrID) {
    const std::unordered_set<long> pois = d_->rivitAlla(mrID);
    std::erase_if(d_->kirja.rows, [&](const core::FormulaRow& r) { return pois.contains(r.id); });
}

void KaavatMuutoksenJalkeen::siirraRivit(long mrID, long maID) {
    const std::unordered_set<long> siirto = d_->rivitAlla(mrID);
    for (core::FormulaRow& r : d_->kirja.rows)
        if (siirto.contains(r.id)) r.model = maID;
}

void KaavatMuutoksenJalkeen::poistaMalli(long maID) {
    std::erase_if(d_->kirja.rows, [&](const core::FormulaRow& r) { return r.model == maID; });
    d_->kirja.types.erase(maID);
}

QString KaavatMuutoksenJalkeen::estavatRivit() const {
    // Computes the faults of the edited copy again and keeps only those whose row had none before;
    // a row that was already faulty never blocks a change, and an empty result allows it.
    std::vector<core::FormulaFault> uudet;
    for (core::FormulaFault& f : viat(d_->kirja))
        if (!d_->ennen.contains(f.row)) uudet.push_back(std::move(f));
    return uudet.empty() ? QString() : kaavaluettelo(d_->kirja, uudet);
}

}  // namespace statement_models
