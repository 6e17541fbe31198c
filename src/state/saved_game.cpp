#include "state/saved_game.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/files.h"
#include "platform/machine.h"

namespace {

// The first line names the format and the size of the game's record, so a
// save of another layout is refused rather than misread.
constexpr std::string_view kHeading = "divotcraft saved game";
// 2: the turn's place in its frame; older saves are refused, not misread.
constexpr int kVersion = 2;
constexpr size_t kBytesPerLine = 32;
constexpr std::string_view kCheckWord = "check";

struct Slots {
  SavedGame kept;
  bool have_kept = false;
  SavedGame restart;
  bool have_restart = false;
};

Slots slots;

std::string heading() {
  return std::string(kHeading) + " " + std::to_string(kVersion) + " " +
         std::to_string(sizeof(SavedGame)) + "\n";
}

// FNV-1a over the text above the check line.
uint32_t check_value(std::string_view text) {
  uint32_t hash = 2166136261u;
  for (const char c : text) {
    hash ^= static_cast<uint8_t>(c);
    hash *= 16777619u;
  }
  return hash;
}

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

bool terminated(const char* text, size_t size) { return std::memchr(text, '\0', size) != nullptr; }

// The values a round can hold where the game indexes a table with them.
bool playable(const SavedGame& s) {
  const GameState& g = s.game;
  if (g.player_count < 1 || g.player_count > kMaxPlayers) return false;
  if (g.current_player < 0 || g.current_player >= g.player_count) return false;
  if (g.last_shooter < 0 || g.last_shooter >= g.player_count) return false;
  if (g.current_hole < 0 || g.current_hole >= kHoles) return false;
  if (g.club < 0 || g.club > 10 || g.quit) return false;
  if (s.polls_into_frame < 0 || s.polls_into_frame >= kPollsPerFrame) return false;
  if (!terminated(g.current_hole_file, sizeof g.current_hole_file)) return false;
  for (const PlayerRecord& player : s.players) {
    if (!terminated(player.name, sizeof player.name)) return false;
  }
  return true;
}

}  // namespace

std::string saved_game_text(const SavedGame& saved) {
  static const char kHex[] = "0123456789abcdef";
  const auto* bytes = reinterpret_cast<const uint8_t*>(&saved);
  std::string text = heading();
  for (size_t at = 0; at < sizeof saved; ++at) {
    text += kHex[bytes[at] >> 4];
    text += kHex[bytes[at] & 15];
    if ((at + 1) % kBytesPerLine == 0 || at + 1 == sizeof saved) text += '\n';
  }
  char check[24];
  std::snprintf(check, sizeof check, "%08x", static_cast<unsigned>(check_value(text)));
  return text.append(kCheckWord).append(" ").append(check).append("\n");
}

// Only the very text the game writes is read: the bytes are decoded and the
// text written again from them must be the file.
SaveRead saved_game_from_text(std::string_view text, SavedGame& saved) {
  const std::string expected_heading = heading();
  if (text.substr(0, expected_heading.size()) != expected_heading) return SaveRead::Damaged;
  SavedGame read;
  auto* bytes = reinterpret_cast<uint8_t*>(&read);
  size_t at = expected_heading.size();
  for (size_t n = 0; n < sizeof read; ++n) {
    if (at < text.size() && text[at] == '\n') ++at;
    if (at + 1 >= text.size()) return SaveRead::Damaged;
    const int high = hex_digit(text[at]), low = hex_digit(text[at + 1]);
    if (high < 0 || low < 0) return SaveRead::Damaged;
    bytes[n] = static_cast<uint8_t>(high * 16 + low);
    at += 2;
  }
  if (saved_game_text(read) != text || !playable(read)) return SaveRead::Damaged;
  std::memcpy(&saved, &read, sizeof read);
  return SaveRead::Read;
}

void keep_turn(const SavedGame& turn) {
  std::memcpy(&slots.kept, &turn, sizeof turn);
  slots.have_kept = true;
}

bool save_kept_turn() {
  return slots.have_kept && write_text_file(kSavedGameFileName, saved_game_text(slots.kept),
                                            WriteCheck::ReadableAndWritable);
}

SaveRead read_saved_game(SavedGame& saved) {
  const auto text = read_text_file(kSavedGameFileName);
  if (!text) return SaveRead::Missing;
  return saved_game_from_text(*text, saved);
}

void choose_restart(const SavedGame& saved) {
  std::memcpy(&slots.restart, &saved, sizeof saved);
  slots.have_restart = true;
}

const SavedGame* chosen_restart() { return slots.have_restart ? &slots.restart : nullptr; }

void forget_restart() { slots.have_restart = false; }

void reset_saved_game() {
  std::memset(&slots.kept, 0, sizeof slots.kept);
  std::memset(&slots.restart, 0, sizeof slots.restart);
  slots.have_kept = false;
  slots.have_restart = false;
}
