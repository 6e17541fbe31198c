/*
 * Loads and saves the players' names and levels as pairs of words in one text file. Reading fills
 * the records in order until the count is reached or a pair fails, and the players left over get
 * defaults.
 */
#include "menus/setup_file.h"

#include <cstring>

#include "menus/level.h"
#include "menus/words.h"
#include "platform/platform.h"
#include "state/game_files.h"
#include "state/game_state.h"

namespace {

void set_default_setup(int16_t k) {
  // The tenth player, k = 9, becomes "player0", which keeps each default name at seven characters.
  const char digit = k < 9 ? static_cast<char>('1' + k) : '0';
  std::memcpy(players[k].name, "player", 6);
  players[k].name[6] = digit;
  players[k].name[7] = '\0';
  players[k].level = 0;
}

// A name longer than the field is cut to its first 8 characters; a level
// outside 0..8 is taken as 0, the level of a new player.
bool read_setup(WordReader& words, PlayerRecord& player) {
  const auto name = words.next();
  if (!name) return false;
  // Both words are read before the record is touched, so an incomplete pair leaves it unchanged.
  const auto level = words.next_int();
  if (!level) return false;
  const size_t kept = name->size() < kNameChars ? name->size() : kNameChars;
  std::memcpy(player.name, name->data(), kept);
  // The word is a view without a terminator, so name needs room for kNameChars + 1 characters.
  player.name[kept] = '\0';
  player.level = *level >= 0 && *level <= kMaxLevel ? static_cast<int16_t>(*level) : 0;
  return true;
}

}  // namespace

void read_player_setups(int16_t count) {
  int16_t k = 0;
  if (const auto text = read_text_file(kSetupFileName)) {
    WordReader words(*text);
    while (k < count && read_setup(words, players[k])) ++k;
  }
  // k goes on from the first pair that failed. With a count of 4 and a bad second pair, players 2
  // to 4 get defaults, even if later pairs are whole.
  for (; k < count; ++k) set_default_setup(k);
}

std::string player_setups_text(int16_t count) {
  std::string text;
  for (int16_t k = 0; k < count; ++k) {
    text += players[k].name;
    text += ' ';
    text += std::to_string(players[k].level);
    text += '\n';
  }
  return text;
}

void save_player_setups(int16_t count) {
  write_text_file(kSetupFileName, player_setups_text(count), WriteCheck::ReadableAndWritable);
}
