/*
 * Plays whole turns inside the test process by feeding keys to take_turn, then checks the game
 * state, the tones and the screens seen between keys. The fixture sets up one player and draws the
 * panel; play adds the closing space bar and returns once that swing has run out. Game state
 * carries over from one play to the next within a test, so later expectations build on earlier
 * ones unless the test sets the field again.
 */
#include "shot/turn.h"
#include "shot/panel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "course/hole_data.h"
#include "platform/spans.h"
#include "platform/text.h"
#include "render/view.h"
#include "shot/scorecard.h"
#include "shot/shot_pictures.h"
#include "state/game_state.h"

namespace {

class Turn : public ScriptedMachine {
 protected:
  void SetUp() override {
    ScriptedMachine::SetUp();
    set_view_window();
    game.player_count = 1;
    game.current_player = 0;
    game.SoundOptions = 7;
    game.lie_factor = 1.0f;
    game.ball_x = 0;
    game.ball_y = 0;
    game.aim_x = 0;
    game.aim_y = 3000;
    game.aim_distance = 3000;
    draw_panel();
  }
  // Keys for one turn; the last is the space bar, whose swing then runs out.
  void play(std::vector<uint8_t> keys) {
    keys.push_back(' ');
    // The keys must be in place before take_turn, which does not return until the turn is over.
    press_when_waiting(std::move(keys));
    take_turn();
  }
  size_t tones(uint16_t divisor) {
    const std::string on = " on " + std::to_string(divisor);
    return static_cast<size_t>(
        std::count_if(speaker_log().begin(), speaker_log().end(), [&](const std::string& e) {
          // Matches the end of the entry, so a longer divisor with the same first digits does not
          // count. The length is checked first because the subtraction is unsigned and would wrap
          // on a short entry.
          return e.size() >= on.size() && e.compare(e.size() - on.size(), on.size(), on) == 0;
        }));
  }
  static constexpr uint16_t kLimitTone = 1190000 / 240;
  static constexpr uint16_t kUnknownKeyTone = 1190000 / 120;
};

TEST_F(Turn, FlightTimeStepsByFourWithinItsLimits) {
  // From 16 the first two keys reach 24 and the third is refused with a tone. The second turn
  // starts from that 24, takes four steps down to 8 and has its fifth key refused.
  play({'+', '=', '+'});
  EXPECT_FLOAT_EQ(game.flight_time, 24.0f);
  EXPECT_EQ(tones(kLimitTone), 1u);
  // Empties the log so that the next count covers the second turn alone.
  state().speaker.clear();
  play({'-', '-', '_', '-', '_'});
  EXPECT_FLOAT_EQ(game.flight_time, 8.0f);
  EXPECT_EQ(tones(kLimitTone), 1u);
}

TEST_F(Turn, KeysPressedWhileACommandRunsAreDiscarded) {
  on_frame([](uint64_t) {
    // The speaker is on while the tone for an unknown key sounds, so each minus arrives in the
    // middle of a command. Had one been kept, the flight time would have dropped below 16.
    if (speaker_is_on()) push_key('-');
  });
  play({'x', 'x'});
  EXPECT_FLOAT_EQ(game.flight_time, 16.0f);
  EXPECT_EQ(tones(kUnknownKeyTone), 2u);
}

TEST_F(Turn, KeysWithoutACommandGiveTheShortTone) {
  play({'a', 's', 't'});
  EXPECT_EQ(tones(kUnknownKeyTone), 3u);
}

TEST_F(Turn, ClubKeysIncludingTheKeypadDigits) {
  const struct {
    uint8_t key;
    int16_t club;
  } cases[] = {{'1', 4}, {'2', 4}, {'3', 4}, {kKeyEnd, 4},  {kKeyDown, 4}, {kKeyPgDn, 4},
               {'7', 6}, {'8', 6}, {'9', 6}, {kKeyHome, 6}, {kKeyUp, 6},   {kKeyPgUp, 6}};
  for (const auto& c : cases) {
    // Set again for each key, since the club chosen in one turn would otherwise shift the next
    // case.
    game.club = 5;
    play({c.key});
    EXPECT_EQ(game.club, c.club) << int(c.key);
  }
}

TEST_F(Turn, AimKeysIncludingTheKeypadDigits) {
  // Three steps right and four left leave -1, so the count goes below zero rather than stopping
  // there.
  play({'6', kKeyRight, '6', '4', kKeyLeft, kKeyLeft, kKeyLeft});
  EXPECT_EQ(game.aim_fine, -1);
}

TEST_F(Turn, LevelSetsMeterSpeedSkillAndSlice) {
  // Within 0 to 8 the speed follows level / 3 and the slice repeats 30, 20, 14. Levels outside
  // that range, here 9 and -1, get the fastest meter, full skill and 14. The power factor is skill
  // times lie: level 3 gives 0.93 * 0.8 = 0.744.
  const struct {
    int16_t level;
    float lie_factor;
    int16_t speed;
    float power_factor, slice;
  } cases[] = {// The decimal skill times the stored lie, narrowed once: 0.89 x 0.9 is the
               // float nearest 0.801 (0.800999999), not 0.800999939 from a narrowed 0.89.
               {0, 1.0f, 1, 0.88f, 30},  {1, 0.9f, 1, 0.801f, 20}, {2, 1.0f, 1, 0.90f, 14},
               {3, 0.8f, 2, 0.744f, 30}, {4, 1.0f, 2, 0.94f, 20},  {5, 1.0f, 2, 0.95f, 14},
               {6, 1.0f, 3, 0.98f, 30},  {7, 1.0f, 3, 0.99f, 20},  {8, 0.9f, 3, 0.9f, 14},
               {9, 1.0f, 3, 1.0f, 14},   {-1, 1.0f, 3, 1.0f, 14}};
  for (const auto& c : cases) {
    players[0].level = c.level;
    game.lie_factor = c.lie_factor;
    play({});
    EXPECT_EQ(game.swing_speed, c.speed) << c.level;
    // Compared exactly, because the tolerance of EXPECT_FLOAT_EQ would accept the neighbouring
    // float that the first comment in the table rules out.
    EXPECT_EQ(game.power_factor, c.power_factor) << c.level;
    EXPECT_FLOAT_EQ(game.slice_divisor, c.slice) << c.level;
  }
}

// The play view as last composed, with the turn's own lines drawn over it:
// the scorecard (its own tests show what it draws), club, distance, marker.
Screen scene_with_turn_lines(const char* club_name, int marker_x) {
  return picture(screen_of(BackBuffer), [&] {
    draw_scorecard();
    print_at(32, 192, "club:", 3, 2);
    print_at(80, 192, club_name, 3, 2);
    glyph_at(224, 192, kGlyphBlank, 3, 2);
    glyph_at(232, 192, kGlyphBlank, 3, 2);
    glyph_at(240, 192, 0, 3, 2);
    print_at(252, 192, "yards", 3, 2);
    const auto x = static_cast<int16_t>(marker_x);
    for (int16_t y = 20; y <= 22; ++y) fill_span(y, x, static_cast<int16_t>(x + 3), 0xAA);
    fill_span(21, static_cast<int16_t>(x + 1), static_cast<int16_t>(x + 2), 0xFF);
  });
}

TEST_F(Turn, HelpAndOverheadComeBackToTheSceneWithTheCurrentLines) {
  // A pattern that changes from byte to byte makes a scene restored from the wrong place, or only
  // in part, show up in the comparison.
  for (int i = 0; i < kBufferBytes; ++i) BackBuffer[i] = static_cast<uint8_t>(i * 7);
  copy_bytes(BackBuffer, 0, video_memory, 0, kScreenBytes);
  game.club = 0;
  // Drawn before the turn, whose closing swing counts a stroke.
  const Screen driver = scene_with_turn_lines("driver", 180);
  const Screen wood = scene_with_turn_lines("2 wood", 180);
  // seen_before(i) is the screen when key i is pressed.
  play({kKeyRight, 'h', 'x', kKeyUp, 'o', 'x', '?', 'x', 'H', 'x'});
  // Key 0 is the right arrow, 1 is h and 2 is x, so screen 2 is the help and screen 3 the scene
  // after leaving it. The up key at index 3 changes the club from 0 to 1, which is why the screens
  // after it name the 2 wood.
  EXPECT_TRUE(same_screen(seen_before(2), help_screen()));
  EXPECT_TRUE(same_screen(seen_before(3), driver));
  EXPECT_TRUE(same_screen(seen_before(6), wood));
  EXPECT_TRUE(same_screen(seen_before(7), help_screen()));
  EXPECT_TRUE(same_screen(seen_before(9), help_screen()));
  EXPECT_TRUE(same_screen(seen_before(10), wood));
}

}  // namespace
