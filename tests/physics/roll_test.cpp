#include <gtest/gtest.h>

#include <cstring>

#include "physics/flight.h"
#include "physics/roll.h"
#include "physics/water.h"
#include "state/ball.h"
#include "support/play_view_fixture.h"
#include "support/speaker_recorder.h"

namespace {

using Roll = PlayView;

// A ball on the ground at depth y with forward speed vy, rolling `steps`
// putter steps.
Shot rolling(float y, float vy, int16_t steps) {
  Shot shot{};
  shot.y = y;
  shot.vy = vy;
  shot.n = steps;
  return shot;
}

uint64_t roll_frames(Shot& shot, int16_t club) {
  const uint64_t start = frame_count();
  roll_ball(shot, club);
  return frame_count() - start;
}

TEST_F(Roll, FrictionAndSandSetTheRoll) {
  struct Case {
    uint8_t ground;
    uint64_t steps;
    double distance;
  };
  // 20 * 0.98 * (1 - 0.98^28) / 0.02 on grass; sand counts every step three times.
  const Case cases[] = {{kFairway, 28, 423.2}, {kSandColour, 10, 179.3}};
  for (const Case& c : cases) {
    paint(c.ground);
    Shot shot = rolling(120, 20, 0);
    EXPECT_EQ(roll_frames(shot, kFullSwingClub), 2 * c.steps) << int(c.ground);
    EXPECT_NEAR(shot.y - 120, c.distance, 0.5) << int(c.ground);
  }
}

TEST_F(Roll, ThePuttRollsForItsFlightLength) {
  move_ball(1, 0, kPutter);
  const uint64_t slow_frames = frame_count();
  const int16_t slow_y = game.ball_y;
  place_ball(100, 100);
  paint(kFairway);
  game.flight_time = 8;
  move_ball(1, 0, kPutter);
  const uint64_t fast_frames = frame_count() - slow_frames;
  EXPECT_EQ(slow_frames, 2u * 140) << "flight length 16 * sqrt(12000) * 2 / 25";
  EXPECT_EQ(fast_frames, 2u * 70);
  EXPECT_NE(game.ball_y, slow_y);
  EXPECT_EQ(game.ball_x, 100);
}

class Cup : public Roll {
 protected:
  // Puts the cup under the point the ball reaches at depth 201.
  void cup_at_depth_201(int16_t pin_offset) {
    const RaisedPoint at = project_raised(0, 201, 0);
    scene.pin_screen_x = static_cast<int16_t>(at.sx + pin_offset);
    scene.pin_screen_y = at.sy;
    hole.pin_x = 40;
    hole.pin_y = 300;
  }
  // A ball whose first step ends at depth 201.5 moving at vy.
  static Shot reaching_cup(float vy, int16_t steps) {
    return rolling(201.5f - vy, static_cast<float>(vy / 0.98), steps);
  }
};

TEST_F(Cup, ASlowBallDropsAndAFastOneLipsOut) {
  game.SoundOptions = kSoundGiveUp;  // the lip tone wants any option
  SpeakerRecorder speaker;
  struct Case {
    float vy;
    int16_t pin_offset;  // pin column against the ball's
    bool holed;
    float vx;  // after the step
  };
  const Case cases[] = {
      {1.39f, 0, true, 0},        {-1.0f, 0, true, 0},  // rolling back toward the camera
      {1.41f, -1, false, 0.705f}, {1.41f, 1, false, -0.705f},
      {1.41f, -3, false, 0},  // beside the cup's width
  };
  for (const Case& c : cases) {
    cup_at_depth_201(c.pin_offset);
    game.holed = game.penalty = 0;
    speaker.clear();
    Shot shot = reaching_cup(c.vy, 1);
    roll_ball(shot, kPutter);
    settle_shot();
    EXPECT_EQ(game.holed, c.holed) << c.vy << " " << c.pin_offset;
    EXPECT_NEAR(shot.vx, c.vx, 1e-3) << c.vy << " " << c.pin_offset;
    const bool lipped = !c.holed && c.vx != 0;
    EXPECT_EQ(speaker.tones(), lipped ? std::vector<uint16_t>{9916} : std::vector<uint16_t>{});
    if (c.holed) {
      EXPECT_EQ((Point16{game.ball_x, game.ball_y}), (Point16{40, 300}));
    }
  }
}

TEST_F(Cup, TheRimTurnsABallOnlyOnce) {
  game.SoundOptions = kSoundGiveUp;
  SpeakerRecorder speaker;
  cup_at_depth_201(-1);
  Shot shot = reaching_cup(1.6f, 2);  // still over the cup, and too fast, at the second step
  roll_ball(shot, kPutter);
  EXPECT_EQ(game.holed, 0);
  EXPECT_EQ(speaker.tones().size(), 1u);
  EXPECT_NEAR(shot.vx, 0.8 * 0.98, 1e-3);
}

TEST_F(Cup, ABallDroppingBesideWaterTakesNoPenalty) {
  cup_at_depth_201(0);
  water_beyond(0);  // the whole grid is wet, the cup included
  Shot shot = reaching_cup(1.0f, 1);
  roll_ball(shot, kPutter);
  settle_shot();
  EXPECT_EQ(game.holed, 1);
  EXPECT_EQ(game.penalty, 0);
  EXPECT_EQ((Point16{game.ball_x, game.ball_y}), (Point16{40, 300}));
}

TEST_F(Cup, ABallComingToRestOnThePinIsHoled) {
  move_ball(0.3, 0, kPutter);
  const Point16 rest{game.ball_x, game.ball_y};
  const uint64_t frames = frame_count();
  place_ball(100, 100);
  paint(kFairway);
  hole.pin_x = rest.x;
  hole.pin_y = rest.y;
  move_ball(0.3, 0, kPutter);
  EXPECT_EQ(game.holed, 1);
  EXPECT_EQ((Point16{game.ball_x, game.ball_y}), rest);
  EXPECT_EQ(frame_count() - frames, frames) << "the same roll, never over the screen cup";
  EXPECT_EQ(std::memcmp(video_memory, pristine, sizeof pristine), 0)
      << "no ball left on the screen";
}

TEST_F(Cup, ABallCrossingThePinBeforeRunningIntoWaterIsHoledWithoutPenalty) {
  hole.pin_x = 100;
  hole.pin_y = 106;   // the putt's first step, dry
  water_beyond(107);  // its second step splashes
  move_ball(1, 0, kPutter);
  EXPECT_EQ(game.holed, 1);
  EXPECT_EQ(game.penalty, 0);
  EXPECT_EQ((Point16{game.ball_x, game.ball_y}), (Point16{100, 106}));
  EXPECT_EQ(ball.shot_end_point, (Point16{100, 106}));
}

TEST_F(Roll, ATreeStruckOnTheGroundSendsTheBallBackAndAside) {
  game.SoundOptions = kSoundTreeHit;
  SpeakerRecorder speaker;
  struct Case {
    float vx;
    float vx_after;
  };
  for (const Case& c : {Case{0, -3}, Case{1, 3.98f}, Case{-1, -3.98f}}) {
    scene.visible_tree_count = 0;
    add_tree(199, 32, 319);
    ball.tree_cursor = 0;
    Shot shot = rolling(120, 5, 1);
    shot.vx = c.vx;
    speaker.clear();
    roll_ball(shot, kPutter);
    EXPECT_FLOAT_EQ(shot.vx, c.vx_after) << c.vx;
    EXPECT_FLOAT_EQ(shot.vy, -0.5f * 4.9f) << c.vx;
    EXPECT_EQ(speaker.tones(), (std::vector<uint16_t>{9916}));
  }
}

TEST_F(Roll, APuttIntoWaterComesBackBesideTheEdge) {
  place_ball(100, 299);
  paint(kFairway);
  water_beyond(300);
  const uint64_t start = frame_count();
  move_ball(1, 0, kPutter);
  EXPECT_EQ(game.penalty, 1);
  EXPECT_EQ(game.holed, 0);
  EXPECT_EQ((Point16{game.ball_x, game.ball_y}), (Point16{100, 298}))
      << "a pixel away from the water";
  EXPECT_EQ(frame_count() - start, 2u + 6) << "one step and the splash";
  EXPECT_EQ(std::memcmp(video_memory, pristine, sizeof pristine), 0) << "splash and ball gone";
}

TEST_F(Roll, WaterColourOnTheScreenIsWaterToo) {
  paint(kWaterColour, 18, 169);  // the ball's first putting step lands on row 168
  move_ball(1, 0, kPutter);
  EXPECT_EQ(game.penalty, 1);
  EXPECT_EQ((Point16{game.ball_x, game.ball_y}), (Point16{100, 100}));
}

TEST_F(Roll, AShotLandingInWaterGoesBackToTheLastDryPointOfItsFlight) {
  // A grid of 11 x 13 units a pixel over a 3200 x 2000 box.
  hole.max_x = 2000;
  hole.max_y = 3200;
  fit_overhead();
  water_beyond(1400);  // a 9 iron from y 100 lands about 1490
  move_ball(1, 0, 8);
  EXPECT_EQ(game.penalty, 1);
  EXPECT_EQ(game.ball_x, 100 / 13 * 13);
  EXPECT_LT(game.ball_y, 1400);
  EXPECT_GT(game.ball_y, 1400 - 10 - 2 * 11) << "within a step of flight and a pixel of the edge";
  EXPECT_EQ(mask_at(game.ball_x, game.ball_y), 0);
}

}  // namespace
