/*
 * Finds the entries whose voucher is not among their own year's vouchers, in both years' tables.
 * IrrallisetViennit runs one query twice through lue: the year's entries against the year's
 * vouchers, then the previous year's entries against the previous year's vouchers. Each run also
 * looks the voucher key up among the other year's vouchers to give its number there.
 */
#include "core/entriesapart.h"

#include "platform/dao/rowpass.h"

#include <limits>

namespace core {

namespace {

// The entries of the table p whose voucher is not in the table omat, with
// the number of a voucher of that key in the table toiset.
void lue(dao::Database& db, const QString& p, const QString& omat, const QString& toiset,
         std::vector<IrrallinenVienti>& out) {
    // A Null voucher key is selected by its own test, since NOT IN alone does not select a Null.
    // The LEFT JOIN keeps entries whose voucher neither year has; for them toinen is Null.
    dao::RowPass rs(db, QStringLiteral("SELECT e.%1ID, e.%1toID, e.%1tlID, e.%1Arvo, e.%1Tyyppi, o.%3ID AS toinen, "
                                       "o.%3Numero AS numero FROM %1 AS e LEFT JOIN [%3] AS o ON o.%3ID = e.%1toID "
                                       "WHERE e.%1toID IS NULL OR e.%1toID NOT IN (SELECT %2ID FROM [%2]) "
                                       "ORDER BY e.%1ID")
                            .arg(p, omat, toiset));
    const int id = rs.column(p + QStringLiteral("ID")), to = rs.column(p + QStringLiteral("toID")),
              tl = rs.column(p + QStringLiteral("tlID")), arvo = rs.column(p + QStringLiteral("Arvo")),
              tyyppi = rs.column(p + QStringLiteral("Tyyppi")), toinen = rs.column(QStringLiteral("toinen")),
              numero = rs.column(QStringLiteral("numero"));
    // A value as stored, also one the program never writes.
    auto raaka = [&](int c) { return rs.fault(c).value_or(rs.value(c).toString()); };
    // A key that is Null, or one the row pass reports as a fault, becomes the least 64-bit value
    // instead of a number.
    auto avain = [&](int c) {
        return rs.fault(c) || rs.isNull(c) ? std::numeric_limits<std::int64_t>::min() : rs.value(c).toLong();
    };
    while (rs.next()) {
        IrrallinenVienti v;
        v.edellinen = p == QLatin1String("viE");
        v.vienti = avain(id);
        v.tosite = avain(to);
        // toinen comes from the join on the other year's vouchers, so the number stays empty when
        // neither year has the voucher.
        if (!rs.isNull(toinen)) v.toisenVuodenNumero = raaka(numero);
        // For p "vi" this gives "viID <key>, vitoID <key>, vitlID <key>: <amount> <type>." with
        // each value as stored, faulty ones included.
        v.tiedot = QStringLiteral("%1 %2, %3 %4, %5 %6: %7 %8.")
                       .arg(p + QStringLiteral("ID"), raaka(id), p + QStringLiteral("toID"), raaka(to),
                            p + QStringLiteral("tlID"), raaka(tl), raaka(arvo), raaka(tyyppi));
        out.push_back(std::move(v));
    }
}

}  // namespace

std::vector<IrrallinenVienti> IrrallisetViennit(dao::Database& db) {
    std::vector<IrrallinenVienti> out;
    // The year's table goes first, then the previous year's; each query orders its rows by entry
    // key.
    lue(db, QStringLiteral("vi"), QStringLiteral("to"), QStringLiteral("toE"), out);
    lue(db, QStringLiteral("viE"), QStringLiteral("toE"), QStringLiteral("to"), out);
    return out;
}

}  // namespace core
