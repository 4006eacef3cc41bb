#include "maintenance/yearchange/kaudenvaihto.h"

#include "core/dbc.h"
#include "core/globals.h"
#include "core/nz.h"
#include "core/settings.h"
#include "core/ui/entriesaparttold.h"
#include "core/ui/translator.h"
#include "platform/dao/database.h"
#include "platform/dao/rowpass.h"
#include "reportctl/reportglobals.h"
#include "statement_models/malli.h"
#include "statements/statements.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace maintenance {

namespace {

const QString kAvausSelite = QStringLiteral("Tilinavausviennit");

void vaihe(const KaudenVaihtoSeuranta& s, const QString& teksti) {
    if (s.vaihe) s.vaihe(teksti);
}
void valmis(const KaudenVaihtoSeuranta& s, int arvo) {
    if (s.valmis) s.valmis(arvo);
}
void rivi(const KaudenVaihtoSeuranta& s) {
    if (s.rivi) s.rivi();
}

struct Tilikaudet {
    dao::Date alku, loppu, edAlku, edLoppu;
};

// One opening entry.
struct AvausVienti {
    long tlID = 0;
    QString tyyppi;
    dao::Currency arvo;
};

// The opening entries of the new year, computed from the closing balance
// sheet before anything moves.
struct Avaus {
    // The balance sheet has account lines: the voucher is booked, even
    // when every balance is zero.
    bool tilirivit = false;
    std::vector<AvausVienti> viennit;
    dao::Currency debet, kredit;
};

// Step 2: the earlier previous year goes.
void poistaHistoria(dao::Database& db) {
    db.Execute(QStringLiteral("DELETE FROM viE"));
    db.Execute(QStringLiteral("DELETE FROM toE"));
}

// The year's vouchers that hold nothing: no entry and no text (a blank
// one counts as none), and not the program's own. A voucher begun in a
// window and never written, in this copy of the program or in another one
// on the same book, is such. Which vouchers hold entries is read from every
// entry of the table (viennilliset), not from an index that may miss some.
std::vector<std::pair<long, KaudenVaihtoTulos::TyhjaTosite>> tyhjatTositteet(
    dao::Database& db, const std::unordered_set<std::int64_t>& viennilliset) {
    std::vector<std::pair<long, KaudenVaihtoTulos::TyhjaTosite>> tyhjat;
    dao::Recordset rs = db.OpenRecordset(
        QStringLiteral("SELECT toID, toNumero, toPvm, toSelite FROM [to] WHERE toAutomaatti = False ORDER BY toNumero, toID"),
        dao::RecordsetType::Snapshot);
    for (; !rs.isEOF(); rs.MoveNext()) {
        const long toID = core::NzLong(rs.value(QStringLiteral("toID")));
        if (viennilliset.count(toID) != 0) continue;
        if (!core::NzString(rs.value(QStringLiteral("toSelite"))).trimmed().isEmpty()) continue;
        const dao::Variant pvm = rs.value(QStringLiteral("toPvm"));
        tyhjat.push_back({toID, {core::NzLong(rs.value(QStringLiteral("toNumero"))), pvm.isNull() ? dao::Date() : pvm.toDate()}});
    }
    rs.Close();
    return tyhjat;
}

// Step 3: every entry and voucher into the previous-year tables under the
// same keys, so each copied entry still names its copied voucher; the
// vouchers that hold nothing are left out (and returned). Values are copied
// as stored (a Null stays Null) but for the cost centre, where a missing
// one is written as 0.
std::vector<KaudenVaihtoTulos::TyhjaTosite> siirraVertailutietoihin(dao::Database& db, const KaudenVaihtoSeuranta& s,
                                                                    const std::unordered_set<std::int64_t>& viennilliset) {
    db.Execute(QStringLiteral(
        "INSERT INTO viE (viEID, viEtlID, viEtoID, viETyyppi, viEArvo, viESelite, viEAvausvienti, viEPaatosvienti, "
        "viEAutomaatti, viEkpID) "
        "SELECT viID, vitlID, vitoID, viTyyppi, viArvo, viSelite, viAvausvienti, viPaatosvienti, viAutomaatti, vikpID "
        "FROM vi"));
    db.Execute(QStringLiteral("UPDATE viE SET viEkpID = 0 WHERE viEkpID Is Null"));
    rivi(s);
    db.Execute(QStringLiteral(
        "INSERT INTO toE (toEID, toENumero, toEpvm, toESelite, toEAvaustosite, toEPaatostosite, toEAutomaatti) "
        "SELECT toID, toNumero, toPvm, toSelite, toAvaustosite, toPaatostosite, toAutomaatti FROM [to]"));
    std::vector<KaudenVaihtoTulos::TyhjaTosite> jatetyt;
    for (const auto& [toID, tosite] : tyhjatTositteet(db, viennilliset)) {
        db.Execute(QStringLiteral("DELETE FROM toE WHERE toEID = ?"), {dao::Variant(toID)});
        jatetyt.push_back(tosite);
    }
    rivi(s);
    return jatetyt;
}

// Step 4.
void poistaViennit(dao::Database& db) {
    db.Execute(QStringLiteral("DELETE FROM vi"));
    db.Execute(QStringLiteral("DELETE FROM [to]"));
}

// Step 5, in the book: the new year in the association's settings.
void tallennaPaivamaarat(dao::Database& db, const Tilikaudet& t) {
    core::TallennaTilikaudet(db, t.alku, t.loppu, t.edAlku, t.edLoppu);
}

// Step 1, at its end: one opening entry per account line of the closing
// balance sheet whose balance is not zero. Assets (the model's first
// top-level group) keep their side, the rest are booked the other way
// round; the amount is always positive.
Avaus laskeAvausviennit(dao::Database& db) {
    Avaus a;
    dao::Recordset rs = db.OpenRecordset(
        QStringLiteral("SELECT tasetlID, tasePrintGroup, taseLoppusaldo FROM tase "
                       "WHERE tasetlID > 0 AND taseIsGroupRow = False ORDER BY taseID"),
        dao::RecordsetType::Snapshot);
    const dao::Field tlID = rs.field(QStringLiteral("tasetlID"));
    const dao::Field ryhma = rs.field(QStringLiteral("tasePrintGroup"));
    const dao::Field saldo = rs.field(QStringLiteral("taseLoppusaldo"));
    for (; !rs.isEOF(); rs.MoveNext()) {
        a.tilirivit = true;
        const dao::Currency s = core::NzCurrency(saldo.valueRef());
        if (s.isZero()) continue;
        const bool vastaavaa = core::NzLong(ryhma.valueRef()) == 1;
        const bool debet = (s > dao::Currency()) == vastaavaa;
        a.viennit.push_back({core::NzLong(tlID.valueRef()), debet ? QStringLiteral("D") : QStringLiteral("K"), s.abs()});
        (debet ? a.debet : a.kredit) += s.abs();
    }
    rs.Close();
    return a;
}

// Step 6: the opening voucher 0 dated the new year's first day with the
// opening entries. Without account lines in the balance sheet nothing is
// booked.
void kirjaaAvausviennit(dao::Database& db, const dao::Date& uusiAlku, const Avaus& a, const KaudenVaihtoSeuranta& s) {
    if (!a.tilirivit) return;
    dao::Recordset to = db.OpenRecordset(QStringLiteral("SELECT * FROM [to] WHERE toID = 0"), dao::RecordsetType::Dynaset);
    to.AddNew();
    to.setValue(QStringLiteral("toNumero"), dao::Variant(0L));
    to.setValue(QStringLiteral("toPvm"), dao::Variant(uusiAlku));
    to.setValue(QStringLiteral("toSelite"), dao::Variant(kAvausSelite));
    to.setValue(QStringLiteral("toAvaustosite"), dao::Variant(true));
    to.setValue(QStringLiteral("toAutomaatti"), dao::Variant(false));
    const long toID = core::NzLong(to.value(QStringLiteral("toID")));
    to.Update();
    to.Close();

    // Every column named: the entry has no text, cost centre or closing mark.
    for (const AvausVienti& v : a.viennit) {
        db.Execute(QStringLiteral("INSERT INTO vi (vitlID, vitoID, viTyyppi, viArvo, viSelite, viAvausvienti, "
                                  "viPaatosvienti, viAutomaatti, vikpID) VALUES (?, ?, ?, ?, Null, True, False, False, "
                                  "Null)"),
                   {dao::Variant(v.tlID), dao::Variant(toID), dao::Variant(v.tyyppi), dao::Variant(v.arvo)});
        rivi(s);
    }
}

// Step 7: the previous year's budget goes, the current becomes the
// previous and the next the current; no row is left as the next year's.
void siirraBudjetit(dao::Database& db) {
    db.Execute(QStringLiteral("DELETE FROM bu WHERE buEdellinen = True"));
    db.Execute(QStringLiteral("UPDATE bu SET buEdellinen = True WHERE buNykyinen = True"));
    db.Execute(QStringLiteral("UPDATE bu SET buNykyinen = False"));
    db.Execute(QStringLiteral("UPDATE bu SET buNykyinen = True WHERE buTuleva = True"));
    db.Execute(QStringLiteral("UPDATE bu SET buTuleva = False"));
}

// The year's vouchers whose entries' debits and credits differ, in the
// order of their numbers (the profit bookings the change has just made are
// the program's own, and are not among them): an entry lost (a repair that could not read it)
// or one typed on the wrong side leaves one so, and the balance sheet, and
// with it the opening entries, is out of balance by as much.
std::vector<KaudenVaihtoTulos::EpatasainenTosite> epatasaisetTositteet(dao::Database& db) {
    std::vector<KaudenVaihtoTulos::EpatasainenTosite> out;
    dao::Recordset rs = db.OpenRecordset(
        QStringLiteral("SELECT toID, toNumero, toPvm, viTyyppi, viArvo FROM [to] INNER JOIN vi ON vi.vitoID = "
                       "[to].toID WHERE toAutomaatti = False ORDER BY toNumero, toID"),
        dao::RecordsetType::Snapshot);
    long current = 0;
    KaudenVaihtoTulos::EpatasainenTosite t;
    auto close = [&] {
        if (current != 0 && !t.erotus.isZero()) out.push_back(t);
    };
    for (; !rs.isEOF(); rs.MoveNext()) {
        const long toID = core::NzLong(rs.value(QStringLiteral("toID")));
        if (toID != current) {
            close();
            current = toID;
            t = {core::NzLong(rs.value(QStringLiteral("toNumero"))), core::NzDate(rs.value(QStringLiteral("toPvm"))),
                 dao::Currency()};
        }
        const dao::Currency arvo = core::NzCurrency(rs.value(QStringLiteral("viArvo")));
        const bool debet = core::NzString(rs.value(QStringLiteral("viTyyppi"))).compare(QLatin1String("D"),
                                                                                       Qt::CaseInsensitive) == 0;
        t.erotus += debet ? arvo : -arvo;
    }
    close();
    rs.Close();
    return out;
}

// Rolls the change back to the depth it started at.
void peru(dao::Database& db, int syvyys) {
    try {
        while (db.transactionDepth() > syvyys) db.Rollback();
    } catch (...) {
        // The engine could not roll back: letting the connection go rolls
        // the open transaction back as the file is closed.
        core::DBCon().SuljeDB();
    }
}

// Commits the change. A commit whose last writes fail may be in the book
// all the same (the disk failed after the book was whole): the book's year,
// read again, tells. In the book, the disk's error is returned, to be told
// beside the change made; otherwise the error goes on, and nothing of the
// change is in the book.
std::exception_ptr vahvista(dao::Database& db, const Tilikaudet& vanhat, const Tilikaudet& uudet) {
    try {
        db.CommitTrans();
        return nullptr;
    } catch (const std::exception&) {
        const std::exception_ptr virhe = std::current_exception();
        bool kirjanpidossa = false;
        try {
            kirjanpidossa = db.transactionDepth() == 0 && core::TilikausiEnnallaan(db, uudet.alku, uudet.loppu) &&
                            !core::TilikausiEnnallaan(db, vanhat.alku, vanhat.loppu);
        } catch (const std::exception&) {
            // The book cannot be read now: it is opened again as it stands
            // on the disk, where a change not committed is undone.
        }
        if (!kirjanpidossa) throw;
        return virhe;
    }
}

KaudenVaihtoTulos tulos(KaudenVaihtoTulos::Tila tila) {
    KaudenVaihtoTulos t;
    t.tila = tila;
    return t;
}

// The first year a book holds, and the last.
constexpr int kEnsimmainenVuosi = 100;
constexpr int kViimeinenVuosi = 9999;

QString kaudenVaihtoT(const char* text) {
    return core::TranslateStr(QStringLiteral("frmKaudenVaihto"), QString::fromUtf8(text));
}

// A column of the pass as a message names its value: as stored when the
// program never writes it so, nothing for Null.
QString nimeksi(const dao::RowPass& rs, int c) {
    if (const std::optional<QString> arvo = rs.fault(c)) return *arvo;
    return rs.isNull(c) ? QStringLiteral("Null") : QString::number(core::NzLong(rs.value(c)));
}

// A column of a pass, by its name.
struct Sarake {
    const char* nimi;
    int c;
};
Sarake sarake(const dao::RowPass& rs, const char* nimi) { return {nimi, rs.column(QLatin1String(nimi))}; }

// What the change reads of the year's vouchers and entries before anything
// moves.
struct Kannettavat {
    // What it cannot carry, each named by its voucher (an entry without one
    // by its own key).
    QStringList syyt;
    // The vouchers that hold an entry.
    std::unordered_set<std::int64_t> viennilliset;
};

// The vouchers and entries the change cannot carry: a voucher without a
// date or dated outside the year to close (alku to loppu, as the statements
// compare dates; the program's own work vouchers aside), an entry whose
// voucher is not in the book, an entry whose account is not in the chart,
// an entry of the previous year whose voucher is not among the previous
// year's (one of a voucher of the closing year would be deleted with the
// previous year and be missing from the opening entries), and any key, number,
// amount or date of a voucher or an entry that the program never writes.
// The amounts of such an entry would be moved into the closed year but left
// out of its opening entries. Every entry of the table is read as stored,
// in no index's order.
Kannettavat kantamattomatTositteet(dao::Database& db, const dao::Date& alku, const dao::Date& loppu) {
    const auto T = kaudenVaihtoT;
    Kannettavat k;
    std::unordered_map<std::int64_t, QString> nimet;  // toID -> the voucher's name
    {
        dao::RowPass rs(db, QStringLiteral("SELECT toID, toNumero, toPvm, toAutomaatti FROM [to] ORDER BY toNumero, toID"));
        const Sarake sarakkeet[] = {sarake(rs, "toID"), sarake(rs, "toNumero"), sarake(rs, "toPvm")};
        const int id = sarakkeet[0].c, numero = sarakkeet[1].c, pvm = sarakkeet[2].c;
        const int automaatti = rs.column(QStringLiteral("toAutomaatti"));
        while (rs.next()) {
            const QString nimi = T("Tosite") + u' ' + (rs.isNull(numero) ? QString() : nimeksi(rs, numero));
            if (!rs.fault(id)) nimet[rs.value(id).toLong()] = nimi;
            if (rs.isNull(pvm)) {
                k.syyt << nimi + QStringLiteral(": ") + T("tositteella ei ole päivämäärää.");
            } else if (!rs.fault(pvm) && (rs.fault(automaatti) || !core::NzBoolean(rs.value(automaatti)))) {
                const dao::Date d = rs.value(pvm).toDate();
                if (d < alku || d > loppu)
                    k.syyt << nimi + QStringLiteral(": ") + T("tositteen päivämäärä ei ole päättyvällä tilikaudella:") +
                                  u' ' + d.toShortString() +
                                  (d.hasTime() ? u' ' + d.time().toString(QStringLiteral("H:mm")) : QString());
            }
            for (const Sarake& c : sarakkeet)
                if (const std::optional<QString> arvo = rs.fault(c.c))
                    k.syyt << nimi + QStringLiteral(": ") + T("arvo, jota ohjelma ei kirjoita:") + u' ' +
                                  QLatin1String(c.nimi) + QStringLiteral(" = ") + *arvo;
        }
    }
    std::unordered_set<std::int64_t> tilit;
    {
        dao::RowPass rs(db, QStringLiteral("SELECT tlID FROM tl"));
        const int id = rs.column(QStringLiteral("tlID"));
        while (rs.next())
            if (!rs.fault(id) && !rs.isNull(id)) tilit.insert(rs.value(id).toLong());
    }
    // The entries in the order of their vouchers' keys, as the reasons are told.
    struct Syy {
        std::int64_t tosite, vienti;
        QString teksti;
    };
    std::vector<Syy> syyt;
    dao::RowPass rs(db, QStringLiteral("SELECT vitoID, viID, vitlID, vikpID, viArvo FROM vi"));
    const Sarake sarakkeet[] = {sarake(rs, "vitoID"), sarake(rs, "viID"), sarake(rs, "vitlID"), sarake(rs, "vikpID"),
                                sarake(rs, "viArvo")};
    const int tosite = sarakkeet[0].c, vienti = sarakkeet[1].c, tili = sarakkeet[2].c, arvo = sarakkeet[4].c;
    while (rs.next()) {
        const bool toLuettu = !rs.fault(tosite) && !rs.isNull(tosite);
        const std::int64_t toID = toLuettu ? rs.value(tosite).toLong() : std::numeric_limits<std::int64_t>::min();
        const std::int64_t viID = rs.fault(vienti) || rs.isNull(vienti) ? 0 : rs.value(vienti).toLong();
        if (toLuettu) k.viennilliset.insert(toID);
        const auto it = toLuettu ? nimet.find(toID) : nimet.end();
        const QString nimi = it != nimet.end() ? it->second : T("Vienti") + u' ' + nimeksi(rs, vienti);
        auto syy = [&](const QString& teksti) { syyt.push_back({toID, viID, nimi + QStringLiteral(": ") + teksti}); };
        if (it == nimet.end() && !rs.fault(tosite))
            syy(T("viennin tositetta ei ole kirjanpidossa:") + QStringLiteral(" vitoID = ") + nimeksi(rs, tosite));
        if (!rs.fault(tili) && (rs.isNull(tili) || tilit.count(rs.value(tili).toLong()) == 0))
            syy(T("viennin tiliä ei ole tilikartassa:") + QStringLiteral(" vitlID = ") + nimeksi(rs, tili));
        for (const Sarake& c : sarakkeet)
            if (const std::optional<QString> f = rs.fault(c.c))
                syy((c.c == arvo ? T("viennin summa ei ole luku:")
                                 : T("arvo, jota ohjelma ei kirjoita:") + u' ' + QLatin1String(c.nimi) +
                                       QStringLiteral(" =")) +
                    u' ' + *f);
    }
    for (const core::IrrallinenVienti& v : core::IrrallisetViennit(db))
        if (v.edellinen) syyt.push_back({v.tosite, v.vienti, core::IrrallinenVientiRivi(v)});
    std::stable_sort(syyt.begin(), syyt.end(),
                     [](const Syy& a, const Syy& b) { return std::tie(a.tosite, a.vienti) < std::tie(b.tosite, b.vienti); });
    for (const Syy& s : syyt) k.syyt << s.teksti;
    return k;
}

// What the change cannot carry: a new year outside the years a book holds,
// or the vouchers of kantamattomatTositteet. The vouchers that hold an
// entry go into viennilliset.
std::optional<KaudenVaihtoTulos> kantamattomat(dao::Database& db, const KaudenVaihtoValinnat& valinnat,
                                               std::unordered_set<std::int64_t>& viennilliset) {
    for (const dao::Date& d : {VuodenPaasta(valinnat.alku), VuodenPaasta(valinnat.loppu)}) {
        const int vuosi = d.date().year();
        if (vuosi < kEnsimmainenVuosi || vuosi > kViimeinenVuosi) return tulos(KaudenVaihtoTulos::UusiVuosiUlkona);
    }
    Kannettavat k = kantamattomatTositteet(db, valinnat.alku, valinnat.loppu);
    viennilliset = std::move(k.viennilliset);
    if (k.syyt.isEmpty()) return std::nullopt;
    KaudenVaihtoTulos esto = tulos(KaudenVaihtoTulos::EiKanneta);
    esto.kantamattomat = k.syyt;
    return esto;
}

// Step 1, inside the change's transaction: the checks that may refuse the
// change, the profit bookings, the closing balance sheet and the opening
// entries computed from it (into avaus). The refusal, if any; the caller
// rolls back or commits.
std::optional<KaudenVaihtoTulos> tarkistaJaLaske(dao::Database& db, const KaudenVaihtoValinnat& valinnat,
                                                 const KaudenVaihtoSeuranta& s, Avaus& avaus,
                                                 std::unordered_set<std::int64_t>& viennilliset) {
    const dao::Date alku = valinnat.alku;
    const dao::Date loppu = valinnat.loppu;
    if (!core::TilikausiEnnallaan(db, alku, loppu) || alku != core::TilikausiAlku || loppu != core::TilikausiLoppu)
        return tulos(KaudenVaihtoTulos::VaihdettuMuualla);
    if (std::optional<KaudenVaihtoTulos> esto = kantamattomat(db, valinnat, viennilliset)) return esto;
    long tulosMaID = 0;
    if (valinnat.teeAvausviennit) {
        reports::TiliErottelu = true;
        statement_models::cMalli malli;
        malli.Read(valinnat.tasemalliID);
        tulosMaID = malli.TulosMaID();
        // An account that the two models leave out would be left out of the
        // opening entries: nothing is written.
        if (tulosMaID != 0) {
            KaudenVaihtoTulos esto = tulos(KaudenVaihtoTulos::TilejaPuuttuu);
            esto.tilit = statements::TilitMallienUlkopuolella(db, valinnat.tasemalliID, alku, loppu,
                                                              statements::Automaattiset::Pois);
            if (!esto.tilit.empty()) return esto;
        }
    }
    statements::TyhjennaTulaJaTase(db);
    if (!valinnat.teeAvausviennit) return std::nullopt;
    if (tulosMaID == 0) return tulos(KaudenVaihtoTulos::EiTuloslaskelmaa);
    const QStringList esteet = statements::TeeAutomaattikirjaukset(tulosMaID, alku, loppu, s.bar, false);
    statements::LaskeTase(valinnat.tasemalliID, alku, loppu, nullptr);
    avaus = laskeAvausviennit(db);
    // The last guard: the new year never opens out of balance.
    if (avaus.debet == avaus.kredit) return std::nullopt;
    KaudenVaihtoTulos esto = tulos(KaudenVaihtoTulos::AvausEiTasmaa);
    esto.debet = avaus.debet;
    esto.kredit = avaus.kredit;
    esto.voitonEsteet = esteet;
    esto.epatasaiset = epatasaisetTositteet(db);
    return esto;
}

}  // namespace

dao::Date VuodenPaasta(const dao::Date& d) { return d.addYears(1); }

KaudenVaihtoTulos VaihdaTilikausi(const KaudenVaihtoValinnat& valinnat, const KaudenVaihtoSeuranta& s) {
    // A year the program does not work in is no year to close: its dates
    // would move every voucher over the previous year.
    if (const std::optional<core::BrokenYear> vuosi = core::TilikausiEiKaytossa()) {
        KaudenVaihtoTulos esto = tulos(KaudenVaihtoTulos::EiKaytossa);
        esto.vuosi = *vuosi;
        return esto;
    }
    reports::RaporttiKpID = 0;
    dao::Database db = core::DBCon().AvaaDB();
    vaihe(s, core::TranslateStr(QStringLiteral("frmKaudenVaihto"), QStringLiteral("Lasketaan tilikauden tase.")));

    // Each date moves on by itself: the previous year's new dates are not
    // taken from the closed year's.
    const Tilikaudet vanhat{core::TilikausiAlku, core::TilikausiLoppu, core::EdTilikausiAlku, core::EdTilikausiLoppu};
    const Tilikaudet uudet{VuodenPaasta(vanhat.alku), VuodenPaasta(vanhat.loppu), VuodenPaasta(vanhat.edAlku),
                           VuodenPaasta(vanhat.edLoppu)};

    std::vector<KaudenVaihtoTulos::TyhjaTosite> tyhjat;
    std::exception_ptr levyvirhe;
    const int syvyys = db.transactionDepth();
    db.BeginTrans();
    try {
        Avaus avaus;
        std::unordered_set<std::int64_t> viennilliset;
        if (const std::optional<KaudenVaihtoTulos> esto = tarkistaJaLaske(db, valinnat, s, avaus, viennilliset)) {
            // The refusal of a model without an income model keeps the
            // emptied work tables; the others leave the book as it was.
            if (esto->tila == KaudenVaihtoTulos::EiTuloslaskelmaa)
                db.CommitTrans();
            else
                peru(db, syvyys);
            return *esto;
        }
        valmis(s, 1);

        vaihe(s, core::TranslateStr(QStringLiteral("frmKaudenVaihto"), QStringLiteral("Poistetaan vanhat historiatiedot.")));
        poistaHistoria(db);
        valmis(s, 2);

        vaihe(s, core::TranslateStr(QStringLiteral("frmKaudenVaihto"), QStringLiteral("Siirretään viennit vertailutietoihin.")));
        tyhjat = siirraVertailutietoihin(db, s, viennilliset);
        valmis(s, 3);

        vaihe(s, core::TranslateStr(QStringLiteral("frmKaudenVaihto"), QStringLiteral("Poistetaan viennit.")));
        poistaViennit(db);
        valmis(s, 4);

        vaihe(s, core::TranslateStr(QStringLiteral("frmKaudenVaihto"), QStringLiteral("Vaihdetaan tilikausien päivämäärät.")));
        tallennaPaivamaarat(db, uudet);
        valmis(s, 5);

        if (valinnat.teeAvausviennit) {
            vaihe(s, core::TranslateStr(QStringLiteral("frmKaudenVaihto"), QStringLiteral("Kirjataan avausviennit.")));
            kirjaaAvausviennit(db, uudet.alku, avaus, s);
        }
        valmis(s, 6);

        vaihe(s, core::TranslateStr(QStringLiteral("frmKaudenVaihto"), QStringLiteral("Siirretään budjetit.")));
        siirraBudjetit(db);
        levyvirhe = vahvista(db, vanhat, uudet);
    } catch (...) {
        // Nothing of the change is kept: the transaction is undone, and the
        // failure goes on to the window. Every step stops at its first
        // failure, so none runs on outside the transaction.
        peru(db, syvyys);
        throw;
    }

    // The book holds the new year: the program follows it.
    core::TilikausiAlku = uudet.alku;
    core::EdTilikausiAlku = uudet.edAlku;
    core::TilikausiLoppu = uudet.loppu;
    core::EdTilikausiLoppu = uudet.edLoppu;
    core::RaporttiAlkuPvm = core::TilikausiAlku;
    core::RaporttiLoppuPvm = core::TilikausiLoppu;
    valmis(s, 7);
    KaudenVaihtoTulos tehty = tulos(KaudenVaihtoTulos::Tehty);
    tehty.tyhjat = std::move(tyhjat);
    tehty.levyvirhe = levyvirhe;
    return tehty;
}

}  // namespace maintenance
