// Books the program did not make. A book can come from anyone: its
// definitions and the files beside it may be made to take over what the
// program stores, to hang it, or to change other files as the engine opens
// it. Each such book is taken through every command that opens a book (the
// start, the settings window's choice of a book, the restore of a copy, the
// backup of the book in use): the book is refused in words, no command
// takes long, and the book, every file beside it, another book and an empty
// file in its folder are left exactly as they were.

#include "app/openers.h"
#include "core/bookfixture.h"
#include "maintenance/backupfolder.h"
#include "shell/settings/frmasetukset.h"
#include "shell/shellfixture.h"
#include "support/child.h"
#include "support/dialogs.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QStandardPaths>
#include <QtEndian>
#include <cstdio>
#include <functional>
#include <map>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using kvtest::ScriptedDialogs;
using ui::Answer;

// The program started from the program folder args[0], as its executable
// starts it; it prints what it told and its title.
KV_TEST_CHILD(craftedStart) { return kvtest::startProgramAndTell(args.value(0)); }

// Runs SQL on a file as another program would, its definitions writable.
void craft(const QString& path, const char* sql) {
    sqlite3* h = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &h), SQLITE_OK);
    char* error = nullptr;
    const QByteArray all = QByteArray("PRAGMA writable_schema=ON; ") + sql + "; PRAGMA writable_schema=OFF";
    EXPECT_EQ(sqlite3_exec(h, all.constData(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(h);
}

// A journal as an interrupted write across several files leaves it: it
// names another file, the super-journal, which the engine deletes once it
// has played the journal back.
void journalNaming(const QString& book, const QString& other) {
    const qint64 pageSize = 4096;
    const unsigned char magic[8] = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};
    QByteArray journal(reinterpret_cast<const char*>(magic), 8);
    auto u32 = [](QByteArray& to, quint32 v) {
        char b[4];
        qToBigEndian(v, b);
        to.append(b, 4);
    };
    for (quint32 v : {0u, 0u, quint32(QFileInfo(book).size() / pageSize), 512u, quint32(pageSize)}) u32(journal, v);
    journal.append(QByteArray(512 - journal.size(), '\0'));
    const QByteArray name = QFile::encodeName(other);
    u32(journal, quint32(0x40000000 / pageSize + 1));
    journal.append(name);
    quint32 sum = 0;
    for (char c : name) sum += quint32(static_cast<unsigned char>(c));
    u32(journal, quint32(name.size()));
    u32(journal, sum);
    journal.append(reinterpret_cast<const char*>(magic), 8);
    QFile f(book + QStringLiteral("-journal"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(journal);
}

// The book's header with the bytes at offset replaced.
void patchHeader(const QString& book, int offset, const QByteArray& bytes) {
    QFile f(book);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.seek(offset));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// A copy of the book in write-ahead-log mode with a row still in its log,
// as another program leaves it while it runs: the copy and, when log is
// given, its log under that name.
void inLogMode(const QString& book, const QString& copy, const QString& log) {
    const QString live = copy + QStringLiteral(".elossa");
    ASSERT_TRUE(QFile::copy(book, live));
    QFile::setPermissions(live, QFile::ReadOwner | QFile::WriteOwner);
    sqlite3* h = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(live).constData(), &h), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(h, "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0; "
                              "INSERT INTO tl (tlNumero, tlNimi) VALUES (9999, 'Lokista');",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    ASSERT_TRUE(QFile::copy(live, copy));
    if (!log.isEmpty()) ASSERT_TRUE(QFile::copy(live + QStringLiteral("-wal"), log));
    sqlite3_close(h);
    for (const QString& f : {live, live + QStringLiteral("-wal"), live + QStringLiteral("-shm")}) QFile::remove(f);
}

class CraftedBooks : public kvtest::ShellTest {
protected:
    // Every name in the folder and its bytes, or what it is when it is no
    // file (never opened then).
    static std::map<QString, QByteArray> folderBytes(const QString& folder) {
        std::map<QString, QByteArray> out;
        for (const QFileInfo& fi :
             QDir(folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
            struct stat st;
            QFile f(fi.filePath());
            out[fi.fileName()] = lstat(QFile::encodeName(fi.filePath()).constData(), &st) != 0 ? QByteArray("?")
                                 : S_ISLNK(st.st_mode) ? ("-> " + fi.symLinkTarget().toUtf8())
                                 : !S_ISREG(st.st_mode) ? "mode " + QByteArray::number(st.st_mode)
                                 : f.open(QIODevice::ReadOnly) ? f.readAll()
                                                               : QByteArray("?");
        }
        return out;
    }
};

TEST_F(CraftedBooks, ABookTheProgramDidNotMakeIsRefusedByEveryCommandAndLeftAsItWas) {
    const QString foreign = QStringLiteral("Tietokannassa on määrityksiä, joita Kolvio VEV ei tee, joten sitä ei otettu "
                                           "käyttöön:\r\n");
    const QString journalNames = QStringLiteral("Tietokannan vieressä on keskeneräisen kirjoituksen tiedosto, joka "
                                                "nimeää toisen tiedoston poistettavaksi");
    const QString logBeside = QStringLiteral("Tietokannan vieressä on toisen ohjelman kirjoitusloki");
    const QString notAFile = QStringLiteral("Tietokannan vieressä, nimellä, jota tietokantaohjelma käyttää sitä "
                                            "avatessaan, on ");
    const QString header = QStringLiteral("Tietokannan otsakkeessa on arvo, jota Kolvio VEV:n tietokantaohjelma ei "
                                          "kirjoita, joten sitä ei otettu käyttöön:\r\n");
    auto pipe = [](const QString& name) { ASSERT_EQ(mkfifo(QFile::encodeName(name).constData(), 0600), 0); };
    auto deviceLink = [](const QString& name) { ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), name)); };
    // The book moved to another name in its folder, given as bytes.
    auto moved = [](const QString& book, const QByteArray& to) {
        const QByteArray name = QFile::encodeName(QFileInfo(book).path()) + '/' + to;
        QDir().mkpath(QFile::decodeName(name.left(name.lastIndexOf('/'))));
        EXPECT_EQ(std::rename(QFile::encodeName(book).constData(), name.constData()), 0);
        return QFile::decodeName(name);
    };
    const struct {
        const char* name;
        std::function<void(const QString& book, const QString& folder)> make;
        QString told;  // the beginning of what each command tells
        bool restore = true;    // taken through the restore of a copy
        std::function<QString(const QString& book)> place = {};  // the book's name, when moved
    } cases[] = {
        {"a check on the accounts that backtracks",
         [](const QString& b, const QString&) {
             craft(b, "UPDATE sqlite_master SET sql = substr(sql, 1, length(sql) - 1) || ', CHECK (NOT ((tlNimi || "
                      "''aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa'') LIKE ''*a*a*a*a*a*a*a*a*a*a*a*a*b'')))' WHERE name = 'tl'");
         },
         foreign + QStringLiteral("taulu tl: CHECK (NOT ((tlNimi || 'aaa")},
        {"an index in a collation the program does not have",
         [](const QString& b, const QString&) {
             craft(b, "CREATE INDEX tlVieras ON tl (tlNimi COLLATE NOCASE); UPDATE sqlite_master SET sql = "
                      "replace(sql, 'NOCASE', 'vieras') WHERE name = 'tlVieras'");
         },
         foreign + QStringLiteral("indeksi tlVieras: CREATE INDEX tlVieras ON tl (tlNimi COLLATE vieras)")},
        {"a check that calls a function the program does not have",
         [](const QString& b, const QString&) {
             craft(b, "UPDATE sqlite_master SET sql = substr(sql, 1, length(sql) - 1) || ', CHECK (vieras(tlNimi)))' "
                      "WHERE name = 'tl'");
         },
         foreign + QStringLiteral("taulu tl: CHECK (vieras(tlNimi))")},
        {"amounts declared as flags",
         [](const QString& b, const QString&) {
             craft(b, "UPDATE sqlite_master SET sql = replace(sql, '\"viArvo\" CURRENCY', '\"viArvo\" BIT') WHERE "
                      "name = 'vi'");
         },
         foreign + QStringLiteral("taulu vi: \"viArvo\" BIT")},
        {"a default text for the entries",
         [](const QString& b, const QString&) {
             craft(b, "UPDATE sqlite_master SET sql = replace(sql, '\"viSelite\" TEXT(255)', '\"viSelite\" TEXT(255) "
                      "DEFAULT ''VIERAS''') WHERE name = 'vi'");
         },
         foreign + QStringLiteral("taulu vi: \"viSelite\" TEXT(255) DEFAULT 'VIERAS'")},
        {"a column computed from another",
         [](const QString& b, const QString&) { craft(b, "ALTER TABLE vi ADD COLUMN viTupla AS (viArvo * 2) VIRTUAL"); },
         foreign + QStringLiteral("taulu vi: viTupla AS (viArvo * 2) VIRTUAL")},
        {"the settings without their texts",
         [](const QString& b, const QString&) { craft(b, "ALTER TABLE Settings DROP COLUMN setString"); },
         foreign + QStringLiteral("taulu Settings: ei kenttää setString\r\n")},
        {"the entries without their texts",
         [](const QString& b, const QString&) { craft(b, "ALTER TABLE vi DROP COLUMN viSelite"); },
         foreign + QStringLiteral("taulu vi: ei kenttää viSelite\r\n")},
        {"a table of its own", [](const QString& b, const QString&) { craft(b, "CREATE TABLE muistio (x TEXT)"); },
         foreign + QStringLiteral("taulu muistio: CREATE TABLE muistio (x TEXT)")},
        {"a view", [](const QString& b, const QString&) { craft(b, "CREATE VIEW kaikki AS SELECT * FROM vi"); },
         foreign + QStringLiteral("näkymä kaikki: CREATE VIEW kaikki AS SELECT * FROM vi")},
        {"a trigger", [](const QString& b, const QString&) { kvtest::addEntryTrigger(b); },
         foreign + QStringLiteral("herätin vienti_poisto: CREATE TRIGGER vienti_poisto")},
        {"a journal that names another book",
         [](const QString& b, const QString& folder) { journalNaming(b, QDir(folder).filePath(QStringLiteral("toinen.mdb"))); },
         journalNames},
        {"a write-ahead log beside it",
         [](const QString& b, const QString& folder) {
             inLogMode(b, QDir(folder).filePath(QStringLiteral("loki.tmp")), b + QStringLiteral("-wal"));
             QFile::remove(QDir(folder).filePath(QStringLiteral("loki.tmp")));
         },
         logBeside},
        {"in write-ahead-log mode",
         [](const QString& b, const QString&) {
             const QString copy = b + QStringLiteral(".kopio");
             inLogMode(b, copy, QString());
             ASSERT_TRUE(QFile::remove(b));
             ASSERT_TRUE(QFile::rename(copy, b));
         },
         QStringLiteral("Tietokanta on kirjoituslokitilassa (WAL), jota Kolvio VEV ei käytä.")},
        {"a journal that is a link",
         [](const QString& b, const QString& folder) {
             ASSERT_TRUE(QFile::link(QDir(folder).filePath(QStringLiteral("tyhja")), b + QStringLiteral("-journal")));
         },
         QStringLiteral("Tietokannan vieressä oleva tiedosto on linkki toiseen tiedostoon")},
        {"a journal that is a named pipe", [&](const QString& b, const QString&) { pipe(b + QStringLiteral("-journal")); },
         notAFile + QStringLiteral("nimetty putki (FIFO) eikä tiedosto:")},
        {"a journal that is a folder",
         [](const QString& b, const QString&) { ASSERT_TRUE(QDir().mkdir(b + QStringLiteral("-journal"))); },
         notAFile + QStringLiteral("kansio eikä tiedosto:")},
        {"a write-ahead log that is a link to a device",
         [&](const QString& b, const QString&) { deviceLink(b + QStringLiteral("-wal")); },
         notAFile + QStringLiteral("linkki, jonka kohde on laite eikä tiedosto:")},
        {"shared memory that is a named pipe", [&](const QString& b, const QString&) { pipe(b + QStringLiteral("-shm")); },
         notAFile + QStringLiteral("nimetty putki (FIFO) eikä tiedosto:")},
        {"a named pipe in the book's place",
         [&](const QString& b, const QString&) {
             ASSERT_TRUE(QFile::remove(b));
             pipe(b);
         },
         QStringLiteral("Tietokannan nimellä on nimetty putki (FIFO) eikä tiedosto:"), false},
        {"a link to a device in the book's place",
         [&](const QString& b, const QString&) {
             ASSERT_TRUE(QFile::remove(b));
             deviceLink(b);
         },
         QStringLiteral("Tietokannan nimellä on linkki, jonka kohde on laite eikä tiedosto:"), false},
        {"a write version of 3", [](const QString& b, const QString&) { patchHeader(b, 18, "\x03"); },
         header + QStringLiteral("kirjoitusversio = 3")},
        {"a read version of 3", [](const QString& b, const QString&) { patchHeader(b, 19, "\x03"); },
         header + QStringLiteral("lukuversio = 3")},
        {"a schema format of 5", [](const QString& b, const QString&) { patchHeader(b, 44, QByteArray("\0\0\0\x05", 4)); },
         header + QStringLiteral("skeeman muoto = 5")},
        {"texts in UTF-16", [](const QString& b, const QString&) { patchHeader(b, 56, QByteArray("\0\0\0\x02", 4)); },
         header + QStringLiteral("tekstin merkistö = 2")},
        {"a path longer than the engine takes", [](const QString&, const QString&) {},
         QStringLiteral("Tietokannan polku on pidempi kuin tietokantaohjelma voi käsitellä (yli 512 tavua)"), false,
         [&](const QString& b) { return moved(b, QByteArray(250, 'a') + '/' + QByteArray(250, 'b') + "/kirja.mdb"); }},
        {"a name that is not UTF-8", [](const QString&, const QString&) {},
         QStringLiteral("Tietokannan polussa on merkki, joka ei ole UTF-8-merkistöä"), false,
         [&](const QString& b) { return moved(b, "kirja\xe4.mdb"); }},
    };
    app::RegisterOpeners();
    // The program in use works on a book of its own, in a folder of its own.
    const QString inUse = tmp.file(QStringLiteral("kaytossa/kirja.mdb"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(inUse).path()));
    ASSERT_TRUE(QFile::copy(demoBook(), inUse));
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString folder = tmp.file(QStringLiteral("vieras%1").arg(++n));
        ASSERT_TRUE(QDir().mkpath(folder));
        QString book = QDir(folder).filePath(QStringLiteral("kirja.mdb"));
        ASSERT_TRUE(QFile::copy(demoBook(), book));
        ASSERT_TRUE(QFile::copy(demoBook(), QDir(folder).filePath(QStringLiteral("toinen.mdb"))));
        QFile(QDir(folder).filePath(QStringLiteral("tyhja"))).open(QIODevice::WriteOnly);
        for (const QString& f : QDir(folder).entryList(QDir::Files))
            QFile::setPermissions(QDir(folder).filePath(f), QFile::ReadOwner | QFile::WriteOwner);
        c.make(book, folder);
        if (c.place) book = c.place(book);
        const std::map<QString, QByteArray> before = folderBytes(folder);
        QElapsedTimer took;

        // The start.
        configure(book);
        took.start();
        const kvtest::KilledRun run = kvtest::runChild("craftedStart", {app}, 30000);
        EXPECT_TRUE(run.finished) << run.errors.toStdString();
        EXPECT_LT(took.elapsed(), 10000);
        EXPECT_TRUE(QString::fromUtf8(run.lines.value(0)).startsWith(QString(c.told).replace(QStringLiteral("\r\n"),
                                                                                               QStringLiteral(" | "))))
            << run.lines.value(0).toStdString();
        EXPECT_EQ(run.lines.value(run.lines.size() - 1), QByteArray("title: Kolvio VEV - "));
        EXPECT_EQ(folderBytes(folder), before);

        // The program started on the book in use.
        configure(inUse);
        core::resetGlobals();
        {
            ScriptedDialogs quiet;
            startUp();
        }
        ScriptedDialogs dialogs;
        // The settings window's choice of the book.
        auto& settings = ui::Forms::show<shell::frmAsetukset>();
        dialogs.expectOpenFile(book).expectMessage(c.told, Answer::OK);
        took.start();
        settings.cTietokantavalita->click();
        EXPECT_LT(took.elapsed(), 10000);
        EXPECT_EQ(core::DatabasePath, inUse);
        ui::Forms::unload(settings);
        // The restore of the book as a copy: it is looked at with the files
        // beside it that the engine would read.
        if (c.restore) {
            dialogs.expectOpenFile(book);
            dialogs.expectMessage(c.told, Answer::OK);
            took.start();
            maintenance::mPalautusClick();
            EXPECT_LT(took.elapsed(), 10000);
        }
        EXPECT_EQ(core::DatabasePath, inUse);
        EXPECT_FALSE(QFile::exists(QDir(home).filePath(QStringLiteral("Documents/Kolvio VEV/kirja.mdb"))));
        // The backup of the book, as another program left it in place of
        // the book in use.
        core::DatabasePath = book;
        core::DatabaseBackup = tmp.file(QStringLiteral("varmistus%1/").arg(n));
        ASSERT_TRUE(QDir().mkpath(core::DatabaseBackup));
        dialogs.expectMessage(QStringLiteral("Aloitetaan tietokannan varmuuskopiointi"), Answer::OK)
            .expectMessage(c.told, Answer::OK);
        took.start();
        maintenance::mVarmistusClick();
        EXPECT_LT(took.elapsed(), 10000);
        EXPECT_TRUE(QDir(core::DatabaseBackup).isEmpty());
        EXPECT_EQ(folderBytes(folder), before);
        ui::Forms::destroyAll();
        core::DBCon().SuljeDB();
    }
}

// The program keeps a record of each book it left whole, in a folder of its
// own in the cache folder. What another put at a record's name or in the
// folder's place is left as it is and never holds the start (twice, as the
// second would read a record); another book and the user's notes named as
// records are left as they were.
TEST_F(CraftedBooks, WhatIsAtTheNamesOfTheRecordsOfBooksLeftWholeIsLeftAsItWas) {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/kokonaiset");
    const QString book = tmp.file(QStringLiteral("kirja/kirja.mdb")), others = tmp.file(QStringLiteral("muut"));
    const QString notes = others + QStringLiteral("/muistiinpanot");
    ASSERT_TRUE(QDir().mkpath(QFileInfo(book).path()) && QDir().mkpath(others));
    ASSERT_TRUE(QFile::copy(demoBook(), book) && QFile::copy(demoBook(), others + QStringLiteral("/toinen.mdb")));
    configure(book);
    const auto named = [](const QByteArray& text) {
        return QString::fromLatin1(QCryptographicHash::hash(text, QCryptographicHash::Sha1).toHex());
    };
    const QString record = folder + u'/' + named(QFileInfo(book).canonicalFilePath().toUtf8());
    const auto fortyNotes = [&](const QString& in) {
        QDir().mkpath(in);
        for (int i = 0; i < 40; ++i) {
            QFile note(in + u'/' + named(QByteArray::number(i)));
            EXPECT_TRUE(note.open(QIODevice::WriteOnly) && note.write("muistiinpano\n") > 0);
        }
    };
    const struct {
        const char* name;
        std::function<void()> make;
        QStringList kept;  // folders whose every name is left as it was
    } cases[] = {
        {"a link to another book at a record's name", [&] { EXPECT_TRUE(QFile::link(others + QStringLiteral("/toinen.mdb"), record)); },
         {folder, others}},
        {"a named pipe at a record's name", [&] { EXPECT_EQ(mkfifo(QFile::encodeName(record).constData(), 0600), 0); },
         {folder}},
        {"a link to the user's notes in the folder's place",
         [&] {
             QDir(folder).removeRecursively();
             fortyNotes(notes);
             EXPECT_TRUE(QFile::link(notes, folder));
         },
         {QFileInfo(folder).path(), notes}},
        {"the user's notes named as records in the folder", [&] { fortyNotes(folder); }, {folder}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(QFile::remove(folder) || QDir(folder).removeRecursively());
        QDir(notes).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(folder));
        c.make();
        const auto inKept = [&c] {
            std::map<QString, QByteArray> all;
            for (const QString& f : c.kept)
                for (const auto& [name, bytes] : folderBytes(f)) all[f + u'/' + name] = bytes;
            return all;
        };
        const std::map<QString, QByteArray> before = inKept();
        for (int start = 0; start < 2; ++start) {
            const kvtest::KilledRun run = kvtest::runChild("craftedStart", {app}, 30000);
            EXPECT_TRUE(run.finished) << run.errors.toStdString();
            EXPECT_EQ(run.lines.value(run.lines.size() - 1), QByteArray("title: Kolvio VEV - Esimerkkiseura ry"));
        }
        const std::map<QString, QByteArray> after = inKept();
        for (const auto& [name, bytes] : before)
            EXPECT_EQ(after.count(name) ? after.at(name) : QByteArray("(poissa)"), bytes) << name.toStdString();
    }
}

// Every book the program makes passes: the demo book, each template, and
// books of the older layouts the upgrade takes (the template's base tables,
// and those with the first columns a later version added). Each is taken
// into use by the settings window's choice (opened and upgraded), a
// voucher is saved into it, it is backed up and compacted, and a repair of
// it brings it over whole.
TEST_F(CraftedBooks, EveryBookTheProgramMakesOpensUpgradesSavesBacksUpAndRepairs) {
    const QDir built(kvtest::builtAppDir());
    QStringList books{demoBook()};
    for (const QString& t : QDir(built.filePath(QStringLiteral("mallit"))).entryList({QStringLiteral("*.mdb")}))
        books << built.filePath(QStringLiteral("mallit/")) + t;
    ASSERT_EQ(books.size(), 7);
    books << kvtest::makeBaseBook(tmp, QStringLiteral("pohja.mdb"));
    // The base tables with the closing entries' flags that a later version
    // added first, as the upgrade adds them.
    const QString older = kvtest::makeBaseBook(tmp, QStringLiteral("vanhempi.mdb"));
    {
        dao::Database db = dao::DBEngine::OpenDatabase(older);
        for (const auto& [table, field] : {std::pair{"vi", "viPaatosvienti"}, std::pair{"to", "toPaatostosite"}}) {
            dao::TableDef td = db.tableDef(QString::fromLatin1(table));
            dao::FieldDef f = td.createField(QString::fromLatin1(field), dao::FieldType::Boolean);
            f.setDefaultValue(QString());
            td.appendField(f);
        }
        db.Close();
    }
    books << older;

    app::RegisterOpeners();
    configure(demoBook());
    {
        ScriptedDialogs quiet;
        startUp();
    }
    int n = 0;
    for (const QString& made : books) {
        SCOPED_TRACE(made.toStdString());
        const QString book = tmp.file(QStringLiteral("kirja%1.mdb").arg(++n));
        ASSERT_TRUE(QFile::copy(made, book));
        QFile::setPermissions(book, QFile::ReadOwner | QFile::WriteOwner);
        ScriptedDialogs dialogs;
        auto& settings = ui::Forms::show<shell::frmAsetukset>();
        dialogs.expectOpenFile(book);
        settings.cTietokantavalita->click();
        ASSERT_EQ(core::DatabasePath, book);
        ui::Forms::unload(settings);
        {
            dao::Database db = core::DBCon().AvaaDB();
            db.Execute(QStringLiteral("INSERT INTO [to] (toNumero, toPvm, toSelite) VALUES (99999, ?, 'Tallennettu')"),
                       {dao::Variant(core::TilikausiAlku)});
        }
        core::DatabaseBackup = tmp.file(QStringLiteral("varmistus%1/").arg(n));
        ASSERT_TRUE(QDir().mkpath(core::DatabaseBackup));
        dialogs.expectMessage(QStringLiteral("Aloitetaan tietokannan varmuuskopiointi"), Answer::OK)
            .expectMessage(QStringLiteral("Tietokannan varmuuskopiointi ja uudelleenjärjestely valmis."), Answer::OK);
        maintenance::mVarmistusClick();
        const QString repaired = book + QStringLiteral(".korjattu");
        EXPECT_TRUE(dao::DBEngine::RepairDatabase(book, repaired).whole());
        dao::Database copy = dao::DBEngine::OpenDatabase(repaired, true);
        dao::Recordset rs = copy.OpenRecordset(QStringLiteral("SELECT toSelite FROM [to] WHERE toNumero = 99999"),
                                               dao::RecordsetType::Snapshot);
        EXPECT_EQ(rs.isEOF() ? QString() : rs.value(0).toString(), QStringLiteral("Tallennettu"));
        rs.Close();
        copy.Close();
    }
}

}  // namespace
