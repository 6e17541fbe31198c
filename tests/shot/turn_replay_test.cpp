// The turn loop of the real program, through divotcraft-replay, on a test hole.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "platform/text.h"
#include "render/view.h"
#include "shot/shot_pictures.h"
#include "support/replay_run.h"
#include "support/setup_walk.h"

namespace {

// A straight hole of 300 yards down world y on one fairway, no trees.
constexpr const char* kLongHole =
    "; test hole\n"
    "b 0 0\n"
    "h 0 3600\n"
    "p -600 -240 600 -240 10\n"
    "p 600 3900\n"
    "e -600 3900\n";

// The same fairway with the ball 50 feet short of the pin.
constexpr const char* kGreenHole =
    "; test green\n"
    "b 0 3400\n"
    "h 0 3600\n"
    "p -600 -240 600 -240 10\n"
    "p 600 3900\n"
    "e -600 3900\n";

// Integer division gives 4958, the number written in the sound log.
constexpr uint16_t kLimitToneDivisor = 1190000 / 240;
constexpr uint16_t kBuzzDivisor = 9200;

// Each test first writes its course with hole, then plays a key script with run, and reads the
// results from the state lines, the screen dumps and the sound log in the scratch directory. The
// directory belongs to the fixture, so the files of one run are still there when the checks read
// them.
class TurnReplay : public FreshMachine {
 protected:
  // Turns the readable hole text into the course file the game loads, so it has to come before
  // run. A failed assertion here leaves only this function, not the test that called it.
  void hole(const char* plain) {
    dir_.write("plain.txt", plain);
    std::filesystem::create_directories(dir_ / "POMPANO");
    const ReplayResult made =
        run_command({DIVOTCRAFT_HOLES, "scramble", (dir_ / "plain.txt").string(), "-o",
                     (dir_ / "POMPANO/POMPANO.1").string()});
    ASSERT_EQ(made.status, 0) << made.err;
  }
  // One player through the setup, to the first turn's key wait.
  static std::string to_first_turn() {
    return SetupWalk{}.to_player_setup().accept_setup().finish_setup().script();
  }
  // The setup keys are put in front of the script, so a test's own lines start at the first turn.
  // A bad exit status is recorded as a failure, but the result is still returned.
  ReplayResult run(const std::string& script) {
    ReplayResult result = run_replay_script(dir_, to_first_turn() + script,
                                            {"--sound-log", (dir_ / "sound.log").string()});
    EXPECT_EQ(result.status, 0) << result.err;
    return result;
  }
  Screen dump(const std::string& file) const {
    const std::vector<uint8_t> d = read_dump(dir_ / file);
    // A dump of the wrong size becomes a blank screen of full length, which keeps the later pixel
    // reads in range.
    return d.size() == kScreenBytes ? Screen(d.begin(), d.end()) : Screen(kScreenBytes, 0);
  }
  // Counts matches of a piece of text in the log. Callers end it with a line break, so that a
  // search for 9200 cannot match a longer number beginning with the same digits.
  size_t sound_events(const std::string& ending) const {
    const std::string log = dir_.read("sound.log");
    size_t count = 0;
    for (size_t at = log.find(ending); at != std::string::npos; at = log.find(ending, at + 1))
      ++count;
    return count;
  }
  static std::string repeat(const std::string& line, int times) {
    std::string s;
    for (int i = 0; i < times; ++i) s += line;
    return s;
  }

  ScratchDir dir_;
};

// The line is the index of the state command in the script, counted from 0.
std::string field(const ReplayResult& r, size_t line, const char* name) {
  return state_value(r, line, name);
}

TEST_F(TurnReplay, FlightTimeStepsAndStopsWithATone) {
  hole(kLongHole);
  // The time starts at 16 and moves by 4 between 8 and 24. The third plus and the fifth minus are
  // refused, which accounts for the two limit tones below.
  const ReplayResult r = run(repeat("key +\nidle\nstate\n", 3) + repeat("key -\nidle\nstate\n", 5));
  const char* expected[] = {"20", "24", "24", "20", "16", "12", "8", "8"};
  for (size_t i = 0; i < std::size(expected); ++i)
    EXPECT_EQ(field(r, i, "flight_time"), expected[i]) << i;
  EXPECT_EQ(field(r, 0, "SoundOptions"), "7");
  EXPECT_EQ(sound_events(" on " + std::to_string(kLimitToneDivisor) + "\n"), 2u);
}

TEST_F(TurnReplay, EscWithoutAScoreFileEndsTheGameAtOnce) {
  hole(kLongHole);
  const ReplayResult r = run("key esc\nidle\n");
  EXPECT_NE(r.err.find("replay: game exited"), std::string::npos) << r.err;
  EXPECT_NE(r.out.find("\n Use the file ORDER.FRM to place your order"), std::string::npos);
  EXPECT_FALSE(dir_.exists("SCORE.LK"));
}

TEST_F(TurnReplay, FirstTurnShowsPanelScorecardAndBottomLine) {
  hole(kLongHole);
  const ReplayResult r = run("dump first.bin\nstate\n");
  const Screen shown = dump("first.bin");
  const std::string name = field(r, 0, "name");
  const int mph = std::stoi(field(r, 0, "wind_mph"));
  EXPECT_EQ(field(r, 0, "club"), "0");
  // The text is drawn over the dump itself, so this picture proves only the pixels that the
  // drawing sets. Elsewhere the loop below relies on panel_colour, which does not depend on the
  // dump.
  Screen expected = picture(shown, [&] {
    // The hole numbers stand 16 pixels apart, from x 80 for hole 1 to x 208 for hole 9.
    for (int i = 1; i <= 9; ++i) glyph_at(64 + 16 * i, 0, static_cast<uint8_t>(i), 1, 2);
    print_at(224, 0, "total", 1, 2);
    if (mph == 0) {
      print_at(280, 0, "no", 3, 2);
    } else {
      // Speeds from 10 up use a single glyph, since there is room for one cell before "mph".
      glyph_at(272, 0, mph >= 10 ? kGlyphTen : static_cast<uint8_t>(mph), 3, 2);
      print_at(288, 0, "mph", 3, 2);
    }
    print_at(272, 10, "wind", 3, 2);
    glyph_at(248, 10, 0, 3, 2);
    print_at(8, 10, name.c_str(), 3, 2);
    print_at(32, 192, "club:", 3, 2);
    print_at(80, 192, "driver", 3, 2);
    // The three digits of 300, the length of the test hole in yards.
    glyph_at(224, 192, 3, 3, 2);
    glyph_at(232, 192, 0, 3, 2);
    glyph_at(240, 192, 0, 3, 2);
    print_at(252, 192, "yards", 3, 2);
  });
  draw_arrow(expected, 0);
  // Everything the panel covers; the wind arrow's cell is checked in process.
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 320; ++x) {
      const bool arrow_cell = x >= 308 && y >= 10 && y < 18;
      // Rows with text, and the small box that the arrow covers at position 0; these are compared
      // with the drawn picture and the rest with the plain panel colours.
      const bool text = y < 18 || y >= 192 || (x >= 4 && x < 8 && y >= 166 && y <= 170);
      // Pixels outside the panel show the scene, which this test does not predict.
      if (panel_colour(x, y) < 0 || arrow_cell) continue;
      const int want = text ? pixel(expected.data(), x, y) : panel_colour(x, y);
      ASSERT_EQ(pixel(shown.data(), x, y), want) << x << "," << y;
    }
  }
}

TEST_F(TurnReplay, HelpScreenAndBack) {
  hole(kLongHole);
  run("dump first.bin\nkey h\nidle\ndump help.bin\nkey x\nidle\ndump back.bin\n");
  EXPECT_TRUE(same_screen(dump("help.bin"), help_screen()));
  EXPECT_TRUE(same_screen(dump("back.bin"), dump("first.bin")));
}

// Marker rows 20..22 at x .. x + 3.
void put_marker(Screen& s, int x) {
  // A box of colour 2, four pixels wide, with colour 3 in the two middle pixels of its centre row.
  for (int p = 0; p < 4; ++p) {
    set_pixel(s, x + p, 20, 2);
    set_pixel(s, x + p, 21, p == 0 || p == 3 ? 2 : 3);
    set_pixel(s, x + p, 22, 2);
  }
}

TEST_F(TurnReplay, AimMarkerAfterSixteenAndSeventeenPresses) {
  hole(kLongHole);
  // The 17th press turns the view; the two presses queued with it are dropped.
  const ReplayResult r = run("dump first.bin\n" + repeat("key 6\nidle\n", 16) +
                             "dump d16.bin\nstate\nkey 6 6 6\nidle\ndump d17.bin\nstate\n");
  // Sixteen presses still fit within one view. The next one turns it, which sets the fine count
  // back to 0 and raises the turns to 1.
  EXPECT_EQ(field(r, 0, "aim_fine"), "16");
  EXPECT_EQ(field(r, 1, "aim_fine"), "0");
  EXPECT_EQ(field(r, 1, "aim_turns"), "1");
  // The hole runs straight along x 0, so a turned aim must have left that line.
  EXPECT_NE(field(r, 1, "aim_x"), "0");
  const Screen first = dump("first.bin");
  // The sky band under the marker is one fill across the row.
  Screen expected = first;
  // Takes the marker out of the centre by copying the pixels 8 columns to its left.
  for (int y = 20; y <= 22; ++y) {
    for (int x = 172; x < 176; ++x) set_pixel(expected, x, y, pixel(first.data(), x - 8, y));
  }
  // Each press moves the marker 8 pixels: 172 + 16 * 8 = 300.
  put_marker(expected, 300);
  EXPECT_TRUE(same_screen(dump("d16.bin"), expected));
  const Screen turned = dump("d17.bin");
  // Drawing the marker over the dump must change nothing. That proves its place without having to
  // predict the turned scene around it.
  Screen marker_only = turned;
  put_marker(marker_only, 172);
  EXPECT_TRUE(same_screen(turned, marker_only)) << "the marker is back in the centre";
  EXPECT_FALSE(same_screen(turned, first)) << "the view is redrawn turned";
}

TEST_F(TurnReplay, MeterArrowPowerMarkAndTheJump) {
  hole(kLongHole);
  const ReplayResult r =
      run("dump first.bin\nkey space\nwait 10\nstate\ndump rising.bin\nkey space\nwait 1\n"
          "state\ndump power.bin\n");
  // Integer division groups the levels in threes: 0 to 2 give speed 1, 3 to 5 give 2, and 6 to 8
  // give 3.
  const int speed = std::stoi(field(r, 0, "level")) / 3 + 1;
  const int rising = std::stoi(field(r, 0, "meter_pos"));
  // Makes sure the drawn arrow, one step behind, has left the zero mark; otherwise the picture
  // below would not show any movement.
  ASSERT_GT(rising, speed);
  // The game stands between a step and its drawing: the arrow is one step behind.
  Screen expected = dump("first.bin");
  // The old arrow goes first, because a new one less than five units away overlaps its rows.
  clear_arrow(expected, 0);
  draw_arrow(expected, rising - speed);
  const Screen shown_rising = dump("rising.bin");
  for (int y = 20; y < 200; ++y) {
    for (int x = 0; x < 32; ++x)
      ASSERT_EQ(pixel(shown_rising.data(), x, y), pixel(expected.data(), x, y)) << x << "," << y;
  }
  // The power is v / 120, so this recovers the position of the press. Adding 0.5 before the cut to
  // an integer rounds it, as a printed power can come out just under the true value.
  const int pressed = static_cast<int>(std::stod(field(r, 1, "shot_power")) * 120 + 0.5);
  EXPECT_EQ(pressed, rising);
  EXPECT_EQ(std::stoi(field(r, 1, "meter_pos")), pressed - 5 - speed)
      << "five units and a step down at once";
  expected = dump("first.bin");
  clear_arrow(expected, 0);
  // Arrows are five rows tall, so the mark and the arrow five units below it touch without
  // overlapping.
  draw_arrow(expected, pressed);      // the power mark stays
  draw_arrow(expected, pressed - 5);  // drawn at once after the press
  const Screen shown_power = dump("power.bin");
  for (int y = 20; y < 200; ++y) {
    for (int x = 0; x < 32; ++x)
      ASSERT_EQ(pixel(shown_power.data(), x, y), pixel(expected.data(), x, y)) << x << "," << y;
  }
}

TEST_F(TurnReplay, RunOutSwingsCountAndThePlayerGoesOnWithoutARedraw) {
  hole(kLongHole);
  // Seventeen presses turn the view once. The first swing then gets no power press and runs off
  // the top; the second gets one after 20 frames and runs off the bottom.
  const ReplayResult r = run(repeat("key 6\nidle\n", 17) + "state\ndump turned.bin\n" +
                             "key space\nidle\nstate\ndump top.bin\n" +
                             "key space\nwait 20\nkey space\nidle\nstate\ndump bottom.bin\n");
  // State 0 was taken before either swing, so both later states are held against it.
  for (size_t line : {1u, 2u}) {
    EXPECT_EQ(field(r, line, "ball_x"), field(r, 0, "ball_x"));
    EXPECT_EQ(field(r, line, "ball_y"), field(r, 0, "ball_y"));
    EXPECT_EQ(field(r, line, "aim_turns"), "1") << "the turns of the screen are applied again";
    EXPECT_EQ(field(r, line, "aim_x"), field(r, 0, "aim_x"));
    EXPECT_EQ(field(r, line, "aim_y"), field(r, 0, "aim_y"));
  }
  // The comma is part of the comparison, so a count of 10 or more cannot pass for 1.
  EXPECT_EQ(field(r, 1, "strokes").substr(0, 2), "1,");
  EXPECT_EQ(field(r, 2, "strokes").substr(0, 2), "2,");
  EXPECT_EQ(sound_events(" on " + std::to_string(kBuzzDivisor) + "\n"), 2u);
  // The turned scene stays; only the stroke and the total are new.
  for (const auto& [file, strokes] : {std::pair{"top.bin", 1}, std::pair{"bottom.bin", 2}}) {
    // Starting from the screen before the swings shows that the scene was left alone: any redrawn
    // pixel that came out different would fail. The stroke goes under hole 1 at x 80 and the total
    // at x 248.
    const Screen expected = picture(dump("turned.bin"), [s = strokes] {
      glyph_at(80, 10, static_cast<uint8_t>(s), 3, 2);
      glyph_at(248, 10, static_cast<uint8_t>(s), 3, 2);
    });
    EXPECT_TRUE(same_screen(dump(file), expected)) << file;
  }
}

// A swing that leaves the ball where it was counts a stroke on the screen but
// not in the scene kept for restoring it: help and the map must not bring the
// old scorecard back.
TEST_F(TurnReplay, HelpAndTheMapKeepTheLatestScorecard) {
  hole(kLongHole);
  // The one swing runs out, so the ball stays put and stroke.bin is the screen that both detours
  // have to bring back.
  const ReplayResult r =
      run("key space\nidle\ndump stroke.bin\nkey h\nidle\nkey x\nidle\n"
          "dump after-help.bin\nkey o\nidle\nkey x\nidle\ndump after-map.bin\n"
          "state\n");
  EXPECT_EQ(field(r, 0, "strokes").substr(0, 2), "1,");
  EXPECT_TRUE(same_screen(dump("after-help.bin"), dump("stroke.bin")));
  EXPECT_TRUE(same_screen(dump("after-map.bin"), dump("stroke.bin")));
}

TEST_F(TurnReplay, OnTheGreenTheInsetFeetAndThePutter) {
  hole(kGreenHole);
  const ReplayResult r = run("state\ndump green.bin\n");
  EXPECT_EQ(field(r, 0, "on_green"), "1");
  EXPECT_EQ(field(r, 0, "club"), "10");
  // Looking straight down world y, the slope's view axes are its world axes.
  const float strength = std::stof(field(r, 0, "slope_strength"));
  // The product is formed in double and narrowed once. Multiplying in float could round
  // differently and tip a height over to the next whole row.
  const auto lateral =
      static_cast<float>(static_cast<double>(std::stof(field(r, 0, "slope_x"))) * strength);
  const auto depth =
      static_cast<float>(static_cast<double>(std::stof(field(r, 0, "slope_y"))) * strength);
  // Heights are cut to whole rows: a slope of 0.3 gives 3.15 and so 3.
  const auto a = static_cast<int16_t>(std::fabs(lateral) * 10.5);
  const auto b = static_cast<int16_t>(std::fabs(depth) * 10.5);
  PlateHeights h{};
  // The lowest corner is 0 and the one opposite it a + b. With a 3, b 2 and both slopes positive
  // the left side is 3 higher than the right and the front 2 higher than the back: 3, 5, 2, 0.
  if (lateral >= 0) {
    h = depth >= 0 ? PlateHeights{a, int16_t(a + b), b, 0} : PlateHeights{int16_t(a + b), a, 0, b};
  } else {
    h = depth >= 0 ? PlateHeights{0, b, int16_t(a + b), a} : PlateHeights{b, 0, a, int16_t(a + b)};
  }
  // One more row for each corner, so the example becomes 4, 6, 3, 1 and even the lowest corner
  // stands above the base.
  h = {int16_t(h.bl + 1), int16_t(h.fl + 1), int16_t(h.fr + 1), int16_t(h.br + 1)};
  const Screen shown = dump("green.bin");
  set_view_window();
  const Screen expected = picture(green_inset(shown, h), [] {
    print_at(80, 192, "putter", 3, 2);
    // World units are 12 to the yard, so 4 to the foot: the 200 units from 3400 to 3600 show as
    // 50, with the hundreds left blank.
    glyph_at(224, 192, kGlyphBlank, 3, 2);
    glyph_at(232, 192, 5, 3, 2);
    glyph_at(240, 192, 0, 3, 2);
    // The trailing space covers the last letter of "yards", which is one longer.
    print_at(252, 192, "feet ", 3, 2);
  });
  EXPECT_TRUE(same_screen(shown, expected));
}

// The club is proposed before the turn sets the player's skill, so it divides
// by the factor of the previous turn: 1.0 on the first turn of the game.
TEST_F(TurnReplay, ClubProposalUsesThePreviousTurnsSkill) {
  hole(
      "; 250 yards\n"
      "b 0 0\n"
      "h 0 3000\n"
      "p -600 -240 600 -240 10\n"
      "p 600 3300\n"
      "e -600 3300\n");
  const ReplayResult r = run("state\nkey space\nidle\nstate\n");
  EXPECT_EQ(field(r, 0, "level"), "0");
  EXPECT_EQ(field(r, 0, "club"), "2") << "3001 units at full skill: the 3 iron";
  // Nine digits are enough to tell one float from its neighbours, so comparing the text is an
  // exact test.
  EXPECT_EQ(field(r, 0, "power_factor"), "0.879999995") << "set by the turn, after the proposal";
  // The ball has not moved, so the distance is the same for both proposals and the change of club
  // comes from the skill alone: 3001 / 0.88 is about 3410.
  EXPECT_EQ(field(r, 1, "ball_y"), "0") << "the swing ran out";
  EXPECT_EQ(field(r, 1, "club"), "0") << "3001 units at skill 0.88 reach past 3400: the driver";
}

}  // namespace
