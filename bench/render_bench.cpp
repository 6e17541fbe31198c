// Drawing a heavy hole: the play view and the mask plane.
#include <benchmark/benchmark.h>

#include "game_headers.h"

namespace {

// 160 six-cornered patches and 120 trees spread over the 2000 units in front
// of a ball at the origin looking along +x.
void build_heavy_hole() {
  reset_all_state();
  build_font();
  init_game_video();
  set_view_window();
  hole.tee_x = 0, hole.tee_y = 0;
  hole.pin_x = 1800, hole.pin_y = 40;
  int entry = 0;
  constexpr uint8_t kFills[] = {0xAA, 0x55, 0xCC, 0x77, 0xFF, 0x22, 0x00};
  for (int i = 0; i < 160; ++i) {
    const int16_t cx = static_cast<int16_t>(100 + (i / 8) * 100);
    const int16_t cy = static_cast<int16_t>(-350 + (i % 8) * 100);
    const int16_t r = 70;
    // Turning the positive way in (x, y), as the loader stores shapes.
    const Point16 corners[] = {{static_cast<int16_t>(cx - r), cy},
                               {static_cast<int16_t>(cx - r / 2), static_cast<int16_t>(cy - r)},
                               {static_cast<int16_t>(cx + r / 2), static_cast<int16_t>(cy - r)},
                               {static_cast<int16_t>(cx + r), cy},
                               {static_cast<int16_t>(cx + r / 2), static_cast<int16_t>(cy + r)},
                               {static_cast<int16_t>(cx - r / 2), static_cast<int16_t>(cy + r)}};
    hole.shape_table[entry++] = {6, kFills[i % 7]};
    for (int k = 5; k >= 0; --k) hole.shape_table[entry++] = {corners[k].x, corners[k].y};
  }
  hole.shape_entries = static_cast<int16_t>(entry);
  hole.shape_count = 160;
  for (int i = 0; i < 120; ++i) {
    hole.trees[i] = {static_cast<int16_t>(150 + (i / 6) * 90),
                     static_cast<int16_t>(-300 + (i % 6) * 120)};
  }
  hole.tree_count = 120;
  hole.min_x = -300, hole.max_x = 2100, hole.min_y = -450, hole.max_y = 450;
  fit_overhead();
  game.camera_x = -120, game.camera_y = 0;
  game.view_sin = 1.0f, game.view_cos = 0.0f;
}

void BM_DrawHoleScene(benchmark::State& state, int16_t style) {
  build_heavy_hole();
  game.TreeStyle = style;
  for (auto _ : state) {
    draw_hole_scene();
    benchmark::DoNotOptimize(video_memory[0]);
  }
  state.counters["trees_in_view"] = scene.visible_tree_count;
}
BENCHMARK_CAPTURE(BM_DrawHoleScene, palm, kTreePalm);
BENCHMARK_CAPTURE(BM_DrawHoleScene, pine, kTreePine);

void BM_RebuildMask(benchmark::State& state) {
  build_heavy_hole();
  for (auto _ : state) {
    mask_mode = 1;  // older trees leave setting it to the caller
    rebuild_mask();
    benchmark::DoNotOptimize(MaskPlane[0]);
  }
}
BENCHMARK(BM_RebuildMask);

}  // namespace
