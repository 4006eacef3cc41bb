/*
 * Supplies the shared parts of the benchmark programs: size rules read from KV_BENCH_QUICK and
 * KV_BENCH_LARGE, books created from the source tree's schema and brought up to date before a fill
 * callback writes their rows, bulk writers of vouchers and template years, and the two mains. Both
 * mains go through run, which resets the numeric locale, hands the library a TableReporter and
 * turns any SkipWithError into exit status 1. The reporter resets the kernel's peak resident mark
 * before the first benchmark and after each group of runs, so the peak it reads belongs to the
 * group just finished; at the end it prints one summary table and can append the rows to the file
 * named by KV_BENCH_TABLE.
 */
#include "benchsupport.h"

#include "core/dbc.h"
#include "core/schema.h"
#include "core/sqlscript.h"
#include "platform/reportpaint/paintprocess.h"
#include "support/ownfolders.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <algorithm>
#include <clocale>
#include <cstdio>

namespace {
// Folders of the benchmark's own in place of the user's, set before and
// removed after every other static object (support/ownfolders.h).
__attribute__((init_priority(101))) kvtest::OwnFolders ownFolders(KV_OWN_FOLDERS_PARENT);
}  // namespace

namespace kvbench {

// Only whether the variable is set counts, not its value: KV_BENCH_QUICK=0 also makes a quick run.
bool quick() { return qEnvironmentVariableIsSet("KV_BENCH_QUICK"); }

int sized(int full, int small) { return quick() ? small : full; }

std::vector<int> bookSizes() { return {2000, 20000}; }

void overBookSizes(benchmark::internal::Benchmark* b) { overSizes(b, bookSizes()); }

// Quick replaces the given sizes entirely and wins over KV_BENCH_LARGE; the large size is added
// only when that variable is exactly 1, so {2000, 20000} becomes three runs: 2000, 20000 and
// 100000.
void overSizes(benchmark::internal::Benchmark* b, std::vector<int> sizes) {
    if (quick()) sizes = {1000};
    else if (qEnvironmentVariableIntValue("KV_BENCH_LARGE") == 1) sizes.push_back(100000);
    for (int n : sizes) b->Arg(n);
}

QString sourceFile(const QString& relative) { return QDir(QStringLiteral(KV_SOURCE_DIR)).filePath(relative); }

// The order matters: the base script makes the tables, UpdateDatabase brings them to the current
// layout, and only then does fill write rows. The close at the end leaves the file complete before
// any benchmark copies or opens it. dir_ is constructed before the body runs, so its folder exists
// when path_ is set.
Book::Book(const QString& fileName, const std::function<void(dao::Database&)>& fill) {
    path_ = dir_.filePath(fileName);
    dao::Database db = dao::DBEngine::CreateDatabase(path_);
    core::runSqlFile(db, sourceFile(QStringLiteral("data/schema/base.sql")));
    core::UpdateDatabase(db);
    fill(db);
    db.Close();
}

void addVouchers(dao::Database& db, const VoucherPlan& plan) {
    // Every insert of the plan goes into one transaction, committed at the end.
    db.BeginTrans();
    if (plan.chart) {
        // Accounts 1..90 are numbered 1010..1900 and cost centres 1..5 are numbered 10..50; the
        // entry accounts 1 + (t * 7 + e) % 90 always fall in 1..90, so with chart set every
        // entry's account exists.
        for (int a = 1; a <= 90; ++a)
            db.Execute(QStringLiteral("INSERT INTO tl (tlID, tlNumero, tlNimi, tlKuvaus) VALUES (?, ?, ?, ' ')"),
                       {a, 1000 + a * 10, QStringLiteral("Tili %1").arg(a)});
        for (int k = 1; k <= 5; ++k)
            db.Execute(QStringLiteral("INSERT INTO kp (kpID, kpNumero, kpNimi, kpKuvaus) VALUES (?, ?, 'kp', ' ')"),
                       {k, k * 10});
    }
    const dao::Date first = dao::Date::fromYmd(2031, 1, 1);
    const int n = plan.vouchers;
    for (int t = 1; t <= n; ++t) {
        // With yearEnds, t > n - 50 marks the last 50 vouchers as closing ones, 951..1000 when n
        // is 1000; with n of 50 or fewer, voucher 1 is both opening and closing.
        const bool avaus = plan.yearEnds && t == 1;
        const bool paatos = plan.yearEnds && t > n - 50;
        const QString selite = QStringLiteral("Tosite %1").arg(t);
        db.Execute(QStringLiteral("INSERT INTO to (toID, toNumero, toPvm, toSelite, toAvaustosite, toPaatostosite, "
                                  "toAutomaatti) VALUES (?, ?, ?, ?, ?, ?, False)"),
                   {t, plan.yearEnds ? t - 1 : t, avaus ? first : first.addDays(t % 365), selite, avaus, paatos});
        for (int e = 0; e < plan.entries; ++e)
            db.Execute(QStringLiteral("INSERT INTO vi (vitoID, vitlID, vikpID, viTyyppi, viArvo, viSelite, "
                                      "viAvausvienti, viPaatosvienti, viAutomaatti) VALUES (?, ?, ?, ?, ?, ?, "
                                      "?, ?, False)"),
                       {t, 1 + (t * 7 + e) % 90, plan.yearEnds ? (t + e) % 6 : 0, e < 2 ? "D" : "K",
                        dao::Currency::fromRaw(12345 * ((plan.alternatingAmounts ? e % 2 : e) + 1)), selite, avaus,
                        paatos});
    }
    db.CommitTrans();
}

void addTemplateYears(dao::Database& db, const TemplatePlan& plan) {
    // The template script runs outside the transaction below, and model 2 then takes its profit
    // from model 1.
    core::runSqlFile(db, sourceFile(QStringLiteral("data/books/yleismalli.sql")));
    db.Execute(QStringLiteral("UPDATE ma SET maTulosMaID = 1 WHERE maID = 2"));
    db.BeginTrans();
    long entry = 0;
    // The two forms differ only in the Avausvienti column; %1 and %2 stand for the entry table and
    // its column prefix, which year fills in.
    const QString opening = plan.markOpeningEntries
                                ? QStringLiteral("INSERT INTO %1 (%2ID, %2toID, %2tlID, %2Tyyppi, %2Arvo, %2kpID, "
                                                 "%2Avausvienti) VALUES (?, 1, ?, ?, 5000, 0, True)")
                                : QStringLiteral("INSERT INTO %1 (%2ID, %2toID, %2tlID, %2Tyyppi, %2Arvo, %2kpID) "
                                                 "VALUES (?, 1, ?, ?, 5000, 0)");
    // Writes one year into the voucher table to and the entry table vi, with column prefixes p and
    // e. The entry counter is shared, so the previous year's entry ids carry on where the current
    // year's end.
    auto year = [&](const QString& to, const QString& vi, const QString& p, const QString& e, int n,
                    const dao::Date& first) {
        db.Execute(QStringLiteral("INSERT INTO %1 (%2ID, %2Numero, %2Pvm, %2Selite, %2Avaustosite) VALUES (?, 0, ?, 'Avaus', True)")
                       .arg(to, p),
                   {1, first});
        // Two opening entries of 5000 raw each, a debit on account 19 and a credit on 24, so the
        // opening voucher balances.
        for (long tl : {19L, 24L}) db.Execute(opening.arg(vi, e), {++entry, tl, tl == 19 ? "D" : "K"});
        for (int t = 2; t <= n; ++t) {
            // (t * 7) % 76 lies in 0..75, so tl covers 43..118; t = 2 gives 57.
            const long tl = 43 + (t * 7) % 76;  // the income-statement accounts 43..118
            const bool income = plan.income(tl);
            // t = 2 gives 100000 + 2 * 2500 = 105000 raw; the term repeats every 97 vouchers.
            const dao::Currency amount = dao::Currency::fromRaw(100000 + (t % 97) * 2500);
            db.Execute(QStringLiteral("INSERT INTO %1 (%2ID, %2Numero, %2Pvm, %2Selite, %2Avaustosite) VALUES (?, ?, ?, 'Tosite', False)")
                           .arg(to, p),
                       {t, t - 1, first.addDays(t % 365)});
            db.Execute(QStringLiteral("INSERT INTO %1 (%2ID, %2toID, %2tlID, %2Tyyppi, %2Arvo, %2kpID) VALUES (?, ?, ?, ?, ?, ?)")
                           .arg(vi, e),
                       {++entry, t, tl, income ? "K" : "D", amount, long(t % 6)});
            // The bank entry on account 19 takes the opposite side of the same amount, so every
            // voucher balances.
            db.Execute(QStringLiteral("INSERT INTO %1 (%2ID, %2toID, %2tlID, %2Tyyppi, %2Arvo, %2kpID) VALUES (?, ?, 19, ?, ?, 0)")
                           .arg(vi, e),
                       {++entry, t, income ? "D" : "K", amount});
        }
    };
    year(QStringLiteral("[to]"), QStringLiteral("vi"), QStringLiteral("to"), QStringLiteral("vi"), plan.vouchers,
         plan.start);
    // The previous year starts a year earlier and holds a quarter of the vouchers, by integer
    // division: 1000 gives 250.
    year(QStringLiteral("toE"), QStringLiteral("viE"), QStringLiteral("toE"), QStringLiteral("viE"), plan.vouchers / 4,
         plan.start.addYears(-1));
    // One row per budget flag and account gives 3 * 76 = 228 rows; the parameters are the account
    // and twelve monthly amounts of 101..112 units, and the flag column is a literal True.
    for (const char* budget : {"buEdellinen", "buNykyinen", "buTuleva"})
        for (long tl = 43; tl <= 118; ++tl) {
            dao::Params p{tl};
            for (int m = 1; m <= 12; ++m) p.emplace_back(dao::Currency::fromUnits(100 + m));
            db.Execute(QStringLiteral("INSERT INTO bu (butlID, buKuukausi1, buKuukausi2, buKuukausi3, buKuukausi4, "
                                      "buKuukausi5, buKuukausi6, buKuukausi7, buKuukausi8, buKuukausi9, buKuukausi10, "
                                      "buKuukausi11, buKuukausi12, %1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, True)")
                           .arg(QLatin1String(budget)),
                       p);
        }
    db.CommitTrans();
}

void layOut(benchmark::State& state, const report::EngineInput& in) {
    int pages = 0, records = 0;
    for (auto _ : state) {
        // The report is laid out again on every iteration; only the last one's pages and records
        // reach the counters.
        report::EngineResult r = report::runEngine(in);
        pages = r.report->pageCount();
        records = r.recordsSelected;
        benchmark::DoNotOptimize(r.report.get());
    }
    state.counters["pages"] = pages;
    state.counters["records"] = records;
}

namespace {

// The most the process has had resident, in kilobytes, since it began or
// since the last resetPeakResident(); -1 when the system does not tell.
qint64 peakResidentKb() {
    // Linux only: elsewhere the file does not open and the result is -1.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:")) {
            bool ok = false;
            // A line "VmHWM:   12345 kB" loses its label, is trimmed to "12345 kB" and split on
            // spaces, leaving 12345.
            const qint64 kb = line.mid(6).trimmed().split(' ').value(0).toLongLong(&ok);
            return ok ? kb : -1;
        }
    return -1;
}

// Starts the peak again from what the process has resident now, so that
// each benchmark's peak is its own (Linux: clear_refs 5).
void resetPeakResident() {
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    // Where the file cannot be opened nothing is reset, and the peak stays the process's lifetime
    // peak.
    if (clear.open(QIODevice::WriteOnly)) clear.write("5");
}

// The console report as usual, then the results again as one table, with
// the peak resident memory of the process while each benchmark ran.
class TableReporter : public benchmark::ConsoleReporter {
public:
    bool ReportContext(const Context& context) override {
        // Reset before the first benchmark, so start-up before it does not count toward the first
        // peak.
        resetPeakResident();
        return ConsoleReporter::ReportContext(context);
    }
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        // Read once for the whole group, so every run of one benchmark shows the same peak.
        const qint64 peak = peakResidentKb();
        for (const Run& r : runs) {
            // Errors are flagged on every run type, but a failed run gets no row.
            if (r.error_occurred) {
                // Told again on the error stream, which a caller that drops
                // the report still shows; the program then ends failing.
                std::fprintf(stderr, "%s: %s\n", r.benchmark_name().c_str(), r.error_message.c_str());
                failed_ = true;
            }
            // Aggregate runs, such as means over repetitions, are left out of the table.
            if (r.run_type != Run::RT_Iteration || r.error_occurred) continue;
            const auto size = r.counters.find("vouchers");
            rows_.push_back({QString::fromStdString(r.run_name.function_name),
                             size == r.counters.end() ? QStringLiteral("-") : QString::number(qint64(size->second.value)),
                             time(r.GetAdjustedRealTime(), r.time_unit), time(r.GetAdjustedCPUTime(), r.time_unit),
                             peak < 0 ? QStringLiteral("-") : QString::number((peak + 512) / 1024) + QStringLiteral(" MB")});
        }
        resetPeakResident();
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        if (rows_.empty()) return;
        const Row head{QStringLiteral("benchmark"), QStringLiteral("vouchers"), QStringLiteral("wall"),
                       QStringLiteral("cpu"), QStringLiteral("peak")};
        // Each column is as wide as its widest cell or heading; the first is padded on the right
        // and the rest on the left, two spaces apart.
        qsizetype w[kColumns] = {};
        for (int c = 0; c < kColumns; ++c) w[c] = head.cell[c].size();
        for (const Row& r : rows_)
            for (int c = 0; c < kColumns; ++c) w[c] = std::max(w[c], r.cell[c].size());
        auto line = [&](const Row& r) {
            QString text = r.cell[0].leftJustified(w[0]);
            for (int c = 1; c < kColumns; ++c) text += QStringLiteral("  ") + r.cell[c].rightJustified(w[c]);
            return text;
        };
        QString out = QLatin1Char('\n') + line(head) + QLatin1Char('\n');
        for (const Row& r : rows_) out += line(r) + QLatin1Char('\n');
        GetOutputStream() << out.toStdString() << std::flush;

        const QString file = qEnvironmentVariable("KV_BENCH_TABLE");
        if (file.isEmpty()) return;
        QFile f(file);
        if (!f.open(QIODevice::Append | QIODevice::Text)) {
            std::fprintf(stderr, "KV_BENCH_TABLE: cannot write %s\n", qPrintable(file));
            return;
        }
        // Rows are appended without a heading, so several programs can add their rows to one file.
        for (const Row& r : rows_) f.write((r.cell.join(QLatin1Char('\t')) + QLatin1Char('\n')).toUtf8());
    }

    // Whether a benchmark reported an error (SkipWithError).
    bool failed() const { return failed_; }

private:
    static constexpr int kColumns = 5;
    struct Row {
        Row(QString a, QString b, QString c, QString d, QString e = QString()) : cell{a, b, c, d, e} {}
        QStringList cell;
    };
    static QString time(double t, benchmark::TimeUnit unit) {
        // Any unit other than seconds, milliseconds or microseconds is shown as ns.
        const char* u = unit == benchmark::kSecond        ? "s"
                        : unit == benchmark::kMillisecond ? "ms"
                        : unit == benchmark::kMicrosecond ? "us"
                                                          : "ns";
        // Fewer decimals as the number grows: 3.456 gives "3.46 ms", 42.71 gives "42.7 ms" and
        // 123.4 gives "123 ms".
        return QString::number(t, 'f', t < 10 ? 2 : t < 100 ? 1 : 0) + QLatin1Char(' ') + QLatin1String(u);
    }
    std::vector<Row> rows_;
    bool failed_ = false;
};

int run(int argc, char** argv) {
    // The benchmark library reads the numbers of its flags
    // (--benchmark_min_time=0.01) and of the machine's description, and
    // writes those of its report, through the C library's locale, which the
    // application object has just set from the environment: a Finnish or
    // Swedish one wants a decimal comma and refuses 0.01. Its numeric category
    // goes back to "C" for the whole run. The program's own formats are not
    // the C library's (they come from QLocale and the environment), so what
    // the benchmarks measure is the same.
    std::setlocale(LC_NUMERIC, "C");
    // Initialize removes the flags it knows from argc and argv; anything left over ends the
    // program with 1 before any benchmark runs.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    TableReporter table;
    benchmark::RunSpecifiedBenchmarks(&table);
    benchmark::Shutdown();
    // A benchmark that could not do its work measured nothing: the run
    // fails, so that the test command and CI do.
    return table.failed() ? 1 : 0;
}

}  // namespace

int runWithApplication(int argc, char** argv, const std::function<void()>& atEnd) {
    // Set only when the caller has not chosen a platform, and before the application object, which
    // reads it when it is constructed.
    if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    report::PaintProcess::setProgram(QStringLiteral(KV_PAINTER_OF_BUILD));
    QLocale::setDefault(QLocale(QLocale::Finnish, QLocale::Finland));
    const int rc = run(argc, argv);
    // atEnd runs while the book is still open, before SuljeDB closes it.
    if (atEnd) atEnd();
    core::DBCon().SuljeDB();
    return rc;
}

int runBenchmarks(int argc, char** argv) {
    // A core application object without windows, for benchmarks that do not need a display.
    QCoreApplication app(argc, argv);
    const int rc = run(argc, argv);
    core::DBCon().SuljeDB();
    return rc;
}

}  // namespace kvbench
