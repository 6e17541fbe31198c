// The player setup screen of the real program: its states, the name field and
// the saved setups.
#include "support/setup_walk.h"

#include "platform/text.h"

namespace {

using PlayerSetup = SetupScreens;

// One run leaves five screen dumps, and the expected picture is then built beside them step by
// step. Each draw adds to what the earlier ones left, so only the lines a key press changes are
// drawn between two comparisons, and their order matters.
TEST_F(PlayerSetup, EnterWalksThroughTheStatesAndSavesTheSetup) {
  const ReplayResult result = run(SetupWalk()
                                      .to_player_setup()
                                      .dump("name.bin")
                                      .keys("enter")
                                      .dump("speed.bin")
                                      .keys("enter")
                                      .dump("slice.bin")
                                      .keys("enter")
                                      .dump("accept.bin")
                                      .keys("1")
                                      .dump("sound.bin")
                                      .finish_setup());
  draw_setup_screen();
  draw_name_line("player1", 2);
  expect_screen("name.bin");
  // Colour 2 marks the line of the active state and colour 1 a line that has been left, so every
  // step redraws the old line before drawing the new one.
  draw_name_line("player1", 1);
  draw_speed_state(0, 1);
  expect_screen("speed.bin");
  print_at(32, 60, "speed of swing", 1, 0);
  draw_slice_state(0, 1);
  expect_screen("slice.bin");
  print_at(32, 100, "level of slice", 1, 0);
  print_at(32, 160, "press 1 to accept this setup ", 2, 0);
  expect_screen("accept.bin");
  draw_sound_screen(true);
  expect_screen("sound.bin");
  // A setup is saved as the name, one space and the level. Plain Enter takes the first choice on
  // both lines, which is level 0.
  EXPECT_EQ(dir_.read("SETUP.LK"), "player1 0\n");
  EXPECT_NE(result.out.find("Use the file ORDER.FRM"), std::string::npos);
}

// The four states form a ring of name, speed, slice and accept. Four times up comes back to the
// name, and three times down from there ends on accept again.
TEST_F(PlayerSetup, ArrowsMoveBetweenStatesAndAnyKeyLeavesAccept) {
  run(SetupWalk()
          .to_player_setup()
          .keys("up")
          .dump("1.bin")
          .keys("up")
          .dump("2.bin")
          .keys("up")
          .dump("3.bin")
          .keys("up")
          .dump("4.bin")
          .keys("down down down")
          .dump("5.bin")
          .keys("x")
          .dump("6.bin"));
  draw_setup_screen();
  draw_name_line("player1", 1);
  print_at(32, 160, "press 1 to accept this setup ", 2, 0);
  expect_screen("1.bin");  // up from name: accept, the choice lines still empty
  // Row 160 holds one of two prompts of equal length, so writing one fully covers the other. The
  // accept text shows in the accept state alone.
  print_at(32, 160, "modify entries or press enter", 1, 0);
  draw_slice_state(0, 1);
  expect_screen("2.bin");
  print_at(32, 100, "level of slice", 1, 0);
  draw_speed_state(0, 1);
  expect_screen("3.bin");
  print_at(32, 60, "speed of swing", 1, 0);
  draw_name_line("player1", 2);
  expect_screen("4.bin");
  // Speed and slice were drawn and left on the way up, so the walk down through them changes
  // nothing there, and only the name and the prompt differ from the last picture.
  draw_name_line("player1", 1);
  print_at(32, 160, "press 1 to accept this setup ", 2, 0);
  expect_screen("5.bin");
  print_at(32, 160, "modify entries or press enter", 1, 0);
  draw_name_line("player1", 2);
  expect_screen("6.bin");
}

TEST_F(PlayerSetup, ChoiceKeysSetTheLevel) {
  // The x in the slice state is no choice key and must be passed over: the 3 after it still sets
  // the slice.
  const ReplayResult result = run(SetupWalk()
                                      .to_player_setup()
                                      .keys("enter 3")
                                      .dump("fast.bin")
                                      .state()
                                      .keys("enter x 3")
                                      .dump("high.bin")
                                      .state()
                                      .keys("up 1")
                                      .state()
                                      .keys("enter 2")
                                      .state());
  draw_setup_screen();
  draw_name_line("player1", 1);
  draw_speed_state(2, 3);
  expect_screen("fast.bin");
  print_at(32, 60, "speed of swing", 1, 0);
  draw_slice_state(2, 5);
  expect_screen("high.bin");
  // The level is three times the speed choice plus the slice choice, both counted from 0. Key 3
  // for speed gives 2 * 3 + 0 = 6, and key 3 for slice then gives 2 * 3 + 2 = 8.
  EXPECT_EQ(state_value(result, 0, "level"), "6");
  EXPECT_EQ(state_value(result, 1, "level"), "8");
  EXPECT_EQ(state_value(result, 2, "level"), "2");  // slow keeps the slice
  // With the speed now at 0, key 2 for slice gives 0 * 3 + 1 = 1.
  EXPECT_EQ(state_value(result, 3, "level"), "1");
}

// The first key typed replaces the offered name instead of adding to it, otherwise the last case
// would end as player1x. Letters are lowered, digits and the full stop are kept, while comma,
// space, minus and Tab are dropped.
TEST_F(PlayerSetup, NameFieldKeepsEightLowerCaseCharacters) {
  struct Case {
    const char* keys;
    const char* name;
  } const cases[] = {
      {"a b c d e f g h i j", "abcdefgh"},          // the two extra keys are ignored
      {"a b c d e f g h backspace z", "abcdefgz"},  // Backspace still works when full
      {"A b , C space d . 9 - tab", "abcd.9"},
      {"Q backspace x", "x"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    const ReplayResult result =
        run(SetupWalk().to_player_setup().keys(c.keys).keys("enter").dump("speed.bin").state());
    EXPECT_EQ(state_value(result, 0, "name"), c.name);
    draw_setup_screen();
    // Thirteen blanks go in before the name, as a typed name of up to 8 characters is drawn over a
    // cleared field.
    draw_name_line("             ", 2);
    draw_name_line(c.name, 1);
    draw_speed_state(0, 1);
    expect_screen("speed.bin");
  }
}

// After both Backspaces and the first Enter the line is still drawn as active. It takes one more
// Enter to reach the speed state with no name.
TEST_F(PlayerSetup, EmptiedNameStaysInTheNameStateUntilEnter) {
  const ReplayResult result = run(SetupWalk()
                                      .to_player_setup()
                                      .keys("q backspace backspace enter")
                                      .dump("empty.bin")
                                      .state()
                                      .keys("enter")
                                      .dump("speed.bin")
                                      .keys("enter")
                                      .keys("enter")
                                      .keys("1")
                                      .finish_setup());
  // The state line writes an empty name as a minus sign.
  EXPECT_EQ(state_value(result, 0, "name"), "-");
  draw_setup_screen();
  draw_name_line("", 2);
  expect_screen("empty.bin");
  draw_name_line("", 1);
  draw_speed_state(0, 1);
  expect_screen("speed.bin");
  // The space stays in the record even when the name before it is empty.
  EXPECT_EQ(dir_.read("SETUP.LK"), " 0\n");
}

TEST_F(PlayerSetup, SavedLevelFiveShowsMedAndHigh) {
  dir_.write("SETUP.LK", "bob 5\n");
  run(SetupWalk()
          .to_player_setup()
          .dump("name.bin")
          .keys("enter")
          .dump("speed.bin")
          .keys("enter")
          .dump("slice.bin"));
  draw_setup_screen();
  draw_name_line("bob", 2);
  expect_screen("name.bin");
  draw_name_line("bob", 1);
  // Level 5 splits into 5 / 3 = 1 for speed and 5 % 3 = 2 for slice, the second and third entries
  // of their lines.
  draw_speed_state(1, 4);
  expect_screen("speed.bin");
  print_at(32, 60, "speed of swing", 1, 0);
  draw_slice_state(2, 4);
  expect_screen("slice.bin");
}

// A hand-edited file cannot put more than 8 characters in a name or a level
// outside 0..8 into play; a record that does not read ends the reading.
TEST_F(PlayerSetup, SavedSetupsAreReadAsWords) {
  // Blanks and line ends both separate words, so ann and 7 make one record across three lines. A
  // number outside the range keeps the name and falls back to level 0, while a level that is
  // missing, too large for its type or followed by a letter drops the record, name included.
  struct Case {
    const char* file;
    const char* name;
    const char* level;
  } const cases[] = {
      {"  ann\n\n 7  ", "ann", "7"},
      {"longfellows 3\n", "longfell", "3"},
      {"bob 12\n", "bob", "0"},
      {"bob -1\n", "bob", "0"},
      {"bob 99999999999\n", "player1", "0"},
      {"bob x\n", "player1", "0"},
      {"bob 4x\n", "player1", "0"},
      {"bob\n", "player1", "0"},
      {"", "player1", "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    dir_.write("SETUP.LK", c.file);
    const ReplayResult result = run(SetupWalk().to_player_setup().state());
    EXPECT_EQ(state_value(result, 0, "name"), c.name);
    EXPECT_EQ(state_value(result, 0, "level"), c.level);
  }
}

}  // namespace
