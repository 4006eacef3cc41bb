/*
 * Runs the ledger report commands: the general ledger (optionally for one cost centre), the
 * journal and the one-account ledger. Each public Run function passes its command to guarded,
 * which turns a thrown failure into a message. A command stores the caller's voucher when the
 * caller gives a save callback, opens the book, stops when vouchers numbered below zero exist, and
 * asks a period through a date dialog whose answer it reads from shared globals. It then builds a
 * selection formula and a report file name, asks the print destination, fills the shared report
 * control's formula slots and starts it. The selection, file-name and account-title helpers are
 * public too.
 */
#include "ledger_reports/ledgercommands.h"

#include "accounts/kustannuspaikka.h"
#include "core/dbc.h"
#include "core/globals.h"
#include "core/nz.h"
#include "core/ui/commanderrors.h"
#include "core/ui/entriesaparttold.h"
#include "core/ui/helpers.h"
#include "core/ui/translator.h"
#include "platform/dao/error.h"
#include "platform/report/reportcontrol.h"
#include "platform/sys/apppath.h"
#include "platform/ui/forms.h"
#include "reportctl/frmdates.h"
#include "reportctl/frmtulostus.h"
#include "reportctl/reportcontrolsetup.h"
#include "reportctl/reportglobals.h"

#include <QDir>
#include <QLocale>
#include <exception>

namespace ledger {

namespace {

// Chooses only which failure prefix is shown; the one-account ledger also reports under Paakirja.
enum class Komento { Paakirja, Paivakirja };

// Compared with caller.windowName to choose the section that translates the no-record text.
const QString kLegacyWindow = QStringLiteral("frmTositteet");

// ---- Texts of the caller's window section.

QString noRecordText(const QString& window) {
    // Only this exact name uses the older window's section; any other name, an empty one included,
    // is translated in the frmNewTositteet section.
    if (window == kLegacyWindow)
        return core::TranslateStr(QStringLiteral("frmTositteet"), QStringLiteral("Tietuetta ei ole valittuna."));
    return core::TranslateStr(QStringLiteral("frmNewTositteet"), QStringLiteral("Tietuetta ei ole valittuna."));
}

// Only the voucher window tells these; the older window's commands end
// without a message.
QString failurePrefix(Komento komento) {
    if (komento == Komento::Paivakirja)
        return core::TranslateStr(QStringLiteral("frmNewTositteet"),
                                  QStringLiteral("Päiväkirjaa tulostettaessa tapahtui virhe: "));
    return core::TranslateStr(QStringLiteral("frmNewTositteet"),
                              QStringLiteral("Pääkirjaa tulostettaessa tapahtui virhe: "));
}

// A missing current record is told to every caller, older windows included. Other failures are
// told only when the caller is not legacyWindow, as prefix, number, " : " and description; number
// 5 with text T gives "…virhe: 5 : T".
void reportFailure(const LedgerCaller& caller, Komento komento, int number, const QString& description) {
    if (number == dao::err::NoCurrentRecord) {
        core::ShowInfo(noRecordText(caller.windowName));
        return;
    }
    if (caller.legacyWindow) return;
    core::ShowInfo(failurePrefix(komento) + QString::number(number) + QStringLiteral(" : ") + description);
}

// Runs a command; a failure ends it and is reported to the user.
void guarded(const LedgerCaller& caller, Komento komento, const std::function<void()>& command) {
    // Only exceptions derived from std::exception are caught here; anything else thrown passes on
    // to the Run function's caller.
    try {
        command();
    } catch (const std::exception&) {
        const std::exception_ptr e = std::current_exception();
        // A failure that carries no number is reported with number 0.
        reportFailure(caller, komento, core::ErrorNumber(e).value_or(0), core::ErrorText(e));
    }
}

dao::Database callerDatabase(const LedgerCaller& caller) {
    // The caller's own database callback wins; without one the shared connection's AvaaDB gives
    // the book.
    return caller.database ? caller.database() : core::DBCon().AvaaDB();
}

// Shows a period dialog modally, loaded afresh; true when accepted.
template <class Dialog>
bool askPeriod() {
    // The dialog is loaded and shown modally; acceptance is read afterwards from the global
    // DialogiPeruttu, which the dialog itself sets.
    Dialog& d = ui::Forms::load<Dialog>();
    ui::Forms::show(d, true);
    return !reports::DialogiPeruttu;
}

// The book's own vouchers numbered below 0 are told, and the report is not
// made: it would leave them out as if they were the program's work
// vouchers. True when there is none.
bool eiAlleNollan(dao::Database& db) {
    const std::vector<AlleNollanTosite> tositteet = AlleNollanTositteet(db);
    if (tositteet.empty()) return true;
    QStringList rivit;
    for (const AlleNollanTosite& t : tositteet) {
        // Each line is number, a short date when pvm holds a date (blank otherwise) and the
        // description; the lines follow the message after an empty line.
        const QString pvm = t.pvm.kind() == dao::Variant::Kind::Date ? t.pvm.toDate().toShortString() : QString();
        rivit << QString::number(t.numero) + QLatin1Char(' ') + pvm + QLatin1Char(' ') + t.selite;
    }
    core::ShowInfo(core::TranslateStr(QStringLiteral("Yleiset"),
                                      QStringLiteral("Raporttia ei tehty. Kirjanpidossa on tositteita, joiden numero "
                                                     "on alle nollan: ohjelma numeroi niin vain omat työtositteensa, "
                                                     "joita pää- ja päiväkirja eivät näytä. Anna näille tositteille "
                                                     "numero 0 tai suurempi:")) +
                   QStringLiteral("\n\n") + rivit.join(QLatin1Char('\n')));
    return false;
}

// ---- Captions handed to the definitions.

QString paakirjaTitle(Raporttitila tila) {
    // Tavalliset falls through to the plain title; the two other modes get their own captions.
    switch (tila) {
    case Raporttitila::Avausviennit:
        return core::TranslateStr(QStringLiteral("RapPaakirja"), QStringLiteral("Pääkirja - Avausviennit --"));
    case Raporttitila::Paatosviennit:
        return core::TranslateStr(QStringLiteral("RapPaakirja"), QStringLiteral("Pääkirja - Tilinpäätösviennit --"));
    case Raporttitila::Tavalliset: break;
    }
    return core::TranslateStr(QStringLiteral("RapPaakirja"), QStringLiteral("Pääkirja --"));
}

QString paivakirjaTitle(Raporttitila tila) {
    switch (tila) {
    case Raporttitila::Avausviennit:
        return core::TranslateStr(QStringLiteral("RapPaivakirja"), QStringLiteral("Päiväkirja - Avausviennit --"));
    case Raporttitila::Paatosviennit:
        return core::TranslateStr(QStringLiteral("RapPaivakirja"),
                                  QStringLiteral("Päiväkirja - Tilinpäätösviennit --"));
    case Raporttitila::Tavalliset: break;
    }
    return core::TranslateStr(QStringLiteral("RapPaivakirja"), QStringLiteral("Päiväkirja --"));
}

// Slots 2.. of the general ledger and the one-account report.
void setPaakirjaCaptions(report::ReportControl& rc) {
    // Slots 0 and 1 are filled by the callers; slot 10 is set only while cost centres are in use,
    // so it stays as the reset left it otherwise.
    const QString s = QStringLiteral("RapPaakirja");
    using reports::NamedFormula;
    rc.setFormulas(2, NamedFormula(QStringLiteral("OtsakeTosite"), core::TranslateStr(s, QStringLiteral("Tosite"))));
    rc.setFormulas(3, NamedFormula(QStringLiteral("OtsakePvm"), core::TranslateStr(s, QStringLiteral("Pvm"))));
    rc.setFormulas(4, NamedFormula(QStringLiteral("OtsakeTili"), core::TranslateStr(s, QStringLiteral("Tili"))));
    rc.setFormulas(5, NamedFormula(QStringLiteral("OtsakeDebet"), core::TranslateStr(s, QStringLiteral("Debet"))));
    rc.setFormulas(6, NamedFormula(QStringLiteral("OtsakeKredit"), core::TranslateStr(s, QStringLiteral("Kredit"))));
    rc.setFormulas(7, NamedFormula(QStringLiteral("OtsakeSelite"), core::TranslateStr(s, QStringLiteral("Selite"))));
    rc.setFormulas(8, NamedFormula(QStringLiteral("OtsakeAlkusaldo"),
                                   core::TranslateStr(s, QStringLiteral("Alkusaldo:"))));
    rc.setFormulas(9, NamedFormula(QStringLiteral("OtsakeLoppusaldo"),
                                   core::TranslateStr(s, QStringLiteral("Loppusaldo:"))));
    if (core::Kustannuspaikat)
        rc.setFormulas(10, NamedFormula(QStringLiteral("OtsakeKP"), core::TranslateStr(s, QStringLiteral("KP"))));
}

// The reset control with the definition, destination and copies of the
// print dialog's answer.
report::ReportControl& preparedControl(const QString& file) {
    // The formulas are reset before the shared control is taken, so the caller fills slots on that
    // reset state.
    reports::ResetReportFormulas();
    report::ReportControl& rc = reports::CrystalReport1();
    // The report definition is resolved relative to the application folder.
    rc.setReportFileName(QDir(sys::AppPath()).filePath(file));
    rc.setDestination(reports::TulostusLaite);
    rc.setCopiesToPrinter(core::TulostusKopioita);
    return rc;
}

// The general ledger and the cost-centre ledger.
void paakirja(const LedgerCaller& caller, bool kustannuspaikalle) {
    // The voucher on screen is stored before the book is opened and checked.
    if (caller.save) caller.save();
    dao::Database book = callerDatabase(caller);
    if (!eiAlleNollan(book)) return;
    core::KerroIrrallisetViennit(book, core::IrrallisetKohta::Raportti);
    // NollaaTilienSaldot runs on a default-constructed Database, the same one the cost-centre
    // ledger later prepares its accounts in.
    dao::Database shared;
    NollaaTilienSaldot(shared);
    const bool accepted = kustannuspaikalle ? askPeriod<reports::frmDates6>() : askPeriod<reports::frmDates3>();
    // The period is read from the globals right after the dialog, before the acceptance test, so a
    // cancelled dialog still leaves the values unused.
    const dao::Date start = core::RaporttiAlkuPvm;
    const dao::Date end = core::RaporttiLoppuPvm;
    if (!accepted) return;

    // The plain ledger uses kpID 0, which leaves the centre condition out of the selection and the
    // centre part out of the title.
    const long kpID = kustannuspaikalle ? reports::RaporttiKpID : 0;
    dao::Database db = kustannuspaikalle ? shared : book;
    // The cost-centre ledger prepares accounts in shared, the plain one in the book itself.
    ValmisteleTilit(db, start, end, reports::VainTap, caller.bAvaustosite, caller.bPaatostosite, kpID);

    QString centre;
    if (kpID != 0) {
        accounts::cKustannuspaikka kp;
        kp.Read(kpID);  // a centre that is gone leaves the name empty
        centre = QStringLiteral(" -- KP:") + kp.Nimi();
    }
    const Raporttitila tila = TilaOf(caller.bAvaustosite, caller.bPaatostosite);
    const QString selection = PaakirjaSelection(tila, start, end, kpID);

    // Declining the print destination ends the command without a message, after the accounts have
    // already been prepared.
    if (!reports::AskPrintDestination()) return;
    report::ReportControl& rc = preparedControl(PaakirjaFile());
    rc.setSelectionFormula(selection);
    core::SetReportFonts(rc, false);
    rc.setFormulas(0, reports::NamedFormula(QStringLiteral("Seurannimi"), core::SeuranNimi));
    // The title reads caption, space, start, " - ", end, then " -- KP:" and the centre's name for
    // the cost-centre ledger.
    rc.setFormulas(1, reports::NamedFormula(QStringLiteral("Otsake"), paakirjaTitle(tila) + QLatin1Char(' ') +
                                                                          start.toShortString() +
                                                                          QStringLiteral(" - ") + end.toShortString() +
                                                                          centre));
    setPaakirjaCaptions(rc);
    // Lines are ordered by account number first, then by voucher number.
    rc.setSortFields(0, QStringLiteral("+{tl.tlNumero}"));
    rc.setSortFields(1, QStringLiteral("+{to.toNumero}"));
    // Action 1 is given last, once every formula, sort field and the selection are in place.
    rc.setAction(1);
}

void paivakirja(const LedgerCaller& caller) {
    // The journal asks the period before storing the voucher; a cancelled dialog leaves the
    // voucher unsaved.
    const bool accepted = askPeriod<reports::frmDates2>();
    const dao::Date start = core::RaporttiAlkuPvm;
    const dao::Date end = core::RaporttiLoppuPvm;
    if (!accepted) return;

    // The voucher on screen is stored before the counting, so that the
    // printed totals are those of the vouchers listed.
    if (caller.save) caller.save();
    dao::Database db = callerDatabase(caller);
    if (!eiAlleNollan(db)) return;
    core::KerroIrrallisetViennit(db, core::IrrallisetKohta::Raportti);
    const bool avaus = caller.bAvaustosite;
    const bool paatos = caller.bPaatostosite;
    // The counters start at 0 and are filled by the counting calls through their reference
    // parameters.
    long kreditVienteja = 0, debetVienteja = 0, tositteita = 0, vienteja = 0;
    dao::Currency kreditSumma, debetSumma;
    LaskeViennitTyypille(db, QStringLiteral("K"), kreditVienteja, kreditSumma, start, end, avaus, paatos);
    LaskeViennitTyypille(db, QStringLiteral("D"), debetVienteja, debetSumma, start, end, avaus, paatos);
    // The difference is debit minus credit: debit 150.00 and credit 100.00 give 50.00, and a
    // negative value means credit exceeds debit.
    const dao::Currency erotus = debetSumma - kreditSumma;
    LaskeTositteet(db, start, end, tositteita, avaus, paatos);
    LaskeViennit(db, start, end, vienteja, avaus, paatos);
    const Raporttitila tila = TilaOf(avaus, paatos);
    const QString selection = PaivakirjaSelection(tila, start, end);

    if (!reports::AskPrintDestination()) return;
    report::ReportControl& rc = preparedControl(PaivakirjaFile(tila));
    core::SetReportFonts(rc, false);

    const QString s = QStringLiteral("RapPaivakirja");
    using reports::NamedFormula;
    // The array order fixes the slots: Seurannimi goes to 0 and OtsakeErotus to 19, so inserting
    // an entry shifts every later slot.
    const QString formulas[] = {
        NamedFormula(QStringLiteral("Seurannimi"), core::SeuranNimi),
        NamedFormula(QStringLiteral("Otsake"), paivakirjaTitle(tila) + QLatin1Char(' ') + start.toShortString() +
                                                   QStringLiteral(" - ") + end.toShortString()),
        NamedFormula(QStringLiteral("DebetVienteja"), QString::number(debetVienteja)),
        NamedFormula(QStringLiteral("KreditVienteja"), QString::number(kreditVienteja)),
        NamedFormula(QStringLiteral("KreditSumma"), kreditSumma.toText()),
        NamedFormula(QStringLiteral("DebetSumma"), debetSumma.toText()),
        NamedFormula(QStringLiteral("Tositteita"), QString::number(tositteita)),
        NamedFormula(QStringLiteral("Vienteja"), QString::number(vienteja)),
        NamedFormula(QStringLiteral("ErotusSummista"), erotus.toText()),
        NamedFormula(QStringLiteral("OtsakeTosite"), core::TranslateStr(s, QStringLiteral("Tosite"))),
        NamedFormula(QStringLiteral("OtsakePvm"), core::TranslateStr(s, QStringLiteral("Pvm"))),
        NamedFormula(QStringLiteral("OtsakeTili"), core::TranslateStr(s, QStringLiteral("Tili"))),
        NamedFormula(QStringLiteral("OtsakeDebet"), core::TranslateStr(s, QStringLiteral("Debet"))),
        NamedFormula(QStringLiteral("OtsakeKredit"), core::TranslateStr(s, QStringLiteral("Kredit"))),
        NamedFormula(QStringLiteral("OtsakeSelite"), core::TranslateStr(s, QStringLiteral("Selite"))),
        NamedFormula(QStringLiteral("OtsakeTositteita"), core::TranslateStr(s, QStringLiteral("Tositteita"))),
        NamedFormula(QStringLiteral("OtsakeVienteja"), core::TranslateStr(s, QStringLiteral("Vientejä"))),
        NamedFormula(QStringLiteral("OtsakeDebetVienteja"), core::TranslateStr(s, QStringLiteral("Debetvientejä"))),
        NamedFormula(QStringLiteral("OtsakeKreditVienteja"), core::TranslateStr(s, QStringLiteral("Kreditvientejä"))),
        NamedFormula(QStringLiteral("OtsakeErotus"), core::TranslateStr(s, QStringLiteral("Erotus"))),
    };
    int slot = 0;
    for (const QString& f : formulas) rc.setFormulas(slot++, f);
    // OtsakeKP takes slot 20, just after the twenty array entries.
    if (core::Kustannuspaikat)
        rc.setFormulas(20, NamedFormula(QStringLiteral("OtsakeKP"), core::TranslateStr(s, QStringLiteral("KP"))));
    rc.setSelectionFormula(selection);
    rc.setAction(1);
}

void yksiTili(const LedgerCaller& caller) {
    if (caller.save) caller.save();
    dao::Database db = callerDatabase(caller);
    if (!eiAlleNollan(db)) return;
    core::KerroIrrallisetViennit(db, core::IrrallisetKohta::Raportti);
    dao::Database shared;
    NollaaTilienSaldot(shared);
    const bool accepted = askPeriod<reports::frmDates4>();
    const dao::Date start = core::RaporttiAlkuPvm;
    const dao::Date end = core::RaporttiLoppuPvm;
    // The account is read together with the dates; 0 means none chosen, which keeps every account
    // in the selection and leaves the account out of the title.
    const long account = reports::RaporttiTlID;
    if (!accepted) return;

    ValmisteleTilit(db, start, end, reports::VainTap, caller.bAvaustosite, caller.bPaatostosite, 0);
    const Raporttitila tila = TilaOf(caller.bAvaustosite, caller.bPaatostosite);
    QString selection = PaakirjaSelection(tila, start, end, 0);
    QString accountPart;
    if (account != 0) {
        // The account condition is put in front of the ledger selection; account id 12 gives
        // "{tl.tlID} = 12 AND {tl.tlPrint} = True AND …".
        selection = QStringLiteral("{tl.tlID} = ") + QString::number(account) + QStringLiteral(" AND ") + selection;
        accountPart = QLatin1Char(' ') + core::TranslateStr(QStringLiteral("RapPaakirja"), QStringLiteral("Tili:")) +
                      QLatin1Char(' ') + GetTiliOtsikko(db, account);
    }

    if (!reports::AskPrintDestination()) return;
    // The one-account ledger uses the general ledger's definition and captions but sets no sort
    // fields of its own.
    report::ReportControl& rc = preparedControl(PaakirjaFile());
    rc.setSelectionFormula(selection);
    core::SetReportFonts(rc, false);
    rc.setFormulas(0, reports::NamedFormula(QStringLiteral("Seurannimi"), core::SeuranNimi));
    rc.setFormulas(1, reports::NamedFormula(QStringLiteral("Otsake"), paakirjaTitle(tila) + QLatin1Char(' ') +
                                                                          start.toShortString() +
                                                                          QStringLiteral(" - ") + end.toShortString() +
                                                                          accountPart));
    setPaakirjaCaptions(rc);
    rc.setAction(1);
}

}  // namespace

// The Run functions are the public entry points; each one wraps its command so that a failure ends
// it with a message.
void RunPaakirja(const LedgerCaller& caller) {
    guarded(caller, Komento::Paakirja, [&] { paakirja(caller, false); });
}

void RunPaakirjaKustannuspaikalle(const LedgerCaller& caller) {
    guarded(caller, Komento::Paakirja, [&] { paakirja(caller, true); });
}

void RunPaivakirja(const LedgerCaller& caller) {
    guarded(caller, Komento::Paivakirja, [&] { paivakirja(caller); });
}

void RunYksiTili(const LedgerCaller& caller) {
    // The one-account ledger reports its failures with the general ledger's prefix.
    guarded(caller, Komento::Paakirja, [&] { yksiTili(caller); });
}

// Formats a date for a selection formula as Date(year,month,day), with the month and day unpadded:
// month 3 is written 3, not 03.
QString FormulaDate(const dao::Date& d) {
    const QDate q = d.date();
    return QStringLiteral("Date(%1,%2,%3)").arg(q.year()).arg(q.month()).arg(q.day());
}

// Because AND binds tighter than OR, a line passes when it meets the mode, centre and period test,
// or when it lies on an account with id above 0 on a voucher numbered below 0. The centre and
// period do not restrict the second case, while tlPrint restricts both.
QString PaakirjaSelection(Raporttitila tila, const dao::Date& start, const dao::Date& end, long kpID) {
    const QString centre =
        kpID != 0 ? QStringLiteral("{vi.vikpID} = ") + QString::number(kpID) + QStringLiteral(" AND ") : QString();
    QString first;
    QString last;
    // Closes the period parenthesis and opens the alternative for vouchers numbered below zero.
    const QString pseudo = QStringLiteral(") OR ({tl.tlID} > 0 AND {to.toNumero} < 0)");
    switch (tila) {
    case Raporttitila::Tavalliset:
        first = QStringLiteral("{tl.tlPrint} = True AND ((") + centre +
                QStringLiteral("{vi.viAvausvienti} = False AND {vi.viPaatosvienti} = False) AND ({to.toPvm} <= ");
        last = pseudo + QStringLiteral(")");
        break;
    case Raporttitila::Avausviennit:
        first = QStringLiteral("{tl.tlPrint} = True AND (") + centre +
                QStringLiteral("{vi.viAvausvienti} = True AND ({to.toPvm} <= ");
        // In opening mode the below-zero alternative also requires an opening voucher.
        last = pseudo + QStringLiteral(" AND {to.toAvaustosite} = True)");
        break;
    case Raporttitila::Paatosviennit:
        // The closing ledger lets its own pseudo voucher's lines through, as
        // the other modes do, so an account without closing entries in the
        // period still prints with its balances.
        first = QStringLiteral("{tl.tlPrint} = True AND (") + centre +
                QStringLiteral("{vi.viPaatosvienti} = True AND ({to.toPvm} <= ");
        last = pseudo + QStringLiteral(" AND {to.toPaatostosite} = True)");
        break;
    }
    return first + FormulaDate(end) + QStringLiteral(" AND {to.toPvm} >= ") + FormulaDate(start) + last;
}

// The journal leaves out every voucher numbered below zero in all three modes and filters by
// voucher flags rather than entry flags; the period sits in its own parentheses.
QString PaivakirjaSelection(Raporttitila tila, const dao::Date& start, const dao::Date& end) {
    QString last;
    switch (tila) {
    case Raporttitila::Tavalliset:
        last = QStringLiteral(") AND {to.toNumero} >= 0 AND {to.toAvaustosite} = False AND {to.toPaatostosite} = False");
        break;
    case Raporttitila::Avausviennit:
        last = QStringLiteral(") AND {to.toNumero} >= 0 AND {to.toAvaustosite} = True");
        break;
    case Raporttitila::Paatosviennit:
        last = QStringLiteral(") AND {to.toNumero} >= 0 AND {to.toPaatostosite} = True");
        break;
    }
    return QStringLiteral("({to.toPvm} <= ") + FormulaDate(end) + QStringLiteral(" AND {to.toPvm} >= ") +
           FormulaDate(start) + last;
}

// The name is built from the orientation, a "kp" suffix while cost centres are in use, and ".rpt":
// landscape with centres gives "paakivabkp.rpt", portrait without gives "paakirjb.rpt".
QString PaakirjaFile() {
    return QString(core::VaakaTulostus ? QStringLiteral("paakivab") : QStringLiteral("paakirjb")) +
           (core::Kustannuspaikat ? QStringLiteral("kp") : QString()) + QStringLiteral(".rpt");
}

// The mode letter is a for ordinary, b for opening and e for closing entries; closing mode in
// portrait without centres gives "paikirje.rpt".
QString PaivakirjaFile(Raporttitila tila) {
    QChar letter = QLatin1Char('a');
    if (tila == Raporttitila::Avausviennit) letter = QLatin1Char('b');
    if (tila == Raporttitila::Paatosviennit) letter = QLatin1Char('e');
    return (core::VaakaTulostus ? QStringLiteral("paikiva") : QStringLiteral("paikirj")) + letter +
           (core::Kustannuspaikat ? QStringLiteral("kp") : QString()) + QStringLiteral(".rpt");
}

// Returns "number name" while NaytaTilinumerot is set, and the name alone otherwise; an id with no
// row gives an empty text.
QString GetTiliOtsikko(dao::Database& db, long tlID) {
    dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM tl WHERE tlID = ?"),
                                         dao::RecordsetType::Snapshot, dao::dbReadOnly, {dao::Variant(tlID)});
    QString title;
    if (!rs.isEOF()) {
        const QString nimi = core::NzString(rs.value(QStringLiteral("tlNimi")));
        title = core::NaytaTilinumerot ? QString::number(core::NzLong(rs.value(QStringLiteral("tlNumero")))) +
                                             QLatin1Char(' ') + nimi
                                       : nimi;
    }
    // The recordset is closed on both the found and not-found paths before the title is returned.
    rs.Close();
    return title;
}

}  // namespace ledger
