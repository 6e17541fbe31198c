/*
 * Steps the hole number at the end of a course file name and checks the result where it is
 * written, in the shared game state. A usable number goes up by one, with 18 going back to 1, and
 * the game runs on in CGA mode. For an unusable number the name stays as it was, a message goes to
 * standard output, the quit flag is set and the screen returns to text mode.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "course/hole_name.h"
#include "platform/platform.h"
#include "state/game_state.h"
#include "support/machine_fixture.h"

namespace {

class HoleNames : public FreshMachine {};

TEST_F(HoleNames, NumbersRunOneToEighteenAndWrap) {
  const std::pair<const char*, const char*> steps[] = {
      {"POMPANO.1", "POMPANO.2"},
      {"POMPANO.8", "POMPANO.9"},
      {"POMPANO.9", "POMPANO.10"},
      {"POMPANO.10", "POMPANO.11"},
      {"POMPANO.17", "POMPANO.18"},
      {"POMPANO.18", "POMPANO.1"},
      {"A.5", "A.6"},
      {"COURSE12.9", "COURSE12.10"},
      // Without a point in the first 9 characters, position 9 counts as one.
      {"ABCDEFGHIx4", "ABCDEFGHIx5"},
  };
  for (const auto& [from, to] : steps) {
    std::strcpy(game.current_hole_file, from);
    advance_hole_name(game.current_hole_file);
    EXPECT_EQ(game.quit, 0) << from;
    EXPECT_STREQ(game.current_hole_file, to);
  }
  EXPECT_EQ(video_mode(), VideoMode::Cga);
}

TEST_F(HoleNames, AnUnusableNumberStopsTheGame) {
  for (const char* name : {"POMPANO.0", "POMPANO.19", "POMPANO.100", "POMPANO.20", "POMPANO.1a",
                           "POMPANO.", "POMPANO", "POMPANO.x", "ABCDEFGHI", ""}) {
    // The quit flag and text mode left by one name would satisfy the checks for the next, so every
    // name starts from a reset state.
    reset_all_state();
    std::strcpy(game.current_hole_file, name);
    testing::internal::CaptureStdout();
    advance_hole_name(game.current_hole_file);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              std::string("\n course/hole name (") + name + ") out of range");
    EXPECT_EQ(game.quit, 1) << name;
    EXPECT_EQ(video_mode(), VideoMode::Text) << name;
    EXPECT_STREQ(game.current_hole_file, name);
  }
}

}  // namespace
