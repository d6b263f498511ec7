// What one preference write costs the frame that makes it. The floor is the
// frame itself: 16.7 ms at 60 frames a second; a write should be a small part
// of it, also in the worst case (when SQLite folds its log back into the file).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "engine/platform/Prefs.h"

namespace fs = std::filesystem;
using engine::Durability;
using engine::Prefs;

namespace {

constexpr double kFrameUs = 1e6 / 60;

fs::path FreshFile(const char* name) {
    fs::path dir = fs::temp_directory_path() / ("skarvel-bench-" + std::to_string(getpid()));
    fs::create_directories(dir);
    fs::path file = dir / name;
    for (const char* part : {"", "-wal", "-shm"})
        fs::remove(file.string() + part);
    return file;
}

// Keeps the slowest write; the mean comes from the benchmark itself.
template <class Write>
void MeasureWrites(benchmark::State& state, Durability durability, Write write) {
    Prefs prefs(FreshFile("prefs.db"), durability);
    for (int i = 0; i < 200; ++i)
        prefs.SetString("Filler" + std::to_string(i), "a typical value");
    double worstUs = 0;
    int serial = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (!write(prefs, ++serial)) state.SkipWithError("write refused");
        const double us =
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                .count();
        worstUs = std::max(worstUs, us);
    }
    state.counters["worst_us"] = worstUs;
    state.counters["worst_of_frame_%"] = 100 * worstUs / kFrameUs;
}

bool SetOne(Prefs& prefs, int serial) {
    return prefs.SetInt("Soft", serial);
}

bool Purchase(Prefs& prefs, int serial) {
    Prefs::Batch purchase(prefs);
    prefs.SetInt("Soft", serial);
    prefs.SetString("CIG", "3|0.2:0.3:0.4:1|0;" + std::to_string(serial));
    prefs.SetInt("Car_" + std::to_string(serial % 10) + "_Engine", serial % 5);
    return purchase.Commit();
}

void BM_SetInt(benchmark::State& state) {
    MeasureWrites(state, Durability::ProcessCrash, SetOne);
}
void BM_SetIntPowerLoss(benchmark::State& state) {
    MeasureWrites(state, Durability::PowerLoss, SetOne);
}
void BM_Purchase(benchmark::State& state) {
    MeasureWrites(state, Durability::ProcessCrash, Purchase);
}
void BM_PurchasePowerLoss(benchmark::State& state) {
    MeasureWrites(state, Durability::PowerLoss, Purchase);
}
void BM_GetInt(benchmark::State& state) {
    Prefs prefs(FreshFile("read.db"));
    prefs.SetInt("Soft", 5);
    for (auto _ : state)
        benchmark::DoNotOptimize(prefs.GetInt("Soft"));
}

}  // namespace

BENCHMARK(BM_SetInt)->Unit(benchmark::kMicrosecond)->Iterations(5000);
BENCHMARK(BM_SetIntPowerLoss)->Unit(benchmark::kMicrosecond)->Iterations(2000);
BENCHMARK(BM_Purchase)->Unit(benchmark::kMicrosecond)->Iterations(5000);
BENCHMARK(BM_PurchasePowerLoss)->Unit(benchmark::kMicrosecond)->Iterations(2000);
BENCHMARK(BM_GetInt);

BENCHMARK_MAIN();
