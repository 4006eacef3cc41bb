/*
 * Turns the entries whose voucher is not among the same year's vouchers into message text and
 * shows it: IrrallinenVientiRivi makes one line of each entry, and KerroIrrallisetViennit puts a
 * heading chosen by kohta, a blank line, at most kNimetaan such lines and a count of the rest into
 * one information box.
 */
#include "core/ui/entriesaparttold.h"

#include "core/ui/helpers.h"
#include "core/ui/translator.h"

#include <QStringList>

namespace core {

namespace {

// At most so many entries are named one by one.
constexpr int kNimetaan = 10;

// Looks the text up in the "Yleiset" section of the translations.
QString T(const char* text) { return TranslateStr(QStringLiteral("Yleiset"), QString::fromUtf8(text)); }

}  // namespace

QString IrrallinenVientiRivi(const IrrallinenVienti& v) {
    // With no voucher of that number in the other year's table, the line says only that the
    // entry's voucher does not exist.
    if (!v.toisenVuodenNumero)
        // In the words of the voucher check, which names them too.
        return TranslateStr(QStringLiteral("Tositetarkistus"),
                            v.edellinen ? QStringLiteral("Edellisen tilikauden vienti, jonka tositetta ei ole:")
                                        : QStringLiteral("Vienti, jonka tositetta ei ole:")) +
               u' ' + v.tiedot;
    // With one, edellinen picks which year's voucher the line names, and its number fills %1.
    return (v.edellinen ? T("Tosite %1: vienti on edellisen tilikauden vienneissä:")
                        : T("Edellisen tilikauden tosite %1: vienti on kuluvan tilikauden vienneissä:"))
               .arg(*v.toisenVuodenNumero) +
           u' ' + v.tiedot;
}

void KerroIrrallisetViennit(dao::Database& db, IrrallisetKohta kohta) {
    const std::vector<IrrallinenVienti> viennit = IrrallisetViennit(db);
    // With no such entries, no message box shows.
    if (viennit.empty()) return;
    QStringList rivit;
    rivit << (kohta == IrrallisetKohta::Avaus
                  ? T("Kirjanpidossa on vientejä, joiden tosite ei ole saman tilikauden tositteissa. Laskelmat sekä "
                      "pää- ja päiväkirja jättävät ne pois, eikä tilikautta voi vaihtaa ennen kuin ne on korjattu:")
                  : T("Raportista puuttuvat nämä viennit, koska niiden tosite ei ole saman tilikauden tositteissa:"))
          << QString();
    for (size_t i = 0; i < viennit.size() && i < size_t(kNimetaan); ++i) rivit << IrrallinenVientiRivi(viennit[i]);
    // With 13 entries, 10 are named and this line reads "ja 3 muuta vientiä".
    if (viennit.size() > size_t(kNimetaan)) rivit << T("ja %1 muuta vientiä").arg(viennit.size() - kNimetaan);
    ShowInfo(rivit.join(QLatin1Char('\n')));
}

}  // namespace core
