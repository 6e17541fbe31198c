/*
 * Checks how a shot is launched, flown and brought to rest, down to exact float results. Some
 * tests work on a Shot of their own through fly or roll_ball, which lets them read speeds and step
 * counts, while others call move_ball, which plays the whole shot and leaves the result in the
 * shared game and ball state. Wind, slope, aim, flight time and sound options are read from that
 * shared state, so a test sets them before the launch. Time is counted in retraces, two for each
 * step.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "physics/flight.h"
#include "physics/roll.h"
#include "state/ball.h"
#include "support/play_view_fixture.h"
#include "support/speaker_recorder.h"

namespace {

using Flight = PlayView;

// Launches and flies a shot; returns the retraces the flight took.
uint64_t fly(Shot& shot, double power, double accuracy, int16_t club) {
  // The frame counter runs on from shot to shot, so only the difference belongs to this flight.
  const uint64_t start = frame_count();
  EXPECT_TRUE(launch_shot(shot, power, accuracy, club));
  fly_ball(shot);
  return frame_count() - start;
}

// A shot starts at depth 120 in its own coordinates, which is why the carry is measured from
// there.
TEST_F(Flight, FullSwingsCarryByClub) {
  struct Case {
    int16_t club;
    uint64_t steps;
    double carry;
  };
  const Case cases[] = {{kFullSwingClub, 155, 3250}, {8, 142, 1390}};
  for (const Case& c : cases) {
    Shot shot;
    EXPECT_EQ(fly(shot, 1, 0, c.club), 2 * c.steps) << c.club;
    EXPECT_NEAR(shot.y - 120, c.carry, 10) << c.club;
    // A ball rising at speed v peaks at v * v / 50. Club 8 should reach 300 - 48 = 252, so its v
    // is about 112.
    EXPECT_NEAR(shot.v * shot.v / 50, 300 - 6 * c.club, 1) << "peak height, club " << c.club;
    EXPECT_EQ(shot.x, 0) << "no aim, wind or slice keeps the ball on the line";
  }
}

// Half the flight time means half the steps at twice the forward speed. The step count is a whole
// number, so the landing may differ by up to one of the longer steps.
TEST_F(Flight, HalvingTheFlightTimeHalvesTheStepsAndKeepsTheLanding) {
  Shot slow, fast;
  const uint64_t slow_frames = fly(slow, 1, 0, kFullSwingClub);
  game.flight_time = 8;
  const uint64_t fast_frames = fly(fast, 1, 0, kFullSwingClub);
  EXPECT_EQ(fast.n, slow.n / 2);
  EXPECT_NEAR(static_cast<double>(fast_frames), slow_frames / 2.0, 2);
  EXPECT_NEAR(fast.y, slow.y, fast.vy) << "within one step's rounding";
  EXPECT_EQ(fast.vy, 2 * slow.vy);
}

TEST_F(Flight, AFullDriveLandsAndRollsOnTheAimLine) {
  const uint64_t start = frame_count();
  move_ball(1, 0, kFullSwingClub);
  // The flight takes 155 steps and the roll 28, at two retraces each, which makes 366. The drive
  // covers about 21 units a step, and 28 steps of friction turn that into the 443 units of roll.
  EXPECT_EQ(frame_count() - start, 2u * (155 + 28));
  EXPECT_EQ(game.ball_x, 100);
  EXPECT_NEAR(game.ball_y - 100, 3250 + 443, 10);
  EXPECT_EQ(ball.shot_end_point, (Point16{game.ball_x, game.ball_y}));
  EXPECT_EQ(game.holed, 0);
  EXPECT_EQ(game.penalty, 0);
}

TEST_F(Flight, FineAimDriftsTheBallSidewaysByTheAimDistance) {
  struct Case {
    double aim_distance;
    double reach;
  };
  // The reach is the aim distance plus 500, but no more than 3900: 3000 gives 3500, while 3400 and
  // 5000 both give 3900.
  for (const Case& c : {Case{3000, 3500}, Case{3400, 3900}, Case{5000, 3900}}) {
    game.aim_distance = c.aim_distance;
    game.aim_fine = -10;
    Shot shot;
    fly(shot, 1, 0, kFullSwingClub);
    const double whole_flight = -10 * 0.016 * c.reach;
    // Ten units of fine aim to the left over a reach of 3500 make a drift of -560 for the whole
    // flight time, scaled here to the steps the ball made before landing.
    EXPECT_NEAR(shot.x, whole_flight * (shot.n - 1) / shot.tf, 1) << c.aim_distance;
  }
}

TEST_F(Flight, SliceAndWindBendAndStretchTheShot) {
  Shot straight;
  fly(straight, 1, 0, kFullSwingClub);
  struct Case {
    double accuracy;
    float wind_lateral, wind_depth;
    int side;        // sign of the lateral landing
    double stretch;  // carry against the straight shot
  };
  const Case cases[] = {
      {0.5, 0, 0, 1, 0.65},    // early press: right, and weaker and lower
      {-0.5, 0, 0, -1, 0.65},  // late press: left
      {0, 1, 0, 1, 1.0},       // wind from the left
      {0, 0, 1, 0, 1.2},       // following wind: a fifth longer
      {0, 0, -1, 0, 0.8},      // head wind
  };
  for (const Case& c : cases) {
    // The wind stays in the shared state, so each case sets all three values. The straight shot
    // had to be flown before the first of them.
    game.wind_strength = 1;
    game.wind_lateral = c.wind_lateral;
    game.wind_depth = c.wind_depth;
    Shot shot;
    fly(shot, 1, c.accuracy, kFullSwingClub);
    // The difference of the two tests gives 1, 0 or -1, with half a unit either way counting as
    // straight.
    EXPECT_EQ((shot.x > 0.5) - (shot.x < -0.5), c.side) << c.accuracy << " " << c.wind_lateral;
    EXPECT_NEAR((shot.y - 120) / (straight.y - 120), c.stretch, 0.02)
        << c.accuracy << " " << c.wind_depth;
  }
}

// Every speed and position is narrowed to a float after each step: a single
// step kept in double, or summed in another order, moves these by a unit.
TEST_F(Flight, WindSliceAimAndSlopeLandOnExactUnits) {
  game.aim_fine = 7;
  game.aim_distance = 2800.5;
  game.flight_time = 12;
  game.wind_strength = 0.6627451f;
  game.wind_lateral = -0.3f;
  game.wind_depth = 0.7f;
  game.slope_lateral = 0.37f;
  game.slope_depth = -0.21f;
  struct Case {
    int16_t club;
    float landed_x, landed_y, rest_x, rest_y;
    Point16 rest;
  };
  // The resting point is the start at (100, 100) plus the shot's own travel, cut to whole units.
  // For club 3 that is 100 - 113.45 = -13 and 100 + 1715.94 - 120 = 1695.
  const Case cases[] = {
      {kFullSwingClub, -148.408005f, 1840.22668f, -255.007828f, 2239.20435f, {-155, 2219}},
      {3, -54.8093948f, 1450.81384f, -113.454193f, 1715.94092f, {-13, 1695}},
      {kPutter, 0, 120, 234.715729f, 341.230988f, {334, 321}},
  };
  for (const Case& c : cases) {
    Shot shot;
    // The accuracy is widened from a float on purpose: -0.3 written as a double is another value
    // and could shift the exact results.
    ASSERT_TRUE(launch_shot(shot, 0.81 * 0.9, static_cast<double>(-0.3f), c.club));
    // A putt has no flight, so its landing columns hold the untouched start of 0 and 120.
    if (c.club != kPutter) fly_ball(shot);
    EXPECT_EQ(shot.x, c.landed_x) << c.club;
    EXPECT_EQ(shot.y, c.landed_y) << c.club;
    roll_ball(shot, c.club);
    EXPECT_EQ(shot.x, c.rest_x) << c.club;
    EXPECT_EQ(shot.y, c.rest_y) << c.club;
    EXPECT_EQ(ball.shot_end_point, c.rest) << c.club;
  }
}

TEST_F(Flight, ASwingBeyondTheMissLimitLeavesTheBallWithAHitToneAndTheBuzz) {
  game.SoundOptions = kSoundBallHit;
  SpeakerRecorder speaker;
  for (double accuracy : {1.0, -1.0}) {
    speaker.clear();
    move_ball(1, accuracy, kFullSwingClub);
    EXPECT_EQ(speaker.tones(), (std::vector<uint16_t>{9916, 9200})) << "120 Hz, then the buzz";
    EXPECT_EQ(game.ball_x, 100);
    EXPECT_EQ(game.ball_y, 100);
    EXPECT_EQ(ball.shot_end_point, (Point16{100, 100}));
  }
  // Two misses at eight retraces each.
  EXPECT_EQ(frame_count(), 16u);
  EXPECT_EQ(pixel(video_memory, 174, 169), 2) << "the ball still shows";
}

TEST_F(Flight, AccuracyAtTheMissLimitIsStillAShot) {
  game.SoundOptions = kSoundBallHit;
  SpeakerRecorder speaker;
  Shot weak, clean;
  fly(weak, 1, 0.95, kFullSwingClub);
  // The recorder keeps adding tones, so this check has to come before the second shot.
  EXPECT_EQ(speaker.tones(), (std::vector<uint16_t>{9153})) << "a 130 Hz hit and no buzz";
  fly(clean, 1, 0, kFullSwingClub);
  // The forward speed is scaled by 1 - 0.95 / 2 = 0.525.
  EXPECT_FLOAT_EQ(weak.vy / clean.vy, 0.525f);
  EXPECT_GT(weak.x, 0) << "sliced to the right";
}

// The launch still succeeds with no power, but gives a flight of zero steps, and neither the fine
// aim nor the accuracy may leave a sideways push behind.
TEST_F(Flight, NoPowerMeansNoFlight) {
  game.aim_fine = 12;
  Shot shot;
  EXPECT_EQ(fly(shot, 0, 0.3, kFullSwingClub), 0u);
  EXPECT_EQ(shot.n, 0);
  EXPECT_EQ(shot.w, 0);
  EXPECT_EQ(shot.ax, 0);
  move_ball(0, 0.3, kFullSwingClub);
  EXPECT_EQ(game.ball_y, 100);
}

TEST_F(Flight, ATreeStruckInTheAirChangesTheForwardSpeedByThreeRandomBits) {
  const float factors[8] = {0.2f, 0.3f, 0.4f, -0.1f, -0.2f, -0.3f, 0.1f, 0.1f};
  game.SoundOptions = kSoundTreeHit;
  SpeakerRecorder speaker;
  for (int r = 0; r < 8; ++r) {
    // Emptying the list first leaves exactly one tree for each of the eight values.
    scene.visible_tree_count = 0;
    add_tree(199, 32, 319);  // met at the first step, low over the ground
    const uint16_t seed = seed_giving(r);
    // This shot is launched but never flown, so it holds the forward speed before the tree. Both
    // launches start from the same random state to be comparable.
    Shot clean;
    game.random_state = seed;
    launch_shot(clean, 1, 0, kFullSwingClub);
    speaker.clear();
    Shot shot;
    game.random_state = seed;
    fly(shot, 1, 0, kFullSwingClub);
    EXPECT_FLOAT_EQ(shot.vy, clean.vy * factors[r]) << r;
    EXPECT_EQ(shot.vx, -1.5f) << "kicked left when not drifting right";
    EXPECT_EQ(ball.tree_cursor, -1);
    EXPECT_EQ(speaker.tones(), (std::vector<uint16_t>{9916})) << r;
  }
}

TEST_F(Flight, AHighBallFliesOverATreeAndMeetsItNoMore) {
  move_ball(1, 0, kFullSwingClub);
  const Point16 open{game.ball_x, game.ball_y};
  // The second drive must start from the same place and ground as the first, or the two landings
  // could not be compared.
  reset_ball();
  place_ball(100, 100);
  paint(kFairway);
  add_tree(90, 32, 319);   // far off: the ball passes it high in the air
  add_tree(199, 32, 100);  // near, but off to the left of the ball
  move_ball(1, 0, kFullSwingClub);
  EXPECT_EQ(ball.tree_cursor, -1);
  EXPECT_EQ((Point16{game.ball_x, game.ball_y}), open);
}

}  // namespace
