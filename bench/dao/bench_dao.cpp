// The database engine over a generated book of 10,000 vouchers with 50,000
// entries (1,000 and 5,000 with KV_BENCH_QUICK=1).

#include "platform/dao/database.h"
#include "support/benchsupport.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <map>
#include <memory>

namespace {

// 10,000 in a measuring run and 1,000 when KV_BENCH_QUICK is set; the same number sizes the shared
// book and fills every "vouchers" counter in this file.
int voucherCount() { return kvbench::sized(10000, 1000); }

// The function-local static makes the book once, on the first call, and keeps it and its temporary
// folder until the program ends, so every benchmark here reads or copies the same file; five
// entries per voucher give 50,000 rows in vi on the full book.
const QString& bookPath() {
    static const kvbench::Book b(QStringLiteral("bench.mdb"), [](dao::Database& db) {
        kvbench::addVouchers(db, {.vouchers = voucherCount(), .entries = 5});
    });
    return b.path();
}

void BM_ReadEveryVoucherAndItsEntries(benchmark::State& state) {
    dao::Database db = dao::DBEngine::OpenDatabase(bookPath());
    for (auto _ : state) {
        long entries = 0;
        dao::Currency sum;
        // One snapshot of all vouchers in number order, then one parameterised snapshot of entries
        // per voucher, so an iteration runs 1 + n queries: 10,001 on the full book.
        dao::Recordset to = db.OpenRecordset(QStringLiteral("SELECT * FROM to ORDER BY toNumero"),
                                             dao::RecordsetType::Snapshot);
        for (; !to.isEOF(); to.MoveNext()) {
            const dao::Variant id = to.value(QStringLiteral("toID"));
            // Keeps the read of each voucher's text from being optimised away, so every row's text
            // is fetched as well as its id.
            benchmark::DoNotOptimize(to.value(QStringLiteral("toSelite")));
            dao::Recordset vi = db.OpenRecordset(QStringLiteral("SELECT * FROM vi WHERE vitoID = ?"),
                                                 dao::RecordsetType::Snapshot, {id});
            for (; !vi.isEOF(); vi.MoveNext()) {
                sum += vi.value(QStringLiteral("viArvo")).toCurrency();
                ++entries;
            }
        }
        benchmark::DoNotOptimize(sum);
        // Set on every iteration, so the counter holds the last iteration's count: 50,000 on the
        // full book, 5,000 in a quick run.
        state.counters["entries"] = double(entries);
    }
    state.counters["vouchers"] = voucherCount();
}
BENCHMARK(BM_ReadEveryVoucherAndItsEntries)->Unit(benchmark::kMillisecond);

// A book of each size opened as the program opens it (checked against the
// program's layouts and the domain of its values), and opened without
// them (second argument 0): the difference is what the checks cost.
void BM_OpenBook(benchmark::State& state) {
    const int vouchers = int(state.range(0));
    // Cached per size because the library calls this function more than once for each argument
    // pair; the checked and unchecked runs of one size then open the very same file, so their
    // difference is only the checks.
    static std::map<int, std::unique_ptr<kvbench::Book>> books;
    auto& b = books[vouchers];
    if (!b)
        b = std::make_unique<kvbench::Book>(QStringLiteral("avaus.mdb"), [vouchers](dao::Database& db) {
            kvbench::addVouchers(db, {.vouchers = vouchers, .entries = 4, .chart = true});
        });
    // The current layout is saved before it is cleared and put back after the loop, so benchmarks
    // that run later open books with the checks again.
    const std::shared_ptr<const dao::BookLayout> layouts = dao::DBEngine::bookLayout();
    if (state.range(1) == 0) dao::DBEngine::setBookLayout(nullptr);
    for (auto _ : state) {
        // Open and close both fall inside the timed loop, so each iteration measures one full open
        // of the book.
        dao::Database db = dao::DBEngine::OpenDatabase(b->path());
        db.Close();
    }
    dao::DBEngine::setBookLayout(layouts);
    state.counters["vouchers"] = vouchers;
}
BENCHMARK(BM_OpenBook)
    ->Apply([](benchmark::internal::Benchmark* b) {
        // Each size gives two runs, checked first: the sizes {2000, 20000} register (2000, 1),
        // (2000, 0), (20000, 1), (20000, 0); a quick run keeps only 1,000 whatever KV_BENCH_LARGE
        // says.
        std::vector<int> sizes = kvbench::bookSizes();
        if (kvbench::quick()) sizes = {1000};
        else if (qEnvironmentVariableIntValue("KV_BENCH_LARGE") == 1) sizes.push_back(100000);
        for (int n : sizes)
            for (int checked : {1, 0}) b->Args({n, checked});
    })
    ->Unit(benchmark::kMillisecond);

// Each voucher and entry saved on its own, durable when the save returns.
void addVouchers(benchmark::State& state, bool oneTransaction) {
    for (auto _ : state) {
        // The copy is made untimed in a fresh folder, so every iteration starts from the same book
        // and the added rows never pile up across iterations.
        state.PauseTiming();
        QTemporaryDir dir;
        const QString copy = dir.filePath(QStringLiteral("copy.mdb"));
        QFile::copy(bookPath(), copy);
        dao::Database db = dao::DBEngine::OpenDatabase(copy);
        state.ResumeTiming();
        if (oneTransaction) db.BeginTrans();
        const int n = kvbench::sized(1000, 100);
        for (int t = 0; t < n; ++t) {
            // Generated vouchers have ids from 1, so this recordset starts with no rows of the
            // generated book and serves only for AddNew.
            dao::Recordset to = db.OpenRecordset(QStringLiteral("SELECT * FROM to WHERE toID = 0"));
            to.AddNew();
            // The new voucher's id is read after AddNew and before Update, and becomes the vitoID
            // of its five entries.
            const dao::Variant id = to.value(QStringLiteral("toID"));
            to.setValue(QStringLiteral("toNumero"), 100000 + t);
            to.setValue(QStringLiteral("toPvm"), dao::Date::fromYmd(2031, 6, 1));
            to.setValue(QStringLiteral("toSelite"), QStringLiteral("Uusi"));
            to.Update();
            for (int e = 0; e < 5; ++e) {
                dao::Recordset vi = db.OpenRecordset(QStringLiteral("SELECT * FROM vi WHERE viID = 0"));
                vi.AddNew();
                vi.setValue(QStringLiteral("vitoID"), id);
                vi.setValue(QStringLiteral("vitlID"), 5);
                // Entries 0 and 1 are debits and 2 to 4 credits, each of 10 units on account 5.
                vi.setValue(QStringLiteral("viTyyppi"), e < 2 ? "D" : "K");
                vi.setValue(QStringLiteral("viArvo"), dao::Currency::fromUnits(10));
                vi.Update();
            }
        }
        if (oneTransaction) db.CommitTrans();
        state.PauseTiming();
        db.Close();
        state.ResumeTiming();
    }
    // The counter reports the size of the copied book, not the 1,000 vouchers (100 quick) this
    // function adds.
    state.counters["vouchers"] = voucherCount();
}

void BM_AddVouchersEachSavedAlone(benchmark::State& state) { addVouchers(state, false); }
void BM_AddVouchersInOneTransaction(benchmark::State& state) { addVouchers(state, true); }
// One iteration each, since every iteration copies the book and adds 1,000 vouchers with 5,000
// entries.
BENCHMARK(BM_AddVouchersEachSavedAlone)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_AddVouchersInOneTransaction)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

// A core application object only: nothing here opens a window.
int main(int argc, char** argv) { return kvbench::runBenchmarks(argc, argv); }
