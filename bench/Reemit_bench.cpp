// Writing a model of curves back as polylines: the indexed S_EntAllp grows linearly
// with the model; the direct walk (a rescan of the order list for every curve
// number) grows with lines times curves. Arguments: lines, curves.
//
// Most of the time is the command buffer: 1.2 lines written per line of the model.
// With glibc, a buffer beyond 32 MB (the 1,000,000-line model) is given back to the
// system when it is emptied and faulted in again on the next run; run with
// GLIBC_TUNABLES=glibc.malloc.mmap_threshold=4294967295 to see the walk alone.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <memory>
#include <utility>

#include <JwwGaibu/JwwGaibu.h>

#include "LiteralReemit.h"

namespace {

using JwwGaibu::TJGdata;

// lines segments in curves of equal length, each curve's segments one after the
// other, every tenth line outside any curve.
const TJGdata& Model(int32_t lines, int32_t curves) {
  static std::map<std::pair<int32_t, int32_t>, std::unique_ptr<TJGdata>> cache;
  auto& slot = cache[{lines, curves}];
  if (!slot) {
    slot = std::make_unique<TJGdata>();
    TJGdata& jg = *slot;
    jg.WidF = true;
    const int32_t perCurve = lines / curves;
    for (int32_t i = 0; i < lines; ++i) {
      const double x = i % 1000, y = i / 1000;
      jg.A_Line(x, y, x + 0.5, y + 0.25);
      jg.EntLine[static_cast<size_t>(i)].CrvNo = i % 10 == 9 ? 0 : 1 + i / perCurve;
    }
    jg.EscPoll = [] { return false; };
  }
  return *slot;
}

template <bool Literal> void BM_EntAllp(benchmark::State& state) {
  const int32_t lines = static_cast<int32_t>(state.range(0));
  const int32_t curves = static_cast<int32_t>(state.range(1));
  TJGdata jg = Model(lines, curves);
  for (auto _ : state) {
    state.PauseTiming();
    jg.StopJwwGaibu();
    jg.S_Init();
    state.ResumeTiming();
    if constexpr (Literal)
      JwwGaibu::LiteralEntAllp(jg, 16, 16, -1, -1, -1, -1, -1, 0);
    else
      jg.S_EntAllp(16, 16, -1, -1, -1, -1, -1, 0);
    benchmark::DoNotOptimize(jg.t_MemN);
  }
  state.SetItemsProcessed(state.iterations() * lines);
  state.counters["lines_written"] = jg.t_MemN;
}

BENCHMARK_TEMPLATE(BM_EntAllp, false)
    ->Args({100000, 10000})
    ->Args({300000, 30000})
    ->Args({1000000, 100000})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_EntAllp, true)
    ->Args({100000, 10000})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

} // namespace

BENCHMARK_MAIN();
