// The caddie: plays a round by trying swings on copies of the running game
// and writes the replay script of the round it played.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "state/edition.h"

// One swing as a player makes it: the club, the aim (coarse turns of the view,
// + to the right, then fine steps), and the frames between the presses.
struct Swing {
  int16_t club;
  int turns;
  int fine;
  int power_frames;     // from the first press to the power press
  int accuracy_frames;  // from the power press to the accuracy press
};

// What a tried swing led to, read at the game's next key wait.
struct Outcome {
  int16_t strokes;   // on the hole being played, penalties included
  int16_t finished;  // the hole is over
  double distance;   // from the ball to the pin
  float lie_factor;
  int16_t in_sand;
};

// The ball is on the green inside this distance from the pin (world units).
inline constexpr double kGreenDistance = 302.5;

// The turn the game is waiting in when a swing is chosen.
struct TurnView {
  int16_t club;  // the proposed club
  int16_t swing_speed;
  double distance;
  bool on_green;
};

// Replay commands that make the swing from a fresh turn.
std::string swing_commands(const Swing& swing, int16_t proposed_club);

// Estimated strokes for the whole hole after the outcome; lower is better.
double expected_strokes(const Outcome& outcome);

// Swings worth a first look from this turn.
std::vector<Swing> first_swings(const TurnView& turn);
// Variations around a promising swing; finer as stage grows.
std::vector<Swing> nearby_swings(const Swing& swing, const TurnView& turn, int stage);

struct CaddieOptions {
  std::string course_dir;  // holds the scrambled hole files of one course
  std::string script_path;
  Edition edition = Edition::Limited;  // the limited edition plays POMPANO
  int16_t players = 1;                 // more than one in the full edition only
  int16_t level = 8;
  int holes = 18;
};

// Plays the round and writes the script; returns the process exit status.
int run_caddie(const CaddieOptions& options);
