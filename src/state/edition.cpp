/*
 * Keeps the edition in play and converts editions to and from their exact names; the name table is
 * indexed by enum value, so both must share one order.
 */
#include "state/edition.h"

namespace {

Edition edition_in_play = Edition::Limited;

constexpr std::string_view kNames[] = {"limited", "full"};

}  // namespace

void set_edition(Edition edition) { edition_in_play = edition; }

Edition current_edition() { return edition_in_play; }

std::optional<Edition> edition_named(std::string_view name) {
  for (uint8_t i = 0; i < 2; ++i) {
    if (kNames[i] == name) return static_cast<Edition>(i);
  }
  return std::nullopt;
}

std::string_view edition_name(Edition edition) { return kNames[static_cast<uint8_t>(edition)]; }
