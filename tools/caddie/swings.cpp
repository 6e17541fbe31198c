// Which swings the caddie tries, how it makes them, and how it judges them.
#include <algorithm>
#include <cmath>

#include "caddie.h"

namespace {

constexpr int16_t kClubCount = 11;
constexpr int16_t kSandClub = 9;
constexpr int16_t kPutter = 10;
constexpr int kFineLimit = 16;
constexpr int kFullPower = 120;      // meter position of a full swing
constexpr int kPowerMarkDrop = 5;    // the arrow's jump after the power press
constexpr double kFringePutt = 700;  // putting from off the green is worth a look inside this
constexpr double kFullReach = 3300;  // a long shot from a perfect lie, in world units

// A press p frames after the first one finds the arrow at (p - 1) * speed: the
// press is read on the frame after the one it arrives in.
int max_power_frames(int16_t speed) { return kFullPower / speed + 1; }

// The accuracy press nearest the zero mark after a power press at frame p:
// a frames later the arrow stands at (p - 1) * speed - 5 - a * speed.
int perfect_accuracy_frames(int power_frames, int16_t speed) {
  const int drop = (power_frames - 1) * speed - kPowerMarkDrop;
  int best = 1;
  for (int a = 1; a <= drop / speed + 1; ++a) {
    const int left = drop - a * speed;
    const int best_left = drop - best * speed;
    if (std::abs(left) < std::abs(best_left) || (std::abs(left) == std::abs(best_left) && left > 0))
      best = a;
  }
  return best;
}

Swing make_swing(int16_t club, int turns, int fine, int power_frames, int16_t speed) {
  return {club, turns, fine, power_frames, perfect_accuracy_frames(power_frames, speed)};
}

void repeat_key(std::string& out, const char* key, int times) {
  for (int i = 0; i < times; ++i) out += std::string("key ") + key + "\nidle\n";
}

}  // namespace

std::string swing_commands(const Swing& swing, int16_t proposed_club) {
  std::string out;
  const int up = (swing.club - proposed_club + kClubCount) % kClubCount;
  if (up <= kClubCount / 2) {
    repeat_key(out, "8", up);
  } else {
    repeat_key(out, "2", kClubCount - up);
  }
  // Pushing the marker one step past either end turns the view and recentres it.
  repeat_key(out, swing.turns > 0 ? "6" : "4", std::abs(swing.turns) * (kFineLimit + 1));
  repeat_key(out, swing.fine > 0 ? "6" : "4", std::abs(swing.fine));
  out += "key space\nwait " + std::to_string(swing.power_frames) + "\nkey space\nwait " +
         std::to_string(swing.accuracy_frames) + "\nkey space\nidle\n";
  return out;
}

double expected_strokes(const Outcome& outcome) {
  if (outcome.finished) return outcome.strokes;
  double left;
  if (outcome.distance < kGreenDistance) {
    left = 1 + std::min(1.0, outcome.distance / kGreenDistance);
  } else {
    const double reach = kFullReach * std::pow(outcome.lie_factor, 1.5);
    left = 2 + 0.9 * outcome.distance / reach;
    if (outcome.in_sand) {
      left += 0.3;
    } else if (outcome.lie_factor < 0.95f) {
      left += 0.15;
    }
  }
  return outcome.strokes + left;
}

std::vector<Swing> first_swings(const TurnView& turn) {
  const int full = max_power_frames(turn.swing_speed);
  std::vector<Swing> swings;
  if (turn.on_green) {
    const int step = std::max(1, full / 16);
    for (int p = step; p <= full; p += step) {
      for (int fine = -kFineLimit; fine <= kFineLimit; fine += 4) {
        swings.push_back(make_swing(kPutter, 0, fine, p, turn.swing_speed));
      }
    }
    return swings;
  }
  const double fractions[] = {1.0, 0.85, 0.7, 0.5};
  for (int16_t club = 0; club <= kSandClub; ++club) {
    for (double f : fractions) {
      const int p = std::max(1, static_cast<int>(std::lround(full * f)));
      for (int fine : {-10, 0, 10})
        swings.push_back(make_swing(club, 0, fine, p, turn.swing_speed));
    }
  }
  for (int16_t club = 0; club <= 5; ++club) {
    for (int turns : {-2, -1, 1, 2})
      swings.push_back(make_swing(club, turns, 0, full, turn.swing_speed));
  }
  if (turn.distance < kFringePutt) {
    for (int k = 1; k <= 8; ++k)
      swings.push_back(make_swing(kPutter, 0, 0, full * k / 8, turn.swing_speed));
  }
  return swings;
}

std::vector<Swing> nearby_swings(const Swing& swing, const TurnView& turn, int stage) {
  const int full = max_power_frames(turn.swing_speed);
  std::vector<Swing> swings;
  auto add = [&](int fine, int power, int accuracy_shift) {
    if (fine < -kFineLimit || fine > kFineLimit || power < 1 || power > full) return;
    Swing s = make_swing(swing.club, swing.turns, fine, power, turn.swing_speed);
    s.accuracy_frames = std::max(1, s.accuracy_frames + accuracy_shift);
    swings.push_back(s);
  };
  if (stage == 1) {
    for (int d : {2, 4, 6}) {
      add(swing.fine - d, swing.power_frames, 0);
      add(swing.fine + d, swing.power_frames, 0);
      add(swing.fine, swing.power_frames - d / 2, 0);
      add(swing.fine, swing.power_frames + d / 2, 0);
    }
  } else {
    for (int df = -1; df <= 1; ++df) {
      for (int dp = -1; dp <= 1; ++dp) {
        for (int da = -1; da <= 1; ++da) add(swing.fine + df, swing.power_frames + dp, da);
      }
    }
  }
  return swings;
}
