// What the button test's histories cost: the memory they hold once every
// button has filled its own, and a report that changes every button, each
// change kept as an edge.
#include "config/button_test.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>

namespace {

// The resident set of this process, in kB.
long residentKb() {
    std::ifstream statm("/proc/self/statm");
    long size = 0;
    long resident = 0;
    statm >> size >> resident;
    return resident * 4;
}

// Every button pressed and released until each keeps all the edges it can;
// the growth of the resident set from before the test was made.
void BM_HistoriesFull(benchmark::State& state) {
    for (auto _ : state) {
        const long before = residentKb();
        auto test = std::make_unique<kestro::ButtonTest>();
        kestro::ButtonBytes all{};
        kestro::ReportTime at = kestro::ReportClock::now();
        for (int edge = 0; edge < 2 * kestro::ContactHistory::kEdgesKept; ++edge) {
            all.fill(edge % 2 == 0 ? 0xFF : 0x00);
            at += std::chrono::milliseconds(30);
            test->take(all, at);
        }
        benchmark::DoNotOptimize(test->history().edgeCount(128));
        state.counters["rss_growth_kB"] = static_cast<double>(residentKb() - before);
        state.counters["kept_kB"] = kestro::ContactHistory::bytesKept() / 1024.0;
    }
}
BENCHMARK(BM_HistoriesFull)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
