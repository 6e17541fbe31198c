/*
 * Proposes a club from the lie and the distance, lets the player step through the clubs, and
 * prints the current one on the bottom line. All of it works on game.club, a number from 0 to 10
 * that is also the index into the reach table. choose_club only sets the number, so its caller
 * draws the name, while the two stepping functions draw it themselves.
 */
#include "shot/clubs.h"

#include <cmath>
#include <iterator>

#include "course/hole_data.h"
#include "platform/text.h"
#include "state/ball.h"
#include "state/game_state.h"

namespace {

constexpr int16_t kClubCount = 11;
constexpr int kInk = 3;
constexpr int kPaper = 2;
constexpr int kLabelX = 32;
constexpr int kNameX = 80;
constexpr int kIronWordX = 88;
constexpr int kLineY = 192;

// Effective distance above which each club is proposed, longest first; the
// nine iron takes everything shorter.
constexpr double kClubReach[] = {3400, 3100, 2800, 2500, 2200, 1900, 1600, 1300};
// A unit of wind along the line counts as this many units of distance, scaled
// by the driver's reach.
constexpr int kWindAllowance = 900;
constexpr int kLongReach = 3400;

const char* wood_or_wedge_name(int16_t club) {
  switch (club) {
    case kDriver: return "driver";
    case kTwoWood: return "2 wood";
    case kSandClub: return " sand ";
    case kPutter: return "putter";
    default: return nullptr;
  }
}

// The comparison is strict: exactly 3400 falls through to the two wood. The driver is proposed
// only while the ball lies exactly on the tee point.
int16_t club_for_distance(double effective) {
  for (int16_t c = 0; c < static_cast<int16_t>(std::size(kClubReach)); ++c) {
    if (effective > kClubReach[c]) {
      if (c != kDriver) return c;
      const bool on_tee = game.ball_x == hole.tee_x && game.ball_y == hole.tee_y;
      return on_tee ? kDriver : kTwoWood;
    }
  }
  return kNineIron;
}

}  // namespace

void choose_club() {
  // A low power factor makes the shot count as longer. With distance 3000 and no wind, factor 1
  // gives 3001 and club 2, the 3 iron; factor 0.88 gives about 3410, which is driver range.
  const double effective = std::trunc(
      (game.aim_distance + static_cast<double>(game.wind_depth) * kWindAllowance / kLongReach + 1) /
      game.power_factor);
  // Sand is tested first, so it wins over the green.
  if (game.in_sand) {
    game.club = kSandClub;
  } else if (game.on_green && game.lie_code != kWaterLie) {
    game.club = kPutter;
  } else {
    game.club = club_for_distance(effective);
  }
}

void next_club() {
  game.club = game.club >= kClubCount - 1 ? 0 : static_cast<int16_t>(game.club + 1);
  draw_club_name();
}

void previous_club() {
  game.club = game.club <= 0 ? kClubCount - 1 : static_cast<int16_t>(game.club - 1);
  draw_club_name();
}

void draw_club_name() {
  print_at(kLabelX, kLineY, "club:", kInk, kPaper);
  if (const char* name = wood_or_wedge_name(game.club)) {
    print_at(kNameX, kLineY, name, kInk, kPaper);
  } else {
    // Irons are numbered one above their index: club 2 shows as 3.
    glyph_at(kNameX, kLineY, static_cast<uint8_t>(game.club + 1), kInk, kPaper);
    print_at(kIronWordX, kLineY, " iron ", kInk, kPaper);
  }
}
