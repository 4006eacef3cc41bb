// Start-up, from loading the main window to the window shown, as a fresh
// program would run it: the ini file is read again, the book opened,
// brought up to date and its settings loaded. On the demo book (its notice
// included), and on generated books of 2,000 and 20,000 vouchers (100,000
// with KV_BENCH_LARGE=1, 1,000 with KV_BENCH_QUICK=1), which should take
// the same time whatever their size. The splash window and the notice are
// closed at once.

#include "core/dbc.h"
#include "core/globals.h"
#include "core/ui/helpers.h"
#include "core/ui/translator.h"
#include "platform/ini/inifile.h"
#include "platform/sys/apppath.h"
#include "platform/ui/forms.h"
#include "platform/ui/scripteddialogs.h"
#include "shell/frmmain.h"
#include "support/benchsupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <functional>
#include <map>
#include <memory>
#include <sqlite3.h>

namespace {

void resetProgram() {
    ui::Forms::destroyAll();
    core::DBCon().SuljeDB();
    core::resetGlobals();
    core::SetTranslator(nullptr);
    ini::cIniFile::ClearCache();
    shell::ResetQuitRequest();
}

// Starts the program on a copy of book in a program folder of its own,
// as often as the state asks, each time after beforeEach (not timed) when
// given; the demo notices shown.
int startUp(benchmark::State& state, const QString& book, const QString& fileName,
            const std::function<void(const QString& copy)>& beforeEach = {}) {
    QTemporaryDir dir;
    const QString app = dir.path();
    const QString copy = QDir(app).filePath(fileName);
    if (!QFile::copy(book, copy)) {
        state.SkipWithError("the book could not be copied");
        return 0;
    }
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    sys::SetAppPath(app);
    {
        ini::cIniFile ini;
        ini.FileName(QDir(app).filePath(QStringLiteral("vevaravo.ini")));
        ini.Section(QStringLiteral("KOLVIO"));
        ini.Write(QStringLiteral("Suomi"), QStringLiteral("Language"));
        ini.Write(copy, QStringLiteral("Database"));
    }
    ui::ScriptedDialogService dialogs;  // a start on a sound book asks nothing
    ui::DialogScope scope(&dialogs);
    core::InstallWindowHooks();
    shell::SetQuitHandler([] {});
    ui::Forms::setModalHook([](ui::Form& f) {
        if (f.objectName() == QLatin1String("frmSplash"))
            ui::Forms::unload(f);
        else
            f.hide();
    });

    int notices = 0;
    for (auto _ : state) {
        state.PauseTiming();
        resetProgram();
        if (beforeEach) beforeEach(copy);
        state.ResumeTiming();
        shell::frmMain& main = ui::Forms::show<shell::frmMain>();
        benchmark::DoNotOptimize(main.isVisible());
        state.PauseTiming();
        if (ui::Forms::find(QStringLiteral("frmDBHuomautus"))) ++notices;
        state.ResumeTiming();
    }
    resetProgram();
    ui::Forms::setModalHook(nullptr);
    shell::SetQuitHandler(nullptr);
    sys::SetAppPath(QString());
    if (!dialogs.shownTexts().isEmpty()) state.SkipWithError("start-up asked a question");
    return notices;
}

void BM_StartUpOnDemoBook(benchmark::State& state) {
    const int notices = startUp(state, QDir(QStringLiteral(KV_APP_DIR)).filePath(QStringLiteral("demo1.mdb")),
                                QStringLiteral("demo1.mdb"));
    if (notices != int(state.iterations())) state.SkipWithError("the demo notice was not shown");
}
BENCHMARK(BM_StartUpOnDemoBook)->Unit(benchmark::kMillisecond);

void BM_StartUpOnGeneratedBook(benchmark::State& state) {
    const int vouchers = int(state.range(0));
    static std::map<int, std::unique_ptr<kvbench::Book>> books;
    auto& b = books[vouchers];
    if (!b)
        b = std::make_unique<kvbench::Book>(QStringLiteral("master.mdb"), [vouchers](dao::Database& db) {
            kvbench::addVouchers(db, {.vouchers = vouchers, .entries = 4, .chart = true});
        });
    startUp(state, b->path(), QStringLiteral("kirja.mdb"));
    state.counters["vouchers"] = vouchers;
}
BENCHMARK(BM_StartUpOnGeneratedBook)->Apply(kvbench::overBookSizes)->Unit(benchmark::kMillisecond);

// The start on a book of 100,000 vouchers (1,000 in a quick run) that the
// program itself saved a voucher into last (argument 0), and on one that
// another program changed after that (1): only the latter is checked whole.
void BM_StartUpAfterASave(benchmark::State& state) {
    static const std::unique_ptr<kvbench::Book> large = std::make_unique<kvbench::Book>(
        QStringLiteral("master.mdb"), [](dao::Database& db) {
            kvbench::addVouchers(db, {.vouchers = kvbench::sized(100000, 1000), .entries = 4, .chart = true});
            // The year of the vouchers, so that the start has nothing to tell.
            db.Execute(QStringLiteral("DELETE FROM Settings WHERE setKey LIKE '%Tilikausi%'"));
            for (const char* setting : {"TilikausiAlku|2031-01-01", "TilikausiLoppu|2031-12-31",
                                        "EdTilikausiAlku|2030-01-01", "EdTilikausiLoppu|2030-12-31"}) {
                const QStringList kv = QString::fromLatin1(setting).split(u'|');
                db.Execute(QStringLiteral("INSERT INTO Settings (setSection, setKey, setString) VALUES ('KOLVIO', ?, ?)"),
                           {dao::Variant(kv[0]), dao::Variant(kv[1])});
            }
        });
    const bool elsewhere = state.range(0) != 0;
    startUp(state, large->path(), QStringLiteral("kirja.mdb"), [elsewhere](const QString& copy) {
        core::DatabasePath = copy;
        {
            dao::Database db = core::DBCon().AvaaDB();
            db.Execute(QStringLiteral("UPDATE to SET toSelite = 'Tallennettu' WHERE toID = 1"));
        }
        core::DBCon().SuljeDB();
        if (!elsewhere) return;
        sqlite3* h = nullptr;
        if (sqlite3_open(QFile::encodeName(copy).constData(), &h) == SQLITE_OK)
            sqlite3_exec(h, "UPDATE [to] SET toSelite = 'Muualla' WHERE toID = 1", nullptr, nullptr, nullptr);
        sqlite3_close(h);
    });
    state.counters["vouchers"] = kvbench::sized(100000, 1000);
}
BENCHMARK(BM_StartUpAfterASave)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return kvbench::runWithApplication(argc, argv); }
