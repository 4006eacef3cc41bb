#include "vouchers/tositetarkistus.h"

#include "core/dbc.h"
#include "core/globals.h"
#include "core/nz.h"
#include "core/puoli.h"
#include "core/ui/translator.h"
#include "platform/dao/currency.h"
#include "platform/dao/database.h"
#include "platform/dao/error.h"
#include "platform/dao/rowpass.h"

#include <algorithm>
#include <array>
#include <limits>
#include <numeric>
#include <optional>
#include <unordered_map>
#include <unordered_set>

namespace vouchers {

namespace {

QString T(const char* text) { return core::TranslateStr(QStringLiteral("Tositetarkistus"), QString::fromUtf8(text)); }

// The texts of the findings, translated once for the whole check.
struct Tekstit {
    QString numero = T("Tositteen no:");
    QString avain = T("Tositteen avain:");
    QString paiva = T("päivä ei kuulu tilikauteen.");
    QString saldo = T("debet ja kredit saldo ei täsmää.");
    QString tili = T("Jokin tilivalinta puuttuu tositteelta no:");
    QString tositteenArvo = T("sisältää arvon, jota ohjelma ei kirjoita:");
    QString tositteenVienti = T("viennillä on arvo, jota ohjelma ei kirjoita:");
    QString vienti = T("Viennillä");
    QString vienninArvo = T("on arvo, jota ohjelma ei kirjoita:");
    QString orpo = T("Vienti, jonka tositetta ei ole:");
    QString edellinenOrpo = T("Edellisen tilikauden vienti, jonka tositetta ei ole:");
    QString toinen = T("numero on annettu myös toiselle tositteelle.");

    QString dateText(long numero) const { return this->numero + u' ' + QString::number(numero) + u' ' + paiva; }
    QString balanceText(long numero) const { return this->numero + u' ' + QString::number(numero) + u' ' + saldo; }
    QString accountText(long numero) const { return tili + u' ' + QString::number(numero) + u'.'; }
    QString numberText(long numero) const { return this->numero + u' ' + QString::number(numero) + u' ' + toinen; }
};

// A value of a pass's current row: nothing when it is Null or a value the
// program never writes (which the pass tells apart).
std::optional<dao::Variant> usable(const dao::RowPass& rs, int column) {
    if (rs.isNull(column) || rs.fault(column)) return std::nullopt;
    return rs.value(column);
}

// The values of the row's columns, each read once, when every one is a
// value the program writes, as nearly every row holds; nothing when one is
// not (the row is then read with its faults told).
template <size_t N>
std::optional<std::array<dao::Variant, N>> kirjoitetut(const dao::RowPass& rs, const std::array<int, N>& columns) {
    std::array<dao::Variant, N> out;
    try {
        for (size_t i = 0; i < N; ++i) out[i] = rs.value(columns[i]);
    } catch (const dao::DaoError& e) {
        if (e.number() != dao::err::ValueNotWritten) throw;
        return std::nullopt;
    }
    return out;
}

// A value of those, or of the row read with its faults: nothing when it is
// Null or a value the program never writes.
template <size_t N>
std::optional<dao::Variant> kaytettava(const std::optional<std::array<dao::Variant, N>>& arvot, size_t i,
                                       const dao::RowPass& rs, int column) {
    if (!arvot) return usable(rs, column);
    if ((*arvot)[i].isNull()) return std::nullopt;
    return (*arvot)[i];
}

// A key as the book holds it, to read on from: a key the program never
// writes (one past 32 bits) among them. Nothing for a value that is no
// whole number.
std::optional<qint64> keyOf(const dao::RowPass& rs, int column) {
    if (rs.isNull(column)) return std::nullopt;
    if (const std::optional<QString> stored = rs.fault(column)) {
        bool ok = false;
        const qint64 key = stored->toLongLong(&ok);
        return ok ? std::optional<qint64>(key) : std::nullopt;
    }
    return qint64(core::NzLong(rs.value(column)));
}

// A voucher as the passes need it.
struct Tosite {
    cTositeTarkistusVirhe base;
    qint64 avain = 0;            // its key as the book holds it
    std::optional<QDate> day;
    bool automaatti = false;
    bool kelvollinen = true;     // every value of the voucher and its entries usable
    bool numeroKelpaa = true;
    bool numeroOn = false;       // its number is one the program writes
    bool avainKelpaa = false;    // its key is usable
    std::vector<QString> arvot;  // its values the program never writes, told
    dao::Currency erotus;        // debit minus credit of its entries
    int tilittomat = 0;          // entries without a valid account
};

}  // namespace

// The vouchers and their entries read a page at a time; every value the
// program never writes, every entry whose voucher is gone and every voucher
// numbered below 0 that is no work voucher of the program's is found on
// the way. Each page is a statement of its own, read through: between two
// pages the program may write the book, and then the check starts over.
class cTositeTarkistusVaiheittain::Tarkastus {
public:
    Tarkastus() { alusta(); }

    bool jatka(int rivit) {
        dao::Database db = core::DBCon().AvaaDB();
        for (int luettu = 0; vaihe_ != Vaihe::Valmis && luettu < rivit;) {
            luettu += std::max(askel(db, rivit - luettu), 1);
            // What has been read holds only while the book reads as it did
            // after the first step: written meanwhile, it is read again.
            if (db.contentStamp() != leima_) {
                alusta();
                poista(db);
            }
        }
        if (vaihe_ != Vaihe::Valmis) return false;
        if (!passit_) {
            passit_ = true;
            numerot();
            paivat();
            saldot();
            tilit();
        }
        return true;
    }

    const std::vector<cTositeTarkistusVirhe>& virheet() const { return found_; }

private:
    enum class Vaihe { Poisto, Tositteet, Jarjestys, Tilit, Viennit, EdellisetViennit, Valmis };
    // Rows of one statement, at most.
    static constexpr int kSivu = 10000;

    void alusta() {
        vaihe_ = Vaihe::Poisto;
        passit_ = false;
        jalkeen_.reset();
        tositteet_.clear();
        paikat_.clear();
        tilit_.clear();
        found_.clear();
    }

    // Entries whose voucher is gone and that hold neither an account nor an
    // amount go; the others are named below and kept. The book as it
    // reads afterwards is the one checked.
    void poista(dao::Database& db) {
        for (const auto& [p, tositteet] : {std::pair{"vi", "to"}, std::pair{"viE", "toE"}})
            db.Execute(QStringLiteral("DELETE FROM %1 WHERE NOT EXISTS (SELECT * FROM %2 WHERE %1.%1toID = %2.%2ID) "
                                      "AND (%1tlID Is Null OR %1tlID = 0) AND (%1Arvo Is Null OR %1Arvo = 0)")
                           .arg(QLatin1String(p), QLatin1String(tositteet)));
        leima_ = db.contentStamp();
        seuraava(Vaihe::Tositteet);
    }

    // The next step, of at most rivit rows; the rows it read.
    int askel(dao::Database& db, int rivit) {
        const int sivu = std::min(rivit, kSivu);
        switch (vaihe_) {
        case Vaihe::Poisto: poista(db); return 1;
        case Vaihe::Tositteet: return lueTositteet(db, sivu);
        case Vaihe::Jarjestys: return jarjesta(db);
        case Vaihe::Tilit: return lueTilit(db);
        case Vaihe::Viennit: return lueViennit(db, sivu);
        case Vaihe::EdellisetViennit: return orvot(db, sivu);
        case Vaihe::Valmis: break;
        }
        return 0;
    }

    void seuraava(Vaihe vaihe) {
        vaihe_ = vaihe;
        jalkeen_.reset();
    }

    // The next page of a table by its key: the statement's rows after the
    // last key read, in key order; the pass and its key's column.
    dao::RowPass sivu(dao::Database& db, const QString& select, const QString& avain, int rivit) const {
        QString sql = QStringLiteral("SELECT TOP %1 ").arg(rivit) + select;
        dao::Params params;
        if (jalkeen_) {
            sql += QStringLiteral(" WHERE %1 > ?").arg(avain);
            params.push_back(dao::Variant(static_cast<long long>(*jalkeen_)));
        }
        return dao::RowPass(db, sql + QStringLiteral(" ORDER BY ") + avain, params);
    }

    // Reads on from the page's rows; the step's rows.
    template <class Rivi>
    int lueSivu(dao::RowPass& rs, int avain, int rivit, Vaihe seuraavaksi, const Rivi& rivi) {
        int luettu = 0;
        while (rs.next()) {
            ++luettu;
            jalkeen_ = keyOf(rs, avain);
            rivi();
            // A key that cannot be read on from ends the table here.
            if (!jalkeen_) break;
        }
        const bool loppu = luettu < rivit || !jalkeen_;
        if (loppu) seuraava(seuraavaksi);
        return std::max(luettu, 1);
    }

    void lisaa(const cTositeTarkistusVirhe& base, const QString& teksti) {
        cTositeTarkistusVirhe f = base;
        f.VirheTeksti = teksti;
        found_.push_back(std::move(f));
    }

    // The voucher named by its number, or by its key when the number
    // cannot be read.
    template <class Avain>
    QString nimi(const Tosite& t, const Avain& avain) const {
        if (t.numeroKelpaa) return t_.numero + u' ' + QString::number(t.base.Numero);
        return t_.avain + u' ' + avain();
    }

    // For each value of the row that the program never writes, its text:
    // the row's name (kenen, made only for such a value) and the column
    // with the value.
    template <class Kenen>
    static std::vector<QString> arvot(const dao::RowPass& rs, std::initializer_list<std::pair<int, const char*>> columns,
                                      const Kenen& kenen) {
        std::vector<QString> out;
        for (const auto& [column, name] : columns)
            if (const std::optional<QString> arvo = rs.fault(column))
                out.push_back(kenen() + u' ' + QLatin1String(name) + QStringLiteral(" = ") + *arvo + u'.');
        return out;
    }

    // The vouchers in key order; their findings wait for the number order.
    int lueTositteet(dao::Database& db, int rivit) {
        dao::RowPass rs = sivu(db,
                               QStringLiteral("toID, toNumero, toPvm, toSelite, toAvaustosite, toPaatostosite, "
                                              "toAutomaatti FROM to"),
                               QStringLiteral("toID"), rivit);
        const int id = rs.column(QStringLiteral("toID")), numero = rs.column(QStringLiteral("toNumero")),
                  pvm = rs.column(QStringLiteral("toPvm")), selite = rs.column(QStringLiteral("toSelite")),
                  avaus = rs.column(QStringLiteral("toAvaustosite")), paatos = rs.column(QStringLiteral("toPaatostosite")),
                  automaatti = rs.column(QStringLiteral("toAutomaatti"));
        return lueSivu(rs, id, rivit, Vaihe::Jarjestys, [&] {
            Tosite t;
            t.avain = jalkeen_.value_or(0);
            const auto luetut = kirjoitetut(rs, std::array{id, numero, pvm});
            const std::optional<dao::Variant> avain = kaytettava(luetut, 0, rs, id);
            t.avainKelpaa = avain.has_value();
            t.base.ToId = avain ? core::NzLong(*avain) : 0;
            const std::optional<dao::Variant> n = kaytettava(luetut, 1, rs, numero);
            t.numeroKelpaa = luetut || !rs.fault(numero);
            t.numeroOn = n.has_value();
            t.base.Numero = n ? core::NzLong(*n) : 0;
            const std::optional<dao::Variant> paiva = kaytettava(luetut, 2, rs, pvm);
            if (paiva) {
                t.base.Paiva = paiva->toDate();
                t.day = t.base.Paiva.date();
            }
            t.base.Selite = core::NzString(rs.value(selite));
            t.base.Avaustosite = core::NzBoolean(rs.value(avaus));
            t.base.Paatostosite = core::NzBoolean(rs.value(paatos));
            t.automaatti = core::NzBoolean(rs.value(automaatti));
            if (!luetut)
                t.arvot = arvot(rs, {{id, "toID"}, {numero, "toNumero"}, {pvm, "toPvm"}}, [&] {
                    return nimi(t, [&] { return rs.fault(id).value_or(QString::number(t.base.ToId)); }) + u' ' +
                           t_.tositteenArvo;
                });
            t.kelvollinen = t.arvot.empty();
            tositteet_.push_back(std::move(t));
        });
    }

    // The vouchers in number order, and their values the program never
    // writes told in that order. Numbers that are all whole numbers the
    // program writes are ordered here as the book orders them; others (no
    // number, a text, a fraction) are ordered by the book.
    int jarjesta(dao::Database& db) {
        int luettu = 1;
        std::vector<size_t> jarjestys(tositteet_.size());
        std::iota(jarjestys.begin(), jarjestys.end(), size_t(0));
        if (std::all_of(tositteet_.begin(), tositteet_.end(), [](const Tosite& t) { return t.numeroOn; })) {
            std::sort(jarjestys.begin(), jarjestys.end(), [&](size_t a, size_t b) {
                return std::pair(tositteet_[a].base.Numero, tositteet_[a].avain) <
                       std::pair(tositteet_[b].base.Numero, tositteet_[b].avain);
            });
        } else {
            std::unordered_map<qint64, size_t> kohta;
            kohta.reserve(tositteet_.size());
            {
                dao::RowPass rs(db, QStringLiteral("SELECT toID FROM to ORDER BY toNumero, toID"));
                const int id = rs.column(QStringLiteral("toID"));
                while (rs.next())
                    if (const std::optional<qint64> avain = keyOf(rs, id)) kohta.emplace(*avain, kohta.size());
            }
            luettu = std::max<int>(int(kohta.size()), 1);
            // Another program wrote the book between the pages: it is read
            // again.
            if (kohta.size() != tositteet_.size() ||
                !std::all_of(tositteet_.begin(), tositteet_.end(), [&](const Tosite& t) { return kohta.count(t.avain); })) {
                alusta();
                return luettu;
            }
            std::sort(jarjestys.begin(), jarjestys.end(), [&](size_t a, size_t b) {
                return kohta.at(tositteet_[a].avain) < kohta.at(tositteet_[b].avain);
            });
        }
        std::vector<Tosite> jarjestetyt;
        jarjestetyt.reserve(tositteet_.size());
        for (const size_t i : jarjestys) jarjestetyt.push_back(std::move(tositteet_[i]));
        tositteet_ = std::move(jarjestetyt);
        paikat_.reserve(tositteet_.size());
        for (size_t i = 0; i < tositteet_.size(); ++i) {
            const Tosite& t = tositteet_[i];
            for (const QString& teksti : t.arvot) lisaa(t.base, teksti);
            if (t.avainKelpaa) paikat_[t.base.ToId] = i;
        }
        seuraava(Vaihe::Tilit);
        return luettu;
    }

    Tosite* tosite(const std::optional<dao::Variant>& avain) {
        if (!avain) return nullptr;
        const auto it = paikat_.find(core::NzLong(*avain));
        return it == paikat_.end() ? nullptr : &tositteet_[it->second];
    }

    int lueTilit(dao::Database& db) {
        dao::RowPass rs(db, QStringLiteral("SELECT tlID FROM tl"));
        const int id = rs.column(QStringLiteral("tlID"));
        while (rs.next()) tilit_.insert(core::NzLong(rs.value(id)));
        seuraava(Vaihe::Viennit);
        return std::max<int>(int(tilit_.size()), 1);
    }

    int lueViennit(dao::Database& db, int rivit) {
        dao::RowPass rs = sivu(db, QStringLiteral("viID, vitoID, vitlID, vikpID, viTyyppi, viArvo FROM vi"),
                               QStringLiteral("viID"), rivit);
        const int id = rs.column(QStringLiteral("viID")), to = rs.column(QStringLiteral("vitoID")),
                  tl = rs.column(QStringLiteral("vitlID")), kp = rs.column(QStringLiteral("vikpID")),
                  arvo = rs.column(QStringLiteral("viArvo")), tyyppi = rs.column(QStringLiteral("viTyyppi"));
        return lueSivu(rs, id, rivit, Vaihe::EdellisetViennit, [&] {
            const auto luetut = kirjoitetut(rs, std::array{to, tl, arvo, id, kp});
            Tosite* t = tosite(kaytettava(luetut, 0, rs, to));
            if (!t && (luetut || !rs.fault(to))) {
                orpo(rs, QStringLiteral("vi"), t_.orpo);
                return;
            }
            if (!luetut) {
                cTositeTarkistusVirhe base = t ? t->base : cTositeTarkistusVirhe();
                const std::vector<QString> viat =
                    arvot(rs, {{id, "viID"}, {to, "vitoID"}, {tl, "vitlID"}, {kp, "vikpID"}, {arvo, "viArvo"}}, [&] {
                        return t ? nimi(*t, [t] { return QString::number(t->base.ToId); }) + u' ' + t_.tositteenVienti
                                 : t_.vienti + u' ' + rs.fault(id).value_or(rs.value(id).toString()) + u' ' +
                                       t_.vienninArvo;
                    });
                for (const QString& teksti : viat) lisaa(base, teksti);
                if (t && !viat.empty()) t->kelvollinen = false;
                if (!t || !viat.empty()) return;
            }
            const QString side = core::NzString(rs.value(tyyppi));
            const dao::Currency summa = core::NzCurrency(luetut ? (*luetut)[2] : rs.value(arvo));
            if (core::OnDebet(side)) t->erotus += summa;
            else if (core::OnKredit(side)) t->erotus -= summa;
            if (!tilit_.count(core::NzLong(luetut ? (*luetut)[1] : rs.value(tl)))) ++t->tilittomat;
        });
    }

    // An entry of the table p whose voucher is gone, named with its
    // account and amount.
    void orpo(const dao::RowPass& rs, const QString& p, const QString& teksti) {
        const int id = rs.column(p + QStringLiteral("ID")), tl = rs.column(p + QStringLiteral("tlID")),
                  arvo = rs.column(p + QStringLiteral("Arvo")), to = rs.column(p + QStringLiteral("toID"));
        auto raaka = [&](int c) { return rs.fault(c).value_or(rs.value(c).toString()); };
        cTositeTarkistusVirhe f;
        f.VirheTeksti = teksti + QStringLiteral(" %1 %2, %3 %4, %5 %6: %7 %8.")
                                     .arg(p + QStringLiteral("ID"), raaka(id), p + QStringLiteral("toID"), raaka(to),
                                          p + QStringLiteral("tlID"), raaka(tl), raaka(arvo),
                                          raaka(rs.column(p + QStringLiteral("Tyyppi"))));
        found_.push_back(std::move(f));
    }

    // The previous year's entries whose voucher is gone, a page of entries
    // at a time.
    int orvot(dao::Database& db, int rivit) {
        dao::RowPass rs =
            sivu(db,
                 QStringLiteral("viEID, viEtoID, viEtlID, viETyyppi, viEArvo, (SELECT COUNT(*) FROM toE WHERE "
                                "viE.viEtoID = toE.toEID) AS Tositteita FROM viE"),
                 QStringLiteral("viEID"), rivit);
        const int id = rs.column(QStringLiteral("viEID")), tositteita = rs.column(QStringLiteral("Tositteita"));
        return lueSivu(rs, id, rivit, Vaihe::Valmis, [&] {
            if (core::NzLong(rs.value(tositteita)) == 0) orpo(rs, QStringLiteral("viE"), t_.edellinenOrpo);
        });
    }

    // The vouchers of the date and balance passes: the book's own (number
    // 0 and up), not the automatic ones, whose values are usable.
    static bool omaKelvollinen(const Tosite& t) { return t.kelvollinen && t.base.Numero >= 0 && !t.automaatti; }

    // Each of the book's own vouchers (not the automatic ones) whose number
    // another of them has too, in the order of the vouchers.
    void numerot() {
        const auto oma = [](const Tosite& t) { return t.numeroKelpaa && t.numeroOn && t.base.Numero >= 0 && !t.automaatti; };
        std::unordered_map<long, int> kerrat;
        for (const Tosite& t : tositteet_)
            if (oma(t)) ++kerrat[t.base.Numero];
        for (const Tosite& t : tositteet_)
            if (oma(t) && kerrat[t.base.Numero] > 1) lisaa(t.base, t_.numberText(t.base.Numero));
    }

    // Both ends of the year are inside; the time of day does not count. A
    // voucher without a date gives one finding.
    void paivat() {
        const QDate alku = core::TilikausiAlku.date();
        const QDate loppu = core::TilikausiLoppu.date();
        for (const Tosite& t : tositteet_) {
            if (!omaKelvollinen(t)) continue;
            if (!t.day) {
                lisaa(t.base, t_.dateText(t.base.Numero));
                continue;
            }
            if (*t.day < alku) lisaa(t.base, t_.dateText(t.base.Numero));
            if (*t.day > loppu) lisaa(t.base, t_.dateText(t.base.Numero));
        }
    }

    // Every entry of the voucher counts (opening, closing and automatic
    // ones too), by its side; other codes count nowhere. The sums are exact;
    // a difference above 0.0001 is reported.
    void saldot() {
        const dao::Currency tolerance = dao::Currency::fromRaw(1);
        for (const Tosite& t : tositteet_)
            if (omaKelvollinen(t) && t.erotus.abs() > tolerance) lisaa(t.base, t_.balanceText(t.base.Numero));
    }

    // Each entry of a book's own voucher (automatic ones included) whose
    // account does not exist, an entry without account too.
    void tilit() {
        for (const Tosite& t : tositteet_)
            if (t.kelvollinen && t.base.Numero >= 0)
                for (int i = 0; i < t.tilittomat; ++i) lisaa(t.base, t_.accountText(t.base.Numero));
    }

    const Tekstit t_;
    Vaihe vaihe_ = Vaihe::Poisto;
    bool passit_ = false;
    std::optional<qint64> jalkeen_;  // the last key read of the table at hand
    dao::ContentStamp leima_;
    std::vector<Tosite> tositteet_;
    std::unordered_map<long, size_t> paikat_;
    std::unordered_set<long> tilit_;
    std::vector<cTositeTarkistusVirhe> found_;
};

cTositeTarkistusVaiheittain::cTositeTarkistusVaiheittain() : d_(std::make_unique<Tarkastus>()) {}

cTositeTarkistusVaiheittain::~cTositeTarkistusVaiheittain() = default;

bool cTositeTarkistusVaiheittain::Jatka(int rivit) { return d_->jatka(rivit); }

const std::vector<cTositeTarkistusVirhe>& cTositeTarkistusVaiheittain::Virheet() const { return d_->virheet(); }

std::vector<cTositeTarkistusVirhe> cTositeTarkistus::TarkistaTositteet() {
    cTositeTarkistusVaiheittain tarkistus;
    while (!tarkistus.Jatka(std::numeric_limits<int>::max())) {
    }
    return tarkistus.Virheet();
}

}  // namespace vouchers
