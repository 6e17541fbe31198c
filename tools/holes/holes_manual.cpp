/*
 * Holds the program's manual as constant tables, gathered into one ProgramManual that holes_manual
 * hands out by reference. The program's main uses it both to recognise its own options and to
 * print the help text. The commands parse their arguments themselves, so what is written here has
 * to be kept in step with them by hand.
 */
#include "holes_manual.h"

namespace {

// Only the options given in place of a command are looked up here; -o, --view and --trees are
// matched again by the commands that take them, so a new one needs adding in both places.
constexpr OptionSpec kOptions[] = {
    kHelpOption,
    kVersionOption,
    {"-o", "OUT", "scramble, unscramble: write OUT (default: standard output); preview: the PNG"},
    {"--view", "overhead|tee", "preview: the overhead map (default), or the view from the tee"},
    {"--trees", "palm|pine", "preview: the kind of trees drawn (default palm)"},
};

// The commands' own usage messages repeat these lines.
constexpr std::string_view kSynopsis[] = {
    "scramble PLAIN [-o OUT]",
    "unscramble FILE [-o OUT]",
    "check FILE...",
    "preview FILE -o OUT.png [--view overhead|tee] [--trees palm|pine]",
    "yards FILE",
};

constexpr ManualItem kDescription[] = {
    {"",
     "divotcraft-holes writes, reads back and checks the hole files of divotcraft's courses. A "
     "course source is plain text, one file a hole; the game reads it scrambled."},
};

// The par limits quoted under yards are those of kParLimits in hole_length.cpp.
constexpr ManualItem kCommands[] = {
    {"scramble", "Plain hole text to a hole file the game reads."},
    {"unscramble", "A hole file back to plain text."},
    {"check",
     "Load each file as the game does: ok with the counts of shapes, trees and corners, or the "
     "first fault with its line number; shapes that will draw badly (not convex, or wound the "
     "wrong way) are warned about."},
    {"preview",
     "Draw the hole with the game's own renderer: the overhead map with its markers, or the "
     "view a player first sees from the tee."},
    {"yards",
     "The straight distance from the tee to the pin in the game's yards, as the tee view shows "
     "it, and the par it suggests (up to 250 yards par 3, up to 470 par 4, longer par 5)."},
};

constexpr ManualItem kFormat[] = {
    {"",
     "Lines start with b x y (the tee), h x y (the pin), t x y (a tree), p x0 y0 x1 y1 kind, p x "
     "y and e x y (a shape: its first two corners and kind, more corners, the last corner), or ; "
     "(a comment, outside shapes). An input larger than 1 MiB, the most the game reads of a file, "
     "is refused."},
};

// Warnings from check leave the status at 0.
constexpr ManualItem kExitStatus[] = {
    {"0", "Done; every file checked is good."},
    {"1", "A file could not be read, written or loaded."},
    {"2", "A bad command or option."},
};

constexpr ManualItem kSeeAlso[] = {{"", "divotcraft(6)"}};

constexpr ManualSection kSections[] = {
    {"COMMANDS", kCommands},
    {"HOLE FILES", kFormat},
    {"EXIT STATUS", kExitStatus},
    {"SEE ALSO", kSeeAlso},
};

// The tables have static storage, so the manual and the reference to it stay valid for the whole
// run.
constexpr ProgramManual kManual{
    "divotcraft-holes", "write, read back and check divotcraft's hole files",
    kSynopsis,          kOptions,
    kDescription,       kSections,
};

}  // namespace

const ProgramManual& holes_manual() { return kManual; }
