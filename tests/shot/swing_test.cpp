/*
 * Runs the swing meter inside the test process and checks the game state, the panel pixels and the
 * speaker log that it leaves. The fixture places one player and draws the panel; start puts the
 * meter in motion, press_space_at schedules the later presses by retrace, and swing then runs
 * until a press or a limit ends it. Since start also resets the meter, one test can play several
 * swings in a row. The meter moves by its speed once per frame, so the expected positions can be
 * worked out by hand.
 */
#include "shot/swing.h"
#include "shot/panel.h"

#include <gtest/gtest.h>

#include <string>

#include "course/hole_data.h"
#include "shot/shot_pictures.h"
#include "shot/turn.h"
#include "state/ball.h"
#include "state/game_state.h"

namespace {

class Swing : public ScriptedMachine {
 protected:
  void SetUp() override {
    ScriptedMachine::SetUp();
    game.player_count = 1;
    game.current_player = 0;
    game.current_hole = 2;
    game.ball_x = 100;
    game.ball_y = 200;
    // The aim differs from the pin on purpose, so a swing that resets it to the pin is visible.
    game.aim_x = 300;
    game.aim_y = 900;
    hole.pin_x = 400;
    hole.pin_y = 1000;
    game.slice_divisor = 20;
    game.power_factor = 1.0f;
    draw_panel();
  }
  // The state take_turn leaves after the first press.
  void start(int16_t speed) {
    game.swing_speed = speed;
    game.meter_pos = 0;
    game.meter_drawn_pos = 0;
    game.meter_running = 1;
    game.meter_rising = 1;
    game.meter_expired = 0;
  }
  // Space bar presses made at the given retraces, counted from now.
  void press_space_at(std::vector<uint64_t> frames) {
    // The list is captured by value because the handler runs after this function has returned. The
    // base is taken now, so presses count from the call even when earlier swings have used up
    // frames.
    on_frame([frames, base = frame_count()](uint64_t f) {
      for (uint64_t at : frames) {
        if (f == base + at) push_key(' ');
      }
    });
  }
  // Index 2 matches the current_hole set in SetUp.
  int16_t& strokes() { return players[0].strokes[2]; }
};

TEST_F(Swing, ArrowMovesAlongTheScale) {
  const Screen panel = screen_of(video_memory);
  draw_meter_marker();
  Screen expected = panel;
  draw_arrow(expected, 0);
  EXPECT_TRUE(same_screen(screen_of(video_memory), expected)) << "at the zero mark";
  for (int16_t v : {1, 60, 120, 150, -30}) {
    game.meter_pos = v;
    draw_meter_marker();
    // Each picture starts again from the bare panel, so an arrow left behind at the previous
    // position would fail the comparison.
    expected = panel;
    draw_arrow(expected, v);
    EXPECT_TRUE(same_screen(screen_of(video_memory), expected)) << v;
    EXPECT_EQ(game.meter_drawn_pos, v);
  }
}

TEST_F(Swing, PowerPressLeavesItsMarkAndTheArrowJumps) {
  start(2);
  press_space_at({30, 60});  // power at v 60, accuracy on the way down
  Screen after_power;
  const Screen panel = screen_of(video_memory);
  // The presses already live in the installed handler, so it is wrapped: without the call to inner
  // no key would arrive and the swing would run out.
  on_frame([&, inner = std::function<void(uint64_t)>(state().on_frame)](uint64_t f) {
    if (f == 32) after_power = screen_of(video_memory);
    inner(f);
  });
  swing();
  EXPECT_FLOAT_EQ(game.shot_power, 0.5f);
  Screen expected = panel;
  draw_arrow(expected, 60);          // the power mark
  draw_arrow(expected, 60 - 5 - 2);  // five units and one step below it
  EXPECT_TRUE(same_screen(after_power, expected));
  // 29 more frames of falling by 2 from 53, then the press.
  EXPECT_EQ(game.meter_pos, 53 - 2 * 29);
  EXPECT_FLOAT_EQ(game.shot_accuracy, (53 - 2 * 29) / 20.0f);
  EXPECT_EQ(strokes(), 1);
  EXPECT_EQ(game.aim_x, 400) << "the aim goes back to the pin";
  EXPECT_EQ(game.aim_y, 1000);
}

TEST_F(Swing, PowerReadings) {
  // Up to 120 the power is v / 120; above that it loses 0.05 a unit, so 130 gives 1 - 10 / 20 =
  // 0.5 and 148 falls below zero.
  const struct {
    uint64_t frame;  // at speed 1 the press at frame f reads v = f
    float power;
  } cases[] = {{60, 0.5f}, {120, 1.0f}, {121, 0.95f}, {130, 0.5f}, {140, 0.0f}, {148, -0.4f}};
  for (const auto& c : cases) {
    start(1);
    press_space_at({c.frame, c.frame + 2});
    swing();
    EXPECT_FLOAT_EQ(game.shot_power, c.power) << c.frame;
  }
}

TEST_F(Swing, RunningOutCountsAStrokeAndLeavesTheBall) {
  // The meter ends at the first position at or past 148, or at or below -28. Speed 3 passes 147
  // and stops at 150; at speed 2 a press at 40 drops the arrow to 35, and it falls in twos to -29.
  const struct {
    int16_t speed;
    std::vector<uint64_t> presses;
    int16_t end;
  } cases[] = {
      {1, {}, 148},   {2, {}, 148},   {3, {}, 150},    // no power press: off the top
      {1, {20}, -28}, {2, {20}, -29}, {3, {20}, -29},  // no accuracy press: off the bottom
  };
  for (const auto& c : cases) {
    strokes() = 0;
    // Cleared so that the check below proves the swing wrote the ball's place here.
    ball.shot_end_point = {0, 0};
    start(c.speed);
    press_space_at(c.presses);
    state().speaker.clear();
    swing();
    EXPECT_EQ(game.meter_expired, 1);
    EXPECT_EQ(game.meter_pos, c.end) << c.speed;
    EXPECT_EQ(strokes(), 1);
    EXPECT_EQ(game.ball_x, 100);
    EXPECT_EQ(game.ball_y, 200);
    EXPECT_EQ(ball.shot_end_point, (Point16{100, 200}));
    ASSERT_EQ(speaker_log().size(), 2u) << "the buzz sounds whatever the sound options";
    EXPECT_NE(speaker_log()[0].find(" on 9200"), std::string::npos) << speaker_log()[0];
  }
}

TEST_F(Swing, OtherKeysDuringTheSwingDoNothing) {
  start(3);
  on_frame([](uint64_t f) {
    if (f == 10 || f == 20) push_key('x');
    if (f == 15) push_key(kKeyEnter);
  });
  swing();
  EXPECT_EQ(game.meter_expired, 1) << "only the space bar fixes the power";
  EXPECT_EQ(game.meter_pos, 150);
}

TEST_F(Swing, PenaltyStrokeOnlyBelowTheLimit) {
  // Each swing runs out and counts one stroke, and the penalty adds another unless the count has
  // reached 9: 7 becomes 9, but 8 also ends at 9.
  const struct { int16_t before, after; } cases[] = {{0, 2}, {7, 9}, {8, 9}};
  for (const auto& c : cases) {
    strokes() = c.before;
    start(3);
    game.penalty = 1;
    swing();
    EXPECT_EQ(strokes(), c.after) << c.before;
  }
}

}  // namespace
