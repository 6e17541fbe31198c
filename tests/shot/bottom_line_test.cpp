// The club name, the distance and the automatic club choice.
#include <gtest/gtest.h>

#include "course/hole_data.h"
#include "platform/text.h"
#include "shot/clubs.h"
#include "shot/distance.h"
#include "shot/screen_fixture.h"
#include "state/game_state.h"

namespace {

using BottomLine = FreshMachine;

// Off the green 12 units make a yard, on it 4 make a foot, and the fraction is dropped: 1260 / 12
// = 105, while 3.9 / 4 shows 0. Only a shown 1 takes "foot". Each word fills five cells, so a new
// one covers the old.
TEST_F(BottomLine, DistanceInYardsOffTheGreenAndFeetOnIt) {
  struct Case {
    double units;
    int16_t on_green;
    int hundreds, tens, units_digit;  // -1: the blank glyph
    const char* word;
  };
  const Case cases[] = {
      {12, 0, -1, -1, 1, "yards"},
      {4, 1, -1, -1, 1, "foot "},
      {8, 1, -1, -1, 2, "feet "},
      // 11.97 feet shows 11
      {47.9, 1, -1, 1, 1, "feet "},
      {3.9, 1, -1, -1, 0, "feet "},
      // an inner zero shown after a hundreds digit
      {1260, 0, 1, 0, 5, "yards"},
      // past 999 only the last three digits
      {12 * 1234, 0, 2, 3, 4, "yards"},
      {12 * 1000, 0, -1, -1, 0, "yards"},
  };
  for (const Case& c : cases) {
    game.aim_distance = c.units;
    game.on_green = c.on_green;
    const Screen before = screen_of(video_memory);
    update_distance();
    // A blank is really drawn, not skipped, because each case draws over the one before: the tens
    // digit of 11 feet has to vanish when 0 feet follows.
    const auto glyph = [](int digit) {
      return digit < 0 ? kGlyphBlank : static_cast<uint8_t>(digit);
    };
    const Screen expected = picture(before, [&] {
      glyph_at(224, 192, glyph(c.hundreds), 3, 2);
      glyph_at(232, 192, glyph(c.tens), 3, 2);
      glyph_at(240, 192, glyph(c.units_digit), 3, 2);
      print_at(252, 192, c.word, 3, 2);
    });
    EXPECT_TRUE(same_screen(screen_of(video_memory), expected)) << c.units;
  }
}

TEST_F(BottomLine, DistanceRedrawShowsTheDigitsOfTheLastUpdate) {
  game.aim_distance = 1260;
  update_distance();
  // The distance changes without an update, so the redraw must still show 105 and not the 5 yards
  // that 60 units would give.
  game.aim_distance = 60;
  fill_rows(0, kScreenBytes, 0, 1, 0);
  draw_distance();
  EXPECT_TRUE(same_screen(screen_of(video_memory), picture(Screen(kScreenBytes, 0), [] {
                            glyph_at(224, 192, 1, 3, 2);
                            glyph_at(232, 192, 0, 3, 2);
                            glyph_at(240, 192, 5, 3, 2);
                            print_at(252, 192, "yards", 3, 2);
                          })));
}

TEST_F(BottomLine, ClubNamesAreSixCellsAfterTheLabel) {
  // A null name marks an iron, whose number is drawn as a glyph ahead of the word. Clubs 2 and 8
  // are the ends of that range, and the digit is the club plus one.
  const struct {
    int16_t club;
    const char* name;
    int iron_digit;
  } cases[] = {{0, "driver", 0}, {1, "2 wood", 0}, {2, nullptr, 3},
               {8, nullptr, 9},  {9, " sand ", 0}, {10, "putter", 0}};
  for (const auto& c : cases) {
    game.club = c.club;
    const Screen before = screen_of(video_memory);
    draw_club_name();
    const Screen expected = picture(before, [&] {
      print_at(32, 192, "club:", 3, 2);
      if (c.name) {
        print_at(80, 192, c.name, 3, 2);
      } else {
        glyph_at(80, 192, static_cast<uint8_t>(c.iron_digit), 3, 2);
        print_at(88, 192, " iron ", 3, 2);
      }
    });
    EXPECT_TRUE(same_screen(screen_of(video_memory), expected)) << c.club;
  }
}

// Clubs run from 0 to 10, and both directions cross the same seam.
TEST_F(BottomLine, ClubStepsWrapAround) {
  game.club = 0;
  previous_club();
  EXPECT_EQ(game.club, 10);
  next_club();
  EXPECT_EQ(game.club, 0);
  next_club();
  EXPECT_EQ(game.club, 1);
}

TEST_F(BottomLine, AutomaticClubChoice) {
  struct Case {
    double distance;
    float power_factor, wind_depth;
    bool on_tee;
    int16_t in_sand, on_green;
    uint8_t lie;
    int16_t club;
  };
  // The cases sit on both sides of the limits. 3100, 2200 and 1300 are the shortest distances for
  // clubs 1, 4 and 7, so three clubs span 900 units. A power factor below 1 lengthens the shot:
  // 3000 / 0.88 is about 3409, past the 3400 that the driver needs. Sand is decided before the
  // green, and the green before distance.
  const Case cases[] = {
      {3401, 1.0f, 0, true, 0, 0, 0, 0},   // long from the tee: driver
      {3401, 1.0f, 0, false, 0, 0, 0, 1},  // long from anywhere else: 2 wood
      {3400, 1.0f, -1, true, 0, 0, 0, 1},  // a head wind takes the last unit off
      {3000, 0.88f, 0, true, 0, 0, 0, 0},  // a weak player reaches for more club
      {3100, 1.0f, 0, false, 0, 0, 0, 1},  // the choice allows one unit more
      {3099, 1.0f, 0, false, 0, 0, 0, 2}, {2200, 1.0f, 0, false, 0, 0, 0, 4},
      {2199, 1.0f, 0, false, 0, 0, 0, 5}, {1300, 1.0f, 0, false, 0, 0, 0, 7},
      {1299, 1.0f, 0, false, 0, 0, 0, 8}, {0, 1.0f, 0, false, 0, 0, 0, 8},
      {200, 1.0f, 0, false, 0, 1, 0, 10},  // on the green: putter
      {200, 1.0f, 0, false, 0, 1, 5, 8},   // unless the ball lies in water colour
      {200, 1.0f, 0, false, 1, 1, 15, 9},  // sand always takes the sand club
      {4000, 1.0f, 0, true, 1, 0, 15, 9},
  };
  hole.tee_x = 50;
  hole.tee_y = 60;
  // Every input is set anew for each case, since game keeps its values from one round to the next.
  for (const Case& c : cases) {
    game.aim_distance = c.distance;
    game.power_factor = c.power_factor;
    game.wind_depth = c.wind_depth;
    // One unit beside the tee is enough to rule out the driver.
    game.ball_x = c.on_tee ? 50 : 51;
    game.ball_y = 60;
    game.in_sand = c.in_sand;
    game.on_green = c.on_green;
    game.lie_code = c.lie;
    choose_club();
    EXPECT_EQ(game.club, c.club) << c.distance << " " << c.power_factor;
  }
}

}  // namespace
