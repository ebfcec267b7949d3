// The text of one save, as every Kid creation, room start and save point writes it: the
// record's keys (the start of a game, with its tower-defence section) put into a map,
// encoded for the check value, encoded again with it and turned into base64.
#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "frame/globals.h"
#include "frame/save.h"
#include "frame/scripts.h"

namespace {

using namespace engine;

void BM_SaveText(benchmark::State& state) {
  world().reset();
  global = Globals{};
  scrInitializeGlobals();
  size_t bytes = 0;
  for (auto _ : state) {
    std::string text = frameSaveText();
    bytes = text.size();
    benchmark::DoNotOptimize(text);
  }
  state.counters["bytes"] = static_cast<double>(bytes);
  world().reset();
}
BENCHMARK(BM_SaveText)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
