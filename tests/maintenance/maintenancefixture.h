#pragma once

// Backup, restore and service tests: a program folder and a HOME of the
// test's own, a book in the temporary folder, a memory stick that is a
// folder (through the drive-list hook), a fixed date for the day folders,
// scripted dialogs, and the program's immediate end counted instead of done.

#include "core/bookfixture.h"
#include "core/dbc.h"
#include "core/globals.h"
#include "core/ui/helpers.h"
#include "core/ui/translator.h"
#include "maintenance/backupstick.h"
#include "platform/dao/database.h"
#include "platform/fso/drives.h"
#include "platform/ini/inifile.h"
#include "platform/sys/apppath.h"
#include "platform/ui/forms.h"
#include "platform/ui/scripteddialogs.h"
#include "support/dialogs.h"
#include "support/testenv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstring>
#include <functional>
#include <optional>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace kvtest {

// The dialogs a restore shows a user who opens copy and saves to target in
// the file dialogs (none when copy is empty) and says yes to every
// question, one text each: what the restore does when nothing holds it back.
inline QStringList restoreSayingYes(const std::function<void()>& restore, const QString& copy = QString(),
                                    const QString& target = QString()) {
    ui::ScriptedDialogService user;
    const ui::DialogScope scope(&user);
    if (!copy.isEmpty()) user.expectOpenFile(copy).expectSaveFile(target);
    for (int i = 0; i < 4; ++i) user.expectMessage(QString(), ui::Answer::Yes);
    restore();
    return user.shownTexts();
}

// What a restore tells of a copy it refuses for cause.
inline QString refusedCopyText(const QString& cause, const QString& copy) {
    return QStringLiteral("Varmuuskopiota ei palautettu: ") + cause + u'\n' + copy +
           QStringLiteral("\n\nKäytössä oleva tietokanta jätettiin ennalleen.");
}

class MaintenanceTest : public ::testing::Test {
protected:
    void SetUp() override {
        app = tmp.file(QStringLiteral("ohjelma"));
        home = tmp.file(QStringLiteral("koti"));
        stickRoot = tmp.file(QStringLiteral("media/DURARADERA"));
        for (const QString& d : {app, home, stickRoot}) ASSERT_TRUE(QDir().mkpath(d));
        oldHome_ = qgetenv("HOME");
        if (qEnvironmentVariableIsSet("TMPDIR")) oldTmp_ = qgetenv("TMPDIR");
        oldConfig_ = qgetenv("XDG_CONFIG_HOME");
        hadConfig_ = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
        qputenv("HOME", home.toLocal8Bit());
        qunsetenv("XDG_CONFIG_HOME");
        sys::SetAppPath(app);
        ini::cIniFile::ClearCache();
        core::resetGlobals();
        core::SetTranslator(nullptr);
        core::InstallWindowHooks();
        ui::Forms::setModalTimeout(15000);

        stick.rootPath = stickRoot;
        stick.device = QStringLiteral("/dev/sdz1");
        stick.volumeName = QStringLiteral("DURARADERA");
        stick.isReady = true;
        stick.isRemovable = true;
        stick.freeSpace = qint64(1) << 30;
        fso::SetDriveListHook([this] { return drives(); });
        maintenance::SetTodayHook([this] { return today; });
        maintenance::SetEndProgramHook([this] { ++programEnds; });
    }

    void TearDown() override {
        ui::Forms::destroyAll();
        core::DBCon().SuljeDB();
        ui::Forms::setModalHook(nullptr);
        ui::Forms::setLoadHook(nullptr);
        ui::Forms::setUnloadHook(nullptr);
        fso::SetDriveListHook(nullptr);
        maintenance::SetTodayHook(nullptr);
        maintenance::SetEndProgramHook(nullptr);
        sys::SetAppPath(QString());
        ini::cIniFile::ClearCache();
        qputenv("HOME", oldHome_);
        oldTmp_ ? qputenv("TMPDIR", *oldTmp_) : qunsetenv("TMPDIR");
        if (hadConfig_)
            qputenv("XDG_CONFIG_HOME", oldConfig_);
        else
            qunsetenv("XDG_CONFIG_HOME");
    }

    // Copies that a restore's look does not prove the program's book, and a
    // look that cannot be made: what makes each so (given the copy and a
    // folder of the test's own) and what the user is told of the copy. The
    // last points the temporary folder at a file for the rest of the test.
    struct UnprovenCopy {
        const char* what;
        std::function<void(const QString& copy, const QString& folder)> spoil;
        std::function<QString(const QString& copy)> told;
    };
    static std::vector<UnprovenCopy> unprovenCopies() {
        const auto refused = [](const QString& cause) {
            return [cause](const QString& copy) { return refusedCopyText(cause, copy); };
        };
        const QString trigger = QStringLiteral("herätin vienti_poisto: CREATE TRIGGER vienti_poisto AFTER INSERT ON vi "
                                               "BEGIN DELETE FROM vi WHERE viID <> NEW.viID; END");
        return {{"another program's trigger", [](const QString& copy, const QString&) { addEntryTrigger(copy); },
                 [trigger](const QString& copy) { return foreignLayoutText({trigger}) + copy; }},
                {"a text file", [](const QString& copy, const QString&) { writeFile(copy, "Ei tietokanta.\n"); },
                 refused(QStringLiteral("kopio ei ole Kolvion tietokanta."))},
                {"a damaged copy", [](const QString& copy, const QString&) { damageBook(copy); },
                 refused(QStringLiteral("kopio on vioittunut."))},
                {"a temporary folder that is a file",
                 [](const QString&, const QString& folder) {
                     writeFile(folder + QStringLiteral("/tilapaiset"), "");
                     qputenv("TMPDIR", QFile::encodeName(folder + QStringLiteral("/tilapaiset")));
                 },
                 refused(QStringLiteral("kopiota ei voitu tarkistaa:\n75: Path/File access error (") +
                         QString::fromLocal8Bit(std::strerror(ENOTDIR)) + u')')}};
    }

    // The drives the program sees: a system disk, then the stick.
    virtual QList<fso::Drive> drives() {
        fso::Drive system;
        system.rootPath = QStringLiteral("/");
        system.volumeName = QStringLiteral("DURARADERA");  // not removable: never the stick
        system.isReady = true;
        system.freeSpace = qint64(1) << 40;
        return {system, stick};
    }

    // A book whose one account is named account; DatabasePath names it.
    QString makeBook(const QString& account, const QString& name = QStringLiteral("kirja.mdb")) {
        return makeCurrentBook(tmp, QStringLiteral("INSERT INTO tl (tlNumero, tlNimi, tlKuvaus) VALUES (1910, '%1', ' ');\n")
                                        .arg(account),
                               name);
    }

    // Rows written and deleted again: room that a compaction gives back.
    static void addSlack(const QString& path) {
        dao::Database db = dao::DBEngine::OpenDatabase(path);
        db.BeginTrans();
        for (int i = 0; i < 400; ++i)
            db.Execute(QStringLiteral("INSERT INTO tl (tlNumero, tlNimi, tlKuvaus) VALUES (?, 'x', ?)"),
                       {dao::Variant(5000 + i), dao::Variant(QString(250, QLatin1Char('y')))});
        db.CommitTrans();
        db.Execute(QStringLiteral("DELETE FROM tl WHERE tlNumero >= 5000"));
        db.Close();
    }

    // The book as a crash in the middle of a save leaves it: pages of a save
    // that renames account 1910 and adds rows written into the file, and
    // beside it the journal that holds them as they were, which the engine
    // plays back as it next opens the book.
    static void crashInASave(const QString& path) {
        const QString saving = path + QStringLiteral(".tallennus");
        ASSERT_TRUE(QFile::copy(path, saving));
        sqlite3* h = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(saving).constData(), &h), SQLITE_OK);
        // A cache of two pages writes the save's pages into the file as it goes.
        ASSERT_EQ(sqlite3_exec(h, "PRAGMA cache_size=2; BEGIN; UPDATE tl SET tlNimi = 'kesken' WHERE tlNumero = 1910; "
                                  "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
                                  "INSERT INTO tl (tlNumero, tlNimi, tlKuvaus) SELECT 6000 + i, 'kesken', "
                                  "printf('%.200c', 'k') FROM n",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        ASSERT_NE(bytesOf(saving), bytesOf(path));
        ASSERT_TRUE(QFile::remove(path));
        ASSERT_TRUE(QFile::copy(saving, path));
        ASSERT_TRUE(QFile::copy(saving + QStringLiteral("-journal"), path + QStringLiteral("-journal")));
        sqlite3_exec(h, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(h);
        QFile::remove(saving);
    }

    // The hidden files of a folder: work files that an interrupted command left.
    static QStringList hiddenFiles(const QString& folder) {
        return QDir(folder).entryList({QStringLiteral(".*")}, QDir::Files | QDir::Hidden);
    }

    // The name of the book's account 1910; "" when the file is no book.
    static QString accountOf(const QString& path) {
        try {
            dao::Database db = dao::DBEngine::OpenDatabase(path, true);
            dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT tlNimi FROM tl WHERE tlNumero = 1910"));
            const QString name = rs.isEOF() ? QString() : rs.value(0).toString();
            rs.Close();
            db.Close();
            return name;
        } catch (...) {
            return QString();
        }
    }

    static QByteArray bytesOf(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    static void writeFile(const QString& path, const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
        f.write(bytes);
    }

    QString readIni(const QString& key) {
        ini::cIniFile f;
        f.FileName(QDir(app).filePath(QStringLiteral("vevaravo.ini")));
        f.Section(QStringLiteral("KOLVIO"));
        return f.Read(key, QStringLiteral("<none>"));
    }

    QString documents() const { return QDir(home).filePath(QStringLiteral("Documents")); }
    QString titleFolderOnStick() const { return QDir(stickRoot).filePath(QStringLiteral("Kolvio VEV")); }

    TempDir tmp;
    QString app, home, stickRoot;
    fso::Drive stick;
    QDate today = QDate(2031, 3, 15);
    int programEnds = 0;
    ScriptedDialogs dialogs;

private:
    QByteArray oldHome_, oldConfig_;
    bool hadConfig_ = false;
    std::optional<QByteArray> oldTmp_;
};

}  // namespace kvtest
