// The first view of a hole, drawn by the real program, against the renderer
// run in-process on the same hole and conditions.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "course/hole_data.h"
#include "course/hole_loader.h"
#include "game/round.h"
#include "platform/platform.h"
#include "platform/text.h"
#include "render/overhead.h"
#include "render/overhead_map.h"
#include "render/scene.h"
#include "render/view.h"
#include "shot/aim.h"
#include "shot/play_view.h"
#include "state/game_state.h"
#include "state/random.h"
#include "support/replay_run.h"
#include "support/setup_walk.h"

namespace {

constexpr const char* kTestHole =
    "; fairway over a pond, sand by the green, trees on both sides\n"
    "b 0 0\n"
    "h 1400 -30\n"
    "p -150 -260 -150 260 2\n"
    "p 1600 260\n"
    "e 1600 -260\n"
    "p 500 -400 500 120 1\n"
    "p 900 120\n"
    "e 900 -400\n"
    "p 620 -120 620 60 3\n"
    "p 760 60\n"
    "e 760 -120\n"
    "p 1300 -140 1300 80 10\n"
    "p 1500 80\n"
    "e 1500 -140\n"
    "p 1250 120 1250 200 4\n"
    "p 1420 200\n"
    "e 1420 120\n"
    "t 300 -300\n"
    "t 650 280\n"
    "t 1000 -320\n"
    "t 1000 300\n"
    "t 1700 0\n";

class FirstView : public ::testing::Test {
 protected:
  void SetUp() override {
    dir.write("plain.txt", kTestHole);
    dir.write("POMPANO/.keep", "");
    const ReplayResult made =
        run_command({DIVOTCRAFT_HOLES, "scramble", (dir / "plain.txt").string(), "-o",
                     (dir / "POMPANO/POMPANO.1").string()});
    ASSERT_EQ(made.status, 0) << made.err;
  }
  void TearDown() override { reset_all_state(); }

  // Runs to the first turn, dumps the screen (and the overhead map after the
  // key o), and returns the state line of the first turn.
  std::string run_to_first_turn(const char* tree_key) {
    SetupWalk walk;
    walk.to_player_setup().accept_setup().keys("x").keys(tree_key);
    walk.dump("view.bin").state().keys("o").dump("map.bin");
    const ReplayResult run = run_replay_script(dir, walk.script());
    EXPECT_EQ(run.status, 0) << run.err;
    const auto lines = run.state_lines();
    return lines.empty() ? std::string() : lines[0];
  }

  // The same hole and conditions in-process, as the round driver sets them.
  void prepare(const std::string& state) {
    reset_all_state();
    build_font();
    init_game_video();
    set_view_window();
    ASSERT_TRUE(load_hole_text(dir.read("POMPANO/POMPANO.1")));
    fit_overhead();
    game.player_count = 1;
    game.TreeStyle = static_cast<int16_t>(std::stoi(state_field(state, "TreeStyle")));
    game.wind_x = std::stof(state_field(state, "wind_x"));
    game.wind_y = std::stof(state_field(state, "wind_y"));
    game.wind_strength = std::stof(state_field(state, "wind_strength"));
    game.slope_x = std::stof(state_field(state, "slope_x"));
    game.slope_y = std::stof(state_field(state, "slope_y"));
    game.slope_strength = std::stof(state_field(state, "slope_strength"));
    compute_aim();
  }

  ScratchDir dir;
};

// Outside the turn display: its panel and strips, the aim marker's rows and
// the ball's block.
bool in_play_area(int x, int y) {
  if (x < 32 || x > 315 || y < 23 || y > 189) return false;
  return !(x >= 166 && x <= 183 && y >= 160 && y <= 175);
}

uint16_t step_back(uint16_t next) {
  const uint16_t b13 = (next >> 14) & 1;
  const uint16_t b14 = (next & 1) ? b13 : static_cast<uint16_t>(1 - b13);
  return static_cast<uint16_t>((next >> 1) | (b14 << 14));
}

int differences(const std::vector<uint8_t>& view) {
  int found = 0;
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 320; ++x)
      found += in_play_area(x, y) && dump_pixel(view, x, y) != pixel(BackBuffer, x, y);
  }
  return found;
}

TEST_F(FirstView, DumpMatchesThePlayViewAndTheOverheadMap) {
  for (const char* tree_key : {"0", "1"}) {
    SCOPED_TRACE(tree_key);
    const std::string state = run_to_first_turn(tree_key);
    ASSERT_FALSE(state.empty());
    EXPECT_EQ(state_field(state, "TreeStyle"), tree_key);
    const std::vector<uint8_t> view = read_dump(dir / "view.bin");
    ASSERT_EQ(view.size(), kScreenBytes);
    prepare(state);
    const Point16 camera{game.camera_x, game.camera_y};
    // Pine crowns use the generator; the turn stepped it on every empty poll
    // since. Find the state the scene was drawn from: the tufts' steps are
    // fixed by the geometry, the polls' steps only end at the key wait.
    game.random_state = 1;
    draw_hole_scene();
    const uint16_t after_draw = game.random_state;
    int tufts = 0;
    for (game.random_state = 1; game.random_state != after_draw && tufts < 0x8000; ++tufts)
      step_random();
    bool matched = false;
    const auto idle_state = static_cast<uint16_t>(std::stoul(state_field(state, "random_state")));
    for (int polls = 0; polls <= 100 && !matched; ++polls) {
      prepare(state);
      uint16_t r = idle_state;
      for (int i = 0; i < polls + (game.TreeStyle == kTreePine ? tufts : 0); ++i) r = step_back(r);
      game.random_state = r;
      draw_hole_scene();
      matched = differences(view) == 0;
      if (game.TreeStyle == kTreePalm) break;
    }
    EXPECT_TRUE(matched) << differences(view) << " pixels differ";
    EXPECT_EQ(camera, (Point16{game.camera_x, game.camera_y}));
    EXPECT_EQ(state_field(state, "lie_code"), std::to_string(game.lie_code));

    draw_target = video_memory;
    draw_overhead_map();
    const std::vector<uint8_t> map = read_dump(dir / "map.bin");
    ASSERT_EQ(map.size(), kScreenBytes);
    EXPECT_EQ(std::memcmp(map.data(), video_memory, kScreenBytes), 0);
  }
}

TEST_F(FirstView, PreviewWritesBothViews) {
  for (const char* view : {"overhead", "tee"}) {
    const std::string out = (dir / (std::string(view) + ".png")).string();
    const ReplayResult r =
        run_command({DIVOTCRAFT_HOLES, "preview", (dir / "POMPANO/POMPANO.1").string(), "-o", out,
                     "--view", view, "--trees", "pine"});
    EXPECT_EQ(r.status, 0) << r.err;
    const std::string png = dir.read(std::string(view) + ".png");
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png.substr(1, 3), "PNG");
  }
  dir.write("bad.txt", "b 0 0\n");
  const ReplayResult bad = run_command(
      {DIVOTCRAFT_HOLES, "preview", (dir / "bad.txt").string(), "-o", (dir / "x.png").string()});
  EXPECT_EQ(bad.status, 1);
  EXPECT_FALSE(dir.exists("x.png"));
  EXPECT_EQ(run_command({DIVOTCRAFT_HOLES, "preview", "--view", "side"}).status, 2);
}

}  // namespace
