// The stand-in pictures of creatures, bosses and shots are drawn once, when a
// sprite is first drawn; these say what that first draw costs, for the largest
// of them and for all of them at once (a room's first frame meets several).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/assets/assets.h"
#include "engine/gfx/internal.h"
#include "engine/gfx/placeholder_figures.h"

namespace {

using namespace engine;

bool loaded() {
  static bool ok = [] {
    std::string err;
    return assets_load(&err);
  }();
  return ok;
}

// The boss with the most frames, the tallest boss, a black orb, the dragon,
// and the eye with 93 frames.
const char* const kSprites[] = {"sprMirvoFinalBossIntro", "sprGubbGumi", "sprMirvoFBPBlackOrb", "sprMelbovoDragonAtk1",
                                "spr_ending_eye1_kebbo"};

void BM_FigurePlaceholder(benchmark::State& state) {
  if (!loaded()) return state.SkipWithError("assets did not load");
  const char* name = kSprites[state.range(0)];
  int spr = asset_get_index(name);
  const SpriteAsset* a = sprite_asset(spr);
  if (!a) return state.SkipWithError(name);
  for (auto _ : state) benchmark::DoNotOptimize(gfx::make_sprite_placeholder(spr));
  state.SetLabel(std::string(name) + " " + std::to_string(a->width) + "x" + std::to_string(a->height) + "x" +
                 std::to_string(a->frames));
}
BENCHMARK(BM_FigurePlaceholder)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

void BM_AllFigurePlaceholders(benchmark::State& state) {
  if (!loaded()) return state.SkipWithError("assets did not load");
  int n = 0;
  for (auto _ : state) {
    n = 0;
    for (int spr = 0; spr < sprite_count(); ++spr) {
      const SpriteAsset* a = sprite_asset(spr);
      if (!a || !a->file.empty() || gfx::figure_of(*a) == gfx::Figure::None) continue;
      benchmark::DoNotOptimize(gfx::make_sprite_placeholder(spr));
      ++n;
    }
  }
  state.counters["sprites"] = n;
}
BENCHMARK(BM_AllFigurePlaceholders)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
