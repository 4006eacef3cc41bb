// A value in a book is used as it is stored, or refused in words: copies of
// the demo book in which one value was made one the program never writes
// (a key beyond its range, an amount that is no number, a date that is no
// date, a tree of model rows that is no tree, a voucher below 0 of the
// book's own), each taken through the command a user runs on it. Each case
// runs in a process of its own with a deadline: the command ends, and
// either prints the figure the book holds or tells in words which row it
// refuses.

#include "budget/frmbudjetti.h"
#include "core/bookfixture.h"
#include "core/dbc.h"
#include "core/globals.h"
#include "core/settings.h"
#include "core/ui/helpers.h"
#include "ledger_reports/ledgercommands.h"
#include "maintenance/yearchange/frmkaudenvaihto.h"
#include "platform/report/reportcontrol.h"
#include "platform/sys/apppath.h"
#include "platform/ui/forms.h"
#include "platform/ui/scripteddialogs.h"
#include "reportctl/frmdates.h"
#include "reportctl/frmtulostus.h"
#include "reportctl/reportcontrolsetup.h"
#include "reportctl/reportglobals.h"
#include "shell/frmmain.h"
#include "shell/programsupport.h"
#include "statement_models/frmnewtulosjatase.h"
#include "statements/statementreports.h"
#include "support/child.h"
#include "support/faultfs.h"
#include "support/testenv.h"
#include "vouchers/tositekirjaus.h"
#include "vouchers/tools/frmtositetarkistusvirheet.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidgetItemIterator>
#include <QTreeWidget>
#include <QtEndian>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

namespace {

enum class Komento {
    Tuloslaskelma,  // the model editor's print of the income statement
    Paakirja,       // the voucher window's general ledger
    Paivakirja,     // the voucher window's journal
    Mallit,         // the model editor opened
    Budjetti,       // the budget window opened
    Kaudenvaihto,   // the change of year, with opening entries
    Tarkistus,      // the voucher check's window
    Kaynnistys,     // the program started on the book
    Numero,         // a new voucher numbered and stored
    Ei,             // none: the book was refused as it was opened
};

// Another program's writes onto the pages of a book, in place: the book's
// size and its header (with the change counter) stay as they were.
using Sivuille = void (*)(const QString& kirja);

struct Tapaus {
    const char* nimi;
    const char* sql;       // run on the copy of the demo book by the engine itself
    Komento komento;
    const char* odotettu;  // a part of what the command shows
    // Rows a statement goes through: the progress bar is painted fewer
    // times (0: not looked at).
    int riveja = 0;
    // Written onto the book once the program has left it whole: after the
    // program closed it, the file's times set back as they were (on a disk
    // that keeps no change time of its own, its identity is then as
    // before), or, with auki, while the program has it open, followed by
    // one more save of the program's.
    Sivuille sivuille = nullptr;
    bool auki = false;
};

// The pages that hold the rows of the table or index nimi of the book, in
// key order.
QList<qint64> sivut(const QString& kirja, const char* nimi) {
    QList<qint64> out;
    sqlite3* db = nullptr;
    sqlite3_stmt* s = nullptr;
    sqlite3_open_v2(QFile::encodeName(kirja).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_prepare_v2(db, "SELECT pageno FROM dbstat WHERE name = ?1 AND pagetype = 'leaf' ORDER BY path", -1, &s, nullptr);
    sqlite3_bind_text(s, 1, nimi, -1, SQLITE_STATIC);
    while (sqlite3_step(s) == SQLITE_ROW) out << sqlite3_column_int64(s, 0);
    sqlite3_finalize(s);
    sqlite3_close(db);
    return out;
}

// Page n of the book, or the bytes written over it.
QByteArray sivu(const QString& kirja, qint64 n, const QByteArray& uusi = {}) {
    QFile f(kirja);
    const qint64 koko = f.open(QIODevice::ReadWrite) ? qFromBigEndian<quint16>(f.read(18).constData() + 16) : 0;
    if (n < 1 || !f.seek((n - 1) * koko)) return {};
    return uusi.isEmpty() ? f.read(koko) : f.write(uusi) == uusi.size() ? uusi : QByteArray();
}

// The second page of the entries zeroed, as failing media leave it.
void nollattuVientisivu(const QString& kirja) {
    const qint64 n = sivut(kirja, "vi").value(1);
    sivu(kirja, n, QByteArray(sivu(kirja, n).size(), '\0'));
}

// The index of the entries' accounts as another program leaves it that
// added 1 000 to an amount of account 44 (income) there, not in the table.
void tili44Indeksissa1000Enemman(const QString& kirja) {
    const QString muokattu = kirja + QStringLiteral(".muokattu");
    QFile::copy(kirja, muokattu);
    kvtest::runOnBook(muokattu, "UPDATE vi SET viArvo = viArvo + 1000 WHERE viID = (SELECT MIN(viID) FROM vi WHERE "
                                "vitlID = 44 AND viTyyppi = 'K')");
    const QList<qint64> omat = sivut(kirja, "vi__vitlIDSummat");
    for (const qint64 n : sivut(muokattu, "vi__vitlIDSummat"))
        if (omat.contains(n)) sivu(kirja, n, sivu(muokattu, n));
    QFile::remove(muokattu);
}

// The demo book's income model has its turnover group 1 with the row
// "Osallistumis- ja kurssimaksut" (2) with the accounts 43 and 44 (whose
// entries of the year are 2 805,00);
// voucher 102 is number 1, 105 number 4.
const char* const kSyvaPuu =
    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 70) "
    "INSERT INTO mr (mrID, mrmaID, mrSaldoPuoli, mrTilit, mrBelongsToGroup, mrGroupOrder, mrTeksti, mrKaava, "
    "mrIsLiikevaihto, mrIsEquation, mrIsVoitto, mrtlID, mrviTyyppi) "
    "SELECT 1000 + i, 1, 'K', ' ', CASE WHEN i = 1 THEN 1 ELSE 999 + i END, 9, 'Ryhmä ' || i, '', 0, 0, 0, 0, 'K' "
    "FROM n; UPDATE mr SET mrBelongsToGroup = 1070 WHERE mrID = 2;";
const char* const kPitkaMalli =
    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
    "INSERT INTO mr (mrID, mrmaID, mrSaldoPuoli, mrTilit, mrBelongsToGroup, mrGroupOrder, mrTeksti, mrKaava, "
    "mrIsLiikevaihto, mrIsEquation, mrIsVoitto, mrtlID, mrviTyyppi) "
    "SELECT 1000 + i, 1, 'K', ' ', 1, 100 + i, 'Rivi ' || i, '', 0, 0, 0, 0, 'K' FROM n;";
const char* const kOmaAlleNollan =
    "INSERT INTO [to] (toID, toNumero, toPvm, toSelite) VALUES (900, -5, '2026-06-01', 'Oma');"
    "INSERT INTO vi (vitoID, vitlID, viTyyppi, viArvo, vikpID) VALUES (900, 19, 'D', 100, 0);"
    "INSERT INTO vi (vitoID, vitlID, viTyyppi, viArvo, vikpID) VALUES (900, 43, 'K', 100, 0);";

// Voucher 17 (toID 118, 28.1.2026: 1910 D 210 / 5000 K 210) with its two
// entries moved into the previous year's table, the voucher left in the year's.
const char* const kViennitEdelliseen =
    "INSERT INTO viE (viEID, viEtlID, viEtoID, viETyyppi, viEArvo, viESelite, viEAvausvienti, viEPaatosvienti, "
    "viEAutomaatti, viEkpID) SELECT viID, vitlID, vitoID, viTyyppi, viArvo, viSelite, viAvausvienti, viPaatosvienti, "
    "viAutomaatti, vikpID FROM vi WHERE vitoID = 118; DELETE FROM vi WHERE vitoID = 118;";

// An index that misses the rows of its table where ehto holds (made over
// those rows alone), or that keeps what those rows held before muutos
// changed them (not kept up while it changed them); its definition is the
// program's again afterwards.
#define KV_OSITTAIN(indeksi, ehto, muutos)                                                                         \
    "PRAGMA writable_schema=ON; UPDATE sqlite_master SET sql = sql || ' WHERE NOT (" ehto ")' WHERE name = '" indeksi \
    "'; PRAGMA writable_schema=RESET; " muutos "; PRAGMA writable_schema=ON; UPDATE sqlite_master SET sql = "       \
    "substr(sql, 1, instr(sql, ' WHERE NOT (') - 1) WHERE name = '" indeksi "'; PRAGMA writable_schema=RESET;"
#define KV_ILMAN(indeksi, ehto) KV_OSITTAIN(indeksi, ehto, "REINDEX " indeksi)

const Tapaus kTapaukset[] = {
    {"the book as it is", "", Komento::Tuloslaskelma, "tulos: 1 117,80"},
    // Long work shows its progress without painting the bar for each row.
    {"2,000 rows under one group", kPitkaMalli, Komento::Tuloslaskelma, "tulos: 1 117,80", 2000},
    // Keys beyond 32 bits.
    {"an account keyed 2^32",
     "UPDATE vi SET vitlID = 4294967296 WHERE vitlID = 44; UPDATE tl SET tlID = 4294967296 WHERE tlID = 44;"
     "UPDATE mr SET mrTilit = '43,4294967296,' WHERE mrID = 2;",
     Komento::Tuloslaskelma, "sarakkeessa vitlID arvo, jota ohjelma ei kirjoita: 4294967296"},
    {"an account keyed 2^32, the ledger",
     "UPDATE vi SET vitlID = 4294967296 WHERE vitlID = 44; UPDATE tl SET tlID = 4294967296 WHERE tlID = 44;",
     Komento::Paakirja, "rivillä tlID = 4294967296 on sarakkeessa tlID"},
    {"a voucher keyed 2^32",
     "UPDATE vi SET vitoID = 4294967296 WHERE vitoID = 102; UPDATE [to] SET toID = 4294967296 WHERE toID = 102;",
     Komento::Tarkistus, "rivillä toID = 4294967296 on sarakkeessa toID arvo, jota ohjelma ei kirjoita: 4294967296."},
    {"a model row keyed 2^32", "UPDATE mr SET mrID = 4294967296 WHERE mrID = 8;", Komento::Mallit,
     "rivillä mrID = 4294967296 on sarakkeessa mrID"},
    {"a model row keyed 0", "UPDATE mr SET mrID = 0 WHERE mrID = 8;", Komento::Mallit, "rivin avain on 0"},
    {"a model row keyed 0, the statement", "UPDATE mr SET mrID = 0 WHERE mrID = 8;", Komento::Tuloslaskelma,
     "rivin avain on 0"},
    {"a model row keyed 0, the budget", "UPDATE mr SET mrID = 0 WHERE mrID = 8;", Komento::Budjetti,
     "rivin avain on 0"},
    {"a model row keyed 0, the change of year", "UPDATE mr SET mrID = 0 WHERE mrID = 8;", Komento::Kaudenvaihto,
     "rivin avain on 0"},
    // Trees that are no trees.
    {"a group below its own row", "UPDATE mr SET mrBelongsToGroup = 2 WHERE mrID = 1;", Komento::Tuloslaskelma,
     "rivit eivät muodosta puuta: nämä rivit ovat oman ryhmänsä alla. |  | 1 \"Varsinaisen toiminnan tuotot\" | "
     "2 \"Osallistumis- ja kurssimaksut\""},
    {"70 groups nested", kSyvaPuu, Komento::Tuloslaskelma, "Tämä rivi on tasolla 7: |  | 1 \"Varsinaisen toiminnan"},
    // Amounts that are no numbers.
    {"an amount of +Inf", "UPDATE vi SET viArvo = 1e999 WHERE viID = (SELECT MIN(viID) FROM vi WHERE vitoID = 105);",
     Komento::Paivakirja, "on sarakkeessa viArvo arvo, jota ohjelma ei kirjoita: +ääretön."},
    {"an amount of text", "UPDATE vi SET viArvo = 'abc' WHERE viID = (SELECT MIN(viID) FROM vi WHERE vitlID = 44);",
     Komento::Tuloslaskelma, "on sarakkeessa viArvo arvo, jota ohjelma ei kirjoita: teksti \"abc\"."},
    {"an amount of bytes", "UPDATE vi SET viArvo = x'00ff' WHERE viID = (SELECT MIN(viID) FROM vi WHERE vitoID = 105);",
     Komento::Tarkistus, "on sarakkeessa viArvo arvo, jota ohjelma ei kirjoita: binääritietoa 2 tavua."},
    {"an amount of text, the change of year",
     "UPDATE vi SET viArvo = 'abc' WHERE viID = (SELECT MIN(viID) FROM vi WHERE vitoID = 105);",
     Komento::Kaudenvaihto, "on sarakkeessa viArvo arvo, jota ohjelma ei kirjoita: teksti \"abc\"."},
    {"an amount of text, the start", "UPDATE vi SET viArvo = 'abc' WHERE viID = (SELECT MIN(viID) FROM vi WHERE vitlID = 44);",
     Komento::Kaynnistys, "on sarakkeessa viArvo arvo, jota ohjelma ei kirjoita: teksti \"abc\"."},
    // Dates that are no dates, years the program cannot hold.
    {"a voucher without a date", "UPDATE [to] SET toPvm = NULL WHERE toID = 105;", Komento::Kaudenvaihto,
     "Tosite 4: tositteella ei ole päivämäärää."},
    {"a date of the year 10000", "UPDATE [to] SET toPvm = '10000-01-01' WHERE toID = 105;", Komento::Tarkistus,
     "rivillä toID = 105 on sarakkeessa toPvm arvo, jota ohjelma ei kirjoita: teksti \"10000-01-01\""},
    // Dates stored in forms the statements do not compare as dates.
    {"a date as a serial", "UPDATE [to] SET toPvm = 46387 WHERE toID = 105;", Komento::Paakirja,
     "rivillä toID = 105 on sarakkeessa toPvm arvo, jota ohjelma ei kirjoita: 46387 (päivämäärä"},
    {"a date with a time of 0:00", "UPDATE [to] SET toPvm = '2026-12-31 00:00:00' WHERE toID = 105;",
     Komento::Tuloslaskelma, "toPvm arvo, jota ohjelma ei kirjoita: teksti \"2026-12-31 00:00:00\" (päivämäärä"},
    {"a date as a serial with a time", "UPDATE [to] SET toPvm = 46387.5 WHERE toID = 105;", Komento::Kaudenvaihto,
     "rivillä toID = 105 on sarakkeessa toPvm arvo, jota ohjelma ei kirjoita: 46387.5 (päivämäärä"},
    {"a date of the previous year with a time", "UPDATE toE SET toEPvm = '2025-06-01 12:00:00' WHERE toEID = "
     "(SELECT MIN(toEID) FROM toE);", Komento::Budjetti, "sarakkeessa toEPvm arvo, jota ohjelma ei kirjoita"},
    {"a year ending 31.12.9999",
     "UPDATE Settings SET setString = '9999-01-01' WHERE setKey = 'TilikausiAlku';"
     "UPDATE Settings SET setString = '9999-12-31' WHERE setKey = 'TilikausiLoppu';",
     Komento::Kaudenvaihto, "uusi tilikausi ei mahdu vuosiin 100 - 9999"},
    {"a year stored as Null", "UPDATE Settings SET setString = NULL WHERE setKey = 'TilikausiAlku';",
     Komento::Kaynnistys, "ei voitu lukea tilikauden päivämääriä: |  | TilikausiAlku: \"\" |  | "},
    // The program's own work vouchers and the book's.
    {"a voucher of the book numbered -5", kOmaAlleNollan, Komento::Paakirja,
     "Anna näille tositteille numero 0 tai suurempi: |  | -5 1.6.2026 Oma"},
    // Indexes that do not agree with their tables: the figures are the tables'.
    {"the entries' accounts indexed without account 44", KV_ILMAN("vi__vitlIDSummat", "vitlID = 44"), Komento::Tuloslaskelma,
     "tulos: 1 117,80"},
    // Account 44's entries are the year's 2 805,00 of income.
    {"the entries' accounts indexed as before account 44 lost its entries",
     KV_OSITTAIN("vi__vitlIDSummat", "vitlID = 44", "DELETE FROM vi WHERE vitlID = 44"), Komento::Tuloslaskelma,
     "tulos: −1 687,20"},
    {"the entries' vouchers indexed without the last vouchers", KV_ILMAN("vi__vitoIDSaldot", "vitoID > 150"),
     Komento::Paivakirja, "raportti: 488 riviä"},
    {"the numbers indexed without the last three", KV_ILMAN("to__toNumero", "toNumero > 192"), Komento::Numero,
     "numero: 196"},
    {"the entries' accounts indexed without the bank", KV_ILMAN("vi__vitlIDSummat", "vitlID = 19"), Komento::Kaudenvaihto,
     "avausviennit: 16, irrallaan: 0"},
    {"the entries' vouchers indexed as before voucher 4 lost its entries",
     KV_OSITTAIN("vi__vitoIDSaldot", "vitoID = 105", "DELETE FROM vi WHERE vitoID = 105"), Komento::Tarkistus,
     "tehtiin tauluista uudelleen ennen kuin tietokantaa käytettiin: vi__vitoIDSaldot"},
    {"an entry whose voucher is gone", "UPDATE vi SET vitoID = 99999 WHERE viID = (SELECT MIN(viID) FROM vi WHERE vitoID = 105);",
     Komento::Tarkistus, "Vienti, jonka tositetta ei ole: viID"},
    // What the change of year would move into the closed year but leave out
    // of its opening entries.
    {"an entry whose voucher is gone, the change of year",
     "UPDATE vi SET vitoID = 99999 WHERE viID = (SELECT MIN(viID) FROM vi WHERE vitoID = 105);", Komento::Kaudenvaihto,
     "viennin tositetta ei ole kirjanpidossa: vitoID = 99999"},
    {"a voucher dated after the year, the change of year", "UPDATE [to] SET toPvm = '2031-05-05' WHERE toID = 105;",
     Komento::Kaudenvaihto, "Tosite 4: tositteen päivämäärä ei ole päättyvällä tilikaudella: 5.5.2031"},
    // References to rows that are not there, or not of the right kind.
    {"an entry of no account", "UPDATE vi SET vitlID = NULL WHERE viID = (SELECT MIN(viID) FROM vi WHERE vitlID = 44);",
     Komento::Tuloslaskelma, "sarakkeessa vitlID arvo, jota ohjelma ei kirjoita: Null (viennillä ei ole tiliä)."},
    {"an entry of a key no account has",
     "UPDATE vi SET vitlID = 99999 WHERE viID = (SELECT MIN(viID) FROM vi WHERE vitlID = 44);",
     Komento::Tuloslaskelma, "laskelmasta puuttuvat niiden viennit: |  | tili, jota ei ole (tlID 99999)"},
    {"an entry of a key no account has, the change of year",
     "UPDATE vi SET vitlID = 99999 WHERE viID = (SELECT MIN(viID) FROM vi WHERE vitlID = 19);",
     Komento::Kaudenvaihto, "viennin tiliä ei ole tilikartassa: vitlID = 99999"},
    {"a model row under a missing group", "UPDATE mr SET mrBelongsToGroup = 9999 WHERE mrID = 2;",
     Komento::Tuloslaskelma,
     "rivillä mrID = 2 on sarakkeessa mrBelongsToGroup arvo, jota ohjelma ei kirjoita: 9999 (rivin mallissa"},
    {"a model row under a group of the other model", "UPDATE mr SET mrBelongsToGroup = 101 WHERE mrID = 2;",
     Komento::Mallit, "rivillä mrID = 2 on sarakkeessa mrBelongsToGroup arvo, jota ohjelma ei kirjoita: 101 (rivin"},
    // Account keys in a model row's text.
    {"a model row's accounts of text", "UPDATE mr SET mrTilit = '43,abc,44,' WHERE mrID = 2;", Komento::Tuloslaskelma,
     "rivillä mrID = 2 on sarakkeessa mrTilit arvo, jota ohjelma ei kirjoita: teksti \"43,abc,44,\""},
    {"a model row's account 2^32 + 44", "UPDATE mr SET mrTilit = '43,4294967340,' WHERE mrID = 2;",
     Komento::Budjetti, "rivillä mrID = 2 on sarakkeessa mrTilit arvo, jota ohjelma ei kirjoita: teksti \"43,4294967340,\""},
    // An entry's side is debit or credit: 'D' or 'K', in either case; an
    // entry without an amount, as the ledger print's work entries, may have none.
    {"an entry's side of X", "UPDATE vi SET viTyyppi = 'X' WHERE viID = 380;", Komento::Tuloslaskelma,
     "rivillä viID = 380 on sarakkeessa viTyyppi arvo, jota ohjelma ei kirjoita: teksti \"X\" (viennin puoli"},
    {"an entry's side of Null", "UPDATE vi SET viTyyppi = NULL WHERE viID = 380;", Komento::Kaudenvaihto,
     "rivillä viID = 380 on sarakkeessa viTyyppi arvo, jota ohjelma ei kirjoita: Null (viennin puoli"},
    {"a previous year's entry's side of the kelvin sign", "UPDATE viE SET viETyyppi = char(8490) WHERE viEID = 7;",
     Komento::Kaynnistys, "rivillä viEID = 7 on sarakkeessa viETyyppi arvo, jota ohjelma ei kirjoita: teksti \"\u212a\""},
    {"an entry's side written d", "UPDATE vi SET viTyyppi = 'd' WHERE viID = 380;", Komento::Tuloslaskelma,
     "tulos: 1 117,80"},
    {"the ledger print's work entry without a side",
     "INSERT INTO [to] (toID, toNumero, toPvm, toAutomaatti) VALUES (900, -1, '2026-01-02', 1);"
     "INSERT INTO vi (vitoID, vitlID, viAutomaatti, vikpID) VALUES (900, 19, 1, 0);",
     Komento::Tuloslaskelma, "tulos: 1 117,80"},
    // Entries whose voucher is in the other year's table, or in none.
    {"a voucher's entries among the previous year's, the start", kViennitEdelliseen, Komento::Kaynnistys,
     "Kirjanpidossa on vientejä, joiden tosite ei ole saman tilikauden tositteissa. Laskelmat sekä pää- ja "
     "päiväkirja jättävät ne pois, eikä tilikautta voi vaihtaa ennen kuin ne on korjattu: |  | "
     "Tosite 17: vienti on edellisen tilikauden vienneissä: viEID 374, viEtoID 118, viEtlID 19: 210 D. | "
     "Tosite 17: vienti on edellisen tilikauden vienneissä: viEID 375, viEtoID 118, viEtlID 90: 210 K."},
    {"a voucher's entries among the previous year's, the statement", kViennitEdelliseen, Komento::Tuloslaskelma,
     "viesti: Raportista puuttuvat nämä viennit, koska niiden tosite ei ole saman tilikauden tositteissa: |  | "
     "Tosite 17: vienti on edellisen tilikauden vienneissä: viEID 374"},
    {"a voucher's entries among the previous year's, the ledger", kViennitEdelliseen, Komento::Paakirja,
     "Tosite 17: vienti on edellisen tilikauden vienneissä: viEID 375, viEtoID 118, viEtlID 90: 210 K."},
    {"a voucher's entries among the previous year's, the change of year", kViennitEdelliseen, Komento::Kaudenvaihto,
     "Tilikauden vaihtoa ei tehty, koska näitä tositteita ei voi siirtää päättyneelle tilikaudelle: |  | "
     "Tosite 17: vienti on edellisen tilikauden vienneissä: viEID 374"},
    {"an entry whose voucher is gone, the journal",
     "UPDATE vi SET vitoID = 99999 WHERE viID = 340;", Komento::Paivakirja,
     "puuttuvat nämä viennit, koska niiden tosite ei ole saman tilikauden tositteissa: |  | "
     "Vienti, jonka tositetta ei ole: viID 340, vitoID 99999, vitlID 86: 460 D."},
    {"an entry of a previous year's voucher, the statement", "UPDATE vi SET vitoID = 50 WHERE viID = 380;",
     Komento::Tuloslaskelma,
     "Edellisen tilikauden tosite 49: vienti on kuluvan tilikauden vienneissä: viID 380, vitoID 50, vitlID 64: 480 D."},
    // A number given to two vouchers of the year: voucher 14 (toID 115) renumbered 13.
    {"two vouchers numbered 13", "UPDATE [to] SET toNumero = 13 WHERE toID = 115;", Komento::Tarkistus,
     "löydös: Tositteen no: 13 numero on annettu myös toiselle tositteelle.\n"
     "löydös: Tositteen no: 13 numero on annettu myös toiselle tositteelle."},
    // Changed after the program left the book whole: the figures are the
    // tables' still, and a damaged book is repaired as it is started.
    {"an amount of account 44 changed in its index beneath the file system", "", Komento::Tuloslaskelma,
     "tulos: 1 117,80", 0, tili44Indeksissa1000Enemman},
    {"an amount of account 44 changed in its index while the book is open, then a save", "", Komento::Tuloslaskelma,
     "tulos: 1 117,80", 0, tili44Indeksissa1000Enemman, true},
    {"a page of entries zeroed beneath the file system, the start", "", Komento::Kaynnistys,
     "Korjatusta tietokannasta puuttuvat rivit tauluittain: | vi: 68 | ", 0, nollattuVientisivu},
};

// A text as one line: its line breaks as " | ", its no-break spaces as blanks.
QString rivina(const QString& text) {
    return QString(text)
        .replace(QLatin1Char('\r'), QString())
        .replace(QLatin1Char('\n'), QStringLiteral(" | "))
        .replace(QChar(0x00a0), QLatin1Char(' '));
}

// ---- The child: one case.

// Counts the paints of a widget.
class Piirrot : public QObject {
public:
    int maara = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++maara;
        return false;
    }
};

class Ajo {
public:
    explicit Ajo(const Tapaus& t) : t_(t) {}

    int aja() {
        if (!valmistele()) return 1;
        switch (avattu_ ? t_.komento : Komento::Ei) {
        case Komento::Ei: break;
        case Komento::Tuloslaskelma: tuloslaskelma(); break;
        case Komento::Paakirja: ledger::RunPaakirja(kutsuja()); raportti(); break;
        case Komento::Paivakirja: ledger::RunPaivakirja(kutsuja()); raportti(); break;
        case Komento::Mallit: mallit(); break;
        case Komento::Budjetti: ui::Forms::show<budget::frmBudjetti>(); break;
        case Komento::Kaudenvaihto: kaudenvaihto(); break;
        case Komento::Tarkistus: tarkistus(); break;
        case Komento::Kaynnistys: ui::Forms::show<shell::frmMain>(); break;
        case Komento::Numero: numero(); break;
        }
        for (const QString& text : dialogs_.shownTexts()) rivi(QStringLiteral("viesti: ") + text);
        ui::Forms::destroyAll();
        core::DBCon().SuljeDB();
        return 0;
    }

private:
    void rivi(const QString& text) {
        QFile out;
        out.open(stdout, QIODevice::WriteOnly | QIODevice::Unbuffered);
        out.write(rivina(text).toUtf8() + '\n');
    }

    bool valmistele() {
        sys::SetAppPath(tmp_.path());
        core::resetGlobals();
        core::InstallWindowHooks();
        ui::Forms::setModalTimeout(15000);
        ui::Forms::setModalHook([this](ui::Form& f) { vastaa(f); });
        const QDir built(kvtest::builtAppDir());
        for (const QString& name : built.entryList({QStringLiteral("*.rpt")}, QDir::Files))
            QFile::copy(built.filePath(name), tmp_.file(name));
        kirja_ = tmp_.file(QStringLiteral("seura.mdb"));
        if (!QFile::copy(built.filePath(QStringLiteral("demo1.mdb")), kirja_)) return false;
        QFile::setPermissions(kirja_, QFile::ReadOwner | QFile::WriteOwner);
        sqlite3* db = nullptr;
        if (sqlite3_open(QFile::encodeName(kirja_).constData(), &db) != SQLITE_OK) return false;
        char* virhe = nullptr;
        const int rc = sqlite3_exec(db, t_.sql, nullptr, nullptr, &virhe);
        if (rc != SQLITE_OK) rivi(QStringLiteral("sql: ") + QString::fromUtf8(virhe));
        sqlite3_free(virhe);
        sqlite3_close(db);
        if (rc != SQLITE_OK) return false;
        if (t_.sivuille && !kirjoitaSivuille()) return false;
        {
            QFile ini(tmp_.file(QStringLiteral("vevaravo.ini")));
            if (!ini.open(QIODevice::WriteOnly)) return false;
            ini.write("[KOLVIO]\nLanguage=Suomi\nDatabase=" + QFile::encodeName(kirja_) + "\n");
        }
        if (t_.komento == Komento::Kaynnistys) return true;
        core::DatabasePath = kirja_;
        try {
            dao::Database kirja = core::DBCon().AvaaDB();
            core::LoadDatabaseSettings(kirja);
        } catch (const dao::DaoError& e) {
            // Refused as it is opened: no command gets it.
            rivi(QStringLiteral("avaus: ") + e.description());
            avattu_ = false;
        }
        statements::RegisterStatementCommands();
        return true;
    }

    // The book opened and closed by the program, and written onto as the
    // case says.
    bool kirjoitaSivuille() {
        core::DatabasePath = kirja_;
        core::DBCon().AvaaDB();
        if (t_.auki) {
            t_.sivuille(kirja_);
            core::DBCon().AvaaDB().Execute(QStringLiteral("UPDATE [to] SET toSelite = 'Tallennettu' WHERE toID = 102"));
            core::DBCon().SuljeDB();
            return true;
        }
        core::DBCon().SuljeDB();
        struct stat ennen {};
        if (::stat(QFile::encodeName(kirja_).constData(), &ennen) != 0) return false;
        t_.sivuille(kirja_);
        const timespec ajat[2] = {ennen.st_atim, ennen.st_mtim};
        return ::utimensat(AT_FDCWD, QFile::encodeName(kirja_).constData(), ajat, 0) == 0;
    }

    void vastaa(ui::Form& f) {
        const QString name = f.objectName();
        if (auto* d = dynamic_cast<reports::PeriodDialog*>(&f)) {
            d->tAlkupvm->setText(QStringLiteral("1.1.2026"));
            d->tLoppupvm->setText(QStringLiteral("31.12.2026"));
            d->cSeuraava->click();
        } else if (auto* p = dynamic_cast<reports::frmTulostus*>(&f)) {
            p->cmbTulostusLaite->setCurrentIndex(0);
            p->cTulosta->click();
        } else {
            // The splash window and any other: closed as the user closes it.
            ui::Forms::unload(f);
        }
    }

    ledger::LedgerCaller kutsuja() const {
        ledger::LedgerCaller c;
        c.windowName = QStringLiteral("frmNewTositteet");
        return c;
    }

    // What the report laid out, then painted into a PDF file.
    void raportti() {
        report::ReportControl& rc = reports::CrystalReport1();
        if (rc.runCount() == ajotEnnen_) return;
        const report::RunRecord& r = rc.lastRun();
        if (!r.succeeded || !r.report) {
            rivi(QStringLiteral("raportti epäonnistui: ") + r.errorText);
            return;
        }
        rivi(QStringLiteral("raportti: %1 riviä").arg(r.report->bands(report::SectionKind::Detail).size()));
        for (const report::LaidBand* b : r.report->bands(report::SectionKind::Detail))
            if (b->text(QStringLiteral("teksti")) == QStringLiteral("Tilikauden ylijäämä (alijäämä)"))
                rivi(QStringLiteral("tulos: ") + b->text(QStringLiteral("toteutunut")));
        rc.setDestination(2);
        rc.setPrintFileName(tmp_.file(QStringLiteral("raportti.pdf")));
        rc.printReport();
        rivi(QFile::exists(tmp_.file(QStringLiteral("raportti.pdf"))) ? QStringLiteral("pdf") : QStringLiteral("ei pdf"));
    }

    void tuloslaskelma() {
        auto& w = ui::Forms::show<statement_models::frmNewTulosJaTase>();
        QTreeWidgetItem* malli = w.NodeByKey(QStringLiteral("ma1"));
        if (!malli) return rivi(QStringLiteral("ei mallia"));
        w.tvMalli->setCurrentItem(malli);
        w.tvMalli_Click();
        ajotEnnen_ = reports::CrystalReport1().runCount();
        Piirrot piirrot;
        w.pBar->installEventFilter(&piirrot);
        w.cTulosta->click();
        rivi(QStringLiteral("piirrot: %1").arg(piirrot.maara));
        w.pBar->removeEventFilter(&piirrot);
        raportti();
    }

    void mallit() {
        auto& w = ui::Forms::show<statement_models::frmNewTulosJaTase>();
        int n = 0;
        for (QTreeWidgetItemIterator it(w.tvMalli); *it; ++it) ++n;
        rivi(QStringLiteral("puussa: %1").arg(n));
    }

    void kaudenvaihto() {
        auto& w = ui::Forms::show<maintenance::frmKaudenVaihto>();
        w.cmbTasemalli->setCurrentIndex(w.cmbTasemalli->findText(QStringLiteral("Tase")));
        w.chkTeeAvausviennit->setChecked(true);
        w.cTilikaudenvaihto->click();
        rivi(QStringLiteral("tilikausi: ") + core::TilikausiAlku.toShortString());
        rivi(QStringLiteral("avausviennit: %1, irrallaan: %2")
                 .arg(lukumaara("SELECT COUNT(*) AS n FROM vi WHERE viAvausvienti <> 0"))
                 .arg(lukumaara("SELECT COUNT(*) AS n FROM viE WHERE viEtoID NOT IN (SELECT toEID FROM toE)")));
    }

    long lukumaara(const char* sql) {
        dao::Recordset rs = core::DBCon().AvaaDB().OpenRecordset(QString::fromUtf8(sql), dao::RecordsetType::Snapshot);
        return rs.value(QStringLiteral("n")).toLong();
    }

    void numero() {
        const std::unique_ptr<core::cTosite> uusi = vouchers::UusiTosite(false, false);
        rivi(uusi ? QStringLiteral("numero: %1").arg(uusi->Numero()) : QStringLiteral("ei tositetta"));
    }

    void tarkistus() {
        auto& w = ui::Forms::show<vouchers::frmTositeTarkistusVirheet>();
        for (int i = 0; i < w.lstVirheet->count(); ++i) rivi(QStringLiteral("löydös: ") + w.lstVirheet->item(i)->text());
    }

    const Tapaus& t_;
    kvtest::TempDir tmp_;
    QString kirja_;
    ui::ScriptedDialogService dialogs_;
    ui::DialogScope scope_{&dialogs_};
    int ajotEnnen_ = 0;
    bool avattu_ = true;
};

KV_TEST_CHILD(bookValue) {
    const int i = args.value(0).toInt();
    if (i < 0 || i >= int(std::size(kTapaukset))) return 2;
    return Ajo(kTapaukset[i]).aja();
}

TEST(BookValues, EachIsUsedAsStoredOrRefusedNamingItsRow) {
    for (int i = 0; i < int(std::size(kTapaukset)); ++i) {
        const Tapaus& t = kTapaukset[i];
        SCOPED_TRACE(t.nimi);
        // The pages written beneath the file system: on a disk that keeps no
        // change time of its own.
        const kvtest::KilledRun run =
            t.sivuille ? kvtest::runChildWithFileFault("bookValue", {QString::number(i)}, QDir::tempPath(), std::nullopt,
                                                       kvtest::FileCalls::Writes, 120000, {.changeTimeIsModificationTime = true})
                       : kvtest::runChild("bookValue", {QString::number(i)}, 120000);
        QStringList lines;
        for (const QByteArray& line : run.lines) lines << QString::fromUtf8(line);
        const QString out = lines.join(QLatin1Char('\n'));
        EXPECT_TRUE(run.finished) << "the command did not end: " << run.errors.toStdString() << out.toStdString();
        EXPECT_TRUE(out.contains(QString::fromUtf8(t.odotettu))) << out.toStdString();
        // The progress bar is not painted for each row a statement goes
        // through: a paint costs more than the row.
        if (t.riveja > 0) {
            const qsizetype at = out.indexOf(QLatin1String("piirrot: "));
            ASSERT_GE(at, 0) << out.toStdString();
            EXPECT_LT(out.mid(at + 9).section(QLatin1Char(' '), 0, 0).toInt(), t.riveja) << out.toStdString();
        }
    }
}

}  // namespace

