/*
 * Builds a single line of text: the word state, then space-separated name=value pairs taken from
 * the game record, the ball, the current player's record and the display. state_line fills a
 * Fields in a fixed order and takes the finished string out of it; the helpers above it turn
 * modes, text tables and stroke counts into values. It assigns nothing in the game's records.
 */
#include "replay/state_line.h"

#include <cstdio>
#include <cstring>

#include "platform/platform.h"
#include "state/ball.h"
#include "state/edition.h"
#include "state/game_state.h"

namespace {

// The line starts with its first word, so append can put a space before every pair without a
// special case, and none trails at the end.
class Fields {
 public:
  // Widening to long long makes a uint8_t such as SoundOptions print as a number, not as a
  // character.
  void add(const char* name, long long value) { append(name, std::to_string(value)); }
  void add_float(const char* name, double value) {
    char text[64];
    // Nine significant digits tell any two 32-bit floats apart: 0.5 prints as 0.5, 0.1f as
    // 0.100000001.
    std::snprintf(text, sizeof text, "%.9g", value);
    append(name, text);
  }
  void add_text(const char* name, const std::string& value) {
    // An empty text becomes a dash, so something follows the equals sign.
    append(name, value.empty() ? "-" : value);
  }
  void append(const char* name, const std::string& value) {
    line_ += ' ';
    line_ += name;
    line_ += '=';
    line_ += value;
  }
  // Moves the text out, so it has to be the last call on the object.
  std::string take() { return std::move(line_); }

 private:
  std::string line_ = "state";
};

const char* mode_name() {
  switch (video_mode()) {
    case VideoMode::Cga: return "cga";
    case VideoMode::Ega: return "ega";
    case VideoMode::Text: return "text";
  }
  return "text";
}

// A text field of the game's records, never read past its table.
std::string bounded(const char* text, size_t size) {
  // A field filled to its end without a terminator gives exactly size characters.
  return std::string(text, strnlen(text, size));
}

std::string stroke_list(const PlayerRecord& player) {
  std::string list;
  for (int h = 0; h < kHoles; ++h) {
    if (h) list += ',';
    list += std::to_string(player.strokes[h]);
  }
  return list;
}

}  // namespace

std::string state_line() {
  // The remainder keeps an index of kMaxPlayers or more inside the table; the current_player field
  // below still shows the raw value.
  const PlayerRecord& player = players[game.current_player % kMaxPlayers];
  Fields f;
  f.add("frame", static_cast<long long>(frame_count()));
  f.append("mode", mode_name());
  f.append("palette", current_palette() == Palette::Game ? "game" : "menu");
  f.add("random_state", game.random_state);
  f.add("quit", game.quit);
  f.add("current_hole", game.current_hole);
  f.add_text("current_hole_file", bounded(game.current_hole_file, kHoleFileChars));
  f.add("player_count", game.player_count);
  f.add("current_player", game.current_player);
  f.add("ball_x", game.ball_x);
  f.add("ball_y", game.ball_y);
  f.add("aim_x", game.aim_x);
  f.add("aim_y", game.aim_y);
  f.add("club", game.club);
  f.add_float("flight_time", game.flight_time);
  f.add("aim_fine", game.aim_fine);
  f.add("aim_turns", game.aim_turns);
  f.add("holed", game.holed);
  f.add("penalty", game.penalty);
  f.append("strokes", stroke_list(player));
  f.add("total", player.total);
  f.add("level", player.level);
  f.add_text("name", bounded(player.name, kNameChars));
  f.add("SoundOptions", game.SoundOptions);
  f.add("TreeStyle", game.TreeStyle);
  f.add_float("wind_x", game.wind_x);
  f.add_float("wind_y", game.wind_y);
  f.add_float("wind_strength", game.wind_strength);
  f.add("wind_mph", game.wind_mph);
  f.add_float("slope_x", game.slope_x);
  f.add_float("slope_y", game.slope_y);
  f.add_float("slope_strength", game.slope_strength);
  f.add("lie_code", game.lie_code);
  f.add_float("lie_factor", game.lie_factor);
  f.add("in_sand", game.in_sand);
  f.add("on_green", game.on_green);
  f.add_float("power_factor", game.power_factor);
  f.add("meter_pos", game.meter_pos);
  f.add_float("shot_power", game.shot_power);
  f.add_float("shot_accuracy", game.shot_accuracy);
  f.add("shot_end_x", ball.shot_end_point.x);
  f.add("shot_end_y", ball.shot_end_point.y);
  // Present only in the full edition, and last, so the fields before it keep their places.
  if (full_edition()) f.append("edition", std::string(edition_name(Edition::Full)));
  return f.take();
}
