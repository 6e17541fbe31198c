// The sound setup and tree selection screens of the real program.
#include "support/setup_walk.h"

#include "platform/text.h"
#include "render/trees.h"
#include "render/view.h"
#include "state/game_state.h"

namespace {

using OptionScreens = SetupScreens;

// The screen cannot be left before its 180 frames; keys pressed meanwhile are
// discarded, so the key wait that follows still shows the sound screen.
TEST_F(OptionScreens, SoundScreenWaitsAndDiscardsEarlyKeys) {
  SetupWalk walk;
  walk.to_player_setup().keys("enter").keys("enter").keys("enter").state();
  walk.line("key 1").line("wait 100").dump("waiting.bin").line("key x y").line("idle");
  walk.state().dump("sound.bin").line("wait 5").state();
  const ReplayResult result = run(walk);
  draw_sound_screen(false);
  expect_screen("waiting.bin");
  draw_sound_screen(true);
  expect_screen("sound.bin");
  const long before = std::stol(state_value(result, 0, "frame"));
  const long at_key = std::stol(state_value(result, 1, "frame"));
  EXPECT_GE(at_key - before, 180);
  EXPECT_LT(at_key - before, 183);
  EXPECT_EQ(state_value(result, 1, "SoundOptions"), "0");
  EXPECT_EQ(state_value(result, 1, "random_state"), state_value(result, 2, "random_state"))
      << "the sound screen's key wait does not step the generator";
}

// At a key wait the poll takes one more retrace before it sees a key put
// there, so the state after the key is read after "wait 2".

// The screen is compared with a palm and a pine drawn in-process from the
// generator state the program had when it drew them.
TEST_F(OptionScreens, TreeScreenShowsBothTreesAndTakesOnlyZeroOrOne) {
  SetupWalk walk;
  walk.to_player_setup().accept_setup().state().keys("x").dump("trees.bin");
  walk.keys("2 a enter space").dump("still.bin").line("key 1").line("wait 2").state();
  const ReplayResult result = run(walk);

  game.random_state = static_cast<uint16_t>(std::stoi(state_value(result, 0, "random_state")));
  set_view_window();
  clear_screen(3);
  TreeRecord palm{100, 175, 130, 0}, pine{220, 175, 130, 0};
  game.TreeStyle = kTreePalm;
  draw_tree(palm);
  game.TreeStyle = kTreePine;
  draw_tree(pine);
  print_at(104, 16, "tree selection", 2, 3);
  print_at(56, 188, "0 for palm", 2, 3);
  print_at(176, 188, "1 for pine", 2, 3);
  expect_screen("trees.bin");
  expect_screen("still.bin");
  EXPECT_EQ(state_value(result, 1, "TreeStyle"), "1");
  EXPECT_EQ(state_value(result, 1, "SoundOptions"), "7");
  EXPECT_EQ(state_value(result, 1, "palette"), "game");
}

TEST_F(OptionScreens, ChoosingPalmSetsTreeStyleZero) {
  const ReplayResult result = run(
      SetupWalk().to_player_setup().accept_setup().keys("x").line("key 0").line("wait 2").state());
  EXPECT_EQ(state_value(result, 0, "TreeStyle"), "0");
}

}  // namespace
