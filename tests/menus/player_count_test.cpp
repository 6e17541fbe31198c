// The player-count prompt and the course screen of the real program.
#include "support/setup_walk.h"

#include "platform/text.h"

namespace {

using PlayerCount = SetupScreens;

TEST_F(PlayerCount, PromptIgnoresBadKeysAndErasesWrongDigits) {
  struct Case {
    const char* keys;
    const char* shown;  // digits left on the prompt line
  } const cases[] = {
      {"0", ""},              // 0 cannot start a count
      {"x space enter", ""},  // nor any other key
      {"4", "4"},             // a digit waits for Enter
      {"4 backspace", ""},    // Backspace erases it
      {"4 x", ""},            // any other key erases it and is used up
      {"4 x 2", "2"},         // the next digit starts afresh
      {"1 0", "10"},          // 1 then 0 waits for Enter
      {"1 0 5", ""},          // and any other key erases both
      {"2 0", ""},            // 0 only follows a 1
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    run(SetupWalk().keys(c.keys).dump("prompt.bin").state());
    draw_prompt();
    for (int i = 0; c.shown[i]; ++i) {
      const char digit[] = {c.shown[i], '\0'};
      print_at(240 + 8 * i, 10, digit, 2, 0);
    }
    expect_screen("prompt.bin");
  }
}

// Whatever count is confirmed, one player plays; a count other than 1 is
// answered by the message over the prompt, and the course screen follows.
TEST_F(PlayerCount, ConfirmedCountLeadsToTheCourseScreen) {
  struct Case {
    const char* keys;
    const char* digits;
    bool message;
  } const cases[] = {{"1 enter", "1", false}, {"7 enter", "7", true}, {"1 0 enter", "10", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    const ReplayResult result = run(SetupWalk().keys(c.keys).dump("course.bin").state());
    draw_prompt();
    for (int i = 0; c.digits[i]; ++i) {
      const char digit[] = {c.digits[i], '\0'};
      print_at(240 + 8 * i, 10, digit, 2, 0);
    }
    if (c.message) print_at(8, 10, "this version allows just 1 player", 1, 0);
    draw_course_screen("POMPANO");
    expect_screen("course.bin");
    ASSERT_EQ(result.state_lines().size(), 1u);
    EXPECT_EQ(state_field(result.state_lines()[0], "player_count"), "1");
  }
}

// Only the first name of the list is offered; words are cut to 8 characters
// and the holes played are POMPANO's whatever the list names.
TEST_F(PlayerCount, CourseScreenShowsTheFirstListedCourse) {
  struct Case {
    const char* file;  // nullptr: no COURSES.LK
    const char* shown;
  } const cases[] = {
      {nullptr, "POMPANO"},   {"", "POMPANO"},
      {"  \n\t ", "POMPANO"}, {"seashellcove\nmaui malibu\n", "SEASHELL"},
      {"Heron\r\n", "HERON"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file ? c.file : "(no file)");
    std::filesystem::remove(dir_ / "COURSES.LK");
    if (c.file) dir_.write("COURSES.LK", c.file);
    const ReplayResult result = run(SetupWalk()
                                        .keys("1 enter")
                                        .keys("1 2 9 a d A x enter")
                                        .dump("course.bin")
                                        .keys("0")
                                        .state());
    draw_prompt();
    print_at(240, 10, "1", 2, 0);
    draw_course_screen(c.shown);
    expect_screen("course.bin");
    ASSERT_EQ(result.state_lines().size(), 1u);
    EXPECT_EQ(state_field(result.state_lines()[0], "current_hole_file"), "POMPANO.1");
    EXPECT_EQ(state_field(result.state_lines()[0], "name"), "player1");  // on the player setup
  }
}

}  // namespace
