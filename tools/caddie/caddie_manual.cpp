/*
 * Builds the option table and manual text as compile-time constants and hands them out through one
 * const reference. main parses the command line against this table and prints its usage help from
 * the same object, so both follow a change made here. The ranges and defaults in the wording are
 * prose only: main checks the values, and CaddieOptions holds the defaults.
 */
#include "caddie_manual.h"

namespace {

// main compares these names as literal strings, so a renamed or added entry needs a matching
// branch there; without one its value is dropped silently.
constexpr OptionSpec kOptions[] = {
    kHelpOption,
    kVersionOption,
    {"--edition", "limited|full", "the edition to play (default limited)"},
    {"--course", "DIR", "a course's scrambled hole files (required)"},
    {"--players", "1-10", "how many players the caddie plays for (full edition)"},
    {"--level", "0-8", "the player's level (default 8)"},
    {"--holes", "1-18", "play that many holes (default 18)"},
    {"-o", "SCRIPT", "write the round's replay script there (required)"},
};

constexpr std::string_view kSynopsis[] = {
    "[--edition limited|full] --course DIR [--players 1-10] [--level 0-8] [--holes 1-18] -o "
    "SCRIPT"};

constexpr ManualItem kDescription[] = {
    {"",
     "divotcraft-caddie plays a round by searching, at every turn, the swings a player can make "
     "(club, coarse and fine aim, the frames of the power and accuracy presses) on copies of the "
     "running game, and writes the keys as a replay script that divotcraft-replay and "
     "divotcraft --replay play back. DIR holds the scrambled hole files of a course: POMPANO's in "
     "the limited edition, any course's in the full edition, which also plays several players."},
};

// run_caddie writes the script before it tests for status 1, so that status still leaves a script
// file behind.
constexpr ManualItem kExitStatus[] = {
    {"0", "The round was played and its script written."},
    {"1", "The game never reached the first tee."},
    {"2", "A bad option, a missing course directory, or a script that could not be written."},
};

constexpr ManualItem kExample[] = {
    {"", "    divotcraft-caddie --course POMPANO --level 8 -o round.txt"},
};

constexpr ManualItem kSeeAlso[] = {{"", "divotcraft(6), divotcraft-replay(6)"}};

constexpr ManualSection kSections[] = {
    {"EXIT STATUS", kExitStatus},
    {"EXAMPLE", kExample},
    {"SEE ALSO", kSeeAlso},
};

constexpr ProgramManual kManual{
    "divotcraft-caddie", "play a round of divotcraft and write its replay script",
    kSynopsis,           kOptions,
    kDescription,        kSections,
};

}  // namespace

const ProgramManual& caddie_manual() { return kManual; }
