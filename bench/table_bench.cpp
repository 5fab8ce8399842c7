// One full generation of the combination table beside a bare loop of the same
// 2,010 multiply-adds (335 computed entries of six products each).

#include "combinationtable.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>

namespace {

void TableGeneration(benchmark::State &state)
{
    for (auto _ : state) {
        ResetTable();
        for (int n = 2; n <= MaxDice; ++n)
            ComputeRow(n);
        benchmark::DoNotOptimize(CombinationTable);
        benchmark::ClobberMemory();
    }
}

void BareMultiplyAdds(benchmark::State &state)
{
    // A sliding six-term dot product over one flat run: the same arithmetic
    // without the table, its rows or its bounds.
    constexpr int entries = 335;
    std::array<std::int32_t, entries + 6> previous{};
    std::array<std::int32_t, 6> weights{1, 1, 1, 1, 1, 1};
    for (int k = 0; k < int(previous.size()); ++k)
        previous[k] = k % 7;
    std::array<std::int32_t, entries> results{};
    for (auto _ : state) {
        benchmark::DoNotOptimize(previous);
        benchmark::DoNotOptimize(weights);
        for (int entry = 0; entry < entries; ++entry) {
            std::int32_t sum = 0;
            for (int i = 0; i < 6; ++i)
                sum += previous[entry + i] * weights[i];
            results[entry] = sum;
        }
        benchmark::DoNotOptimize(results);
        benchmark::ClobberMemory();
    }
}

} // namespace

BENCHMARK(TableGeneration);
BENCHMARK(BareMultiplyAdds);
BENCHMARK_MAIN();
