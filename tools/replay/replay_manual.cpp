/*
 * Holds the text and option list of divotcraft-replay as constant tables, gathered into one record
 * that replay_manual hands out. The tool parses its command line and prints its help from that
 * record, and the manual page is made from it too, so the three share one source. The tables build
 * on each other: items go into sections, and sections into the record, so each must be defined
 * before it is used.
 */
#include "replay_manual.h"

namespace {

// The tool compares these names as strings, so a rename here needs the same change in its main.
// The default of 10000000 is only help text; without the option, the limit is the one
// ReplayOptions starts with.
constexpr OptionSpec kOptions[] = {
    kHelpOption,
    kVersionOption,
    {"--dir", "DIR", "run the game in DIR (default: the current directory)"},
    {"--max-frames", "N", "stop with status 3 past N retraces (default 10000000)"},
    {"--sound-log", "FILE", "write every speaker change to FILE"},
};

// Written by hand, not derived from kOptions, so a new option has to be added here as well.
constexpr std::string_view kSynopsis[] = {"[--dir DIR] [--max-frames N] [--sound-log FILE] SCRIPT"};

// Adjacent literals are joined with nothing between them, so each piece that continues ends in its
// own space.
constexpr ManualItem kDescription[] = {
    {"",
     "divotcraft-replay runs the whole game from start-up, exactly as divotcraft does, without a "
     "window, driven by a script of commands. Tests compare the screens, files and state it "
     "gives. SCRIPT is a file, or - for standard input; it is read a command at a time as the "
     "game needs it, and standard output is flushed after every line, so another program can "
     "drive the game through a pipe."},
    {"",
     "One command a line; blank lines and lines starting with # are skipped. The script is named "
     "from where the tool starts; shot and dump files are named from DIR."},
};

// Text for the page only: an entry added here does not make the command work. The two numbers
// under key are one value in two notations, 0xC9 being 12 * 16 + 9 = 201.
constexpr ManualItem kCommands[] = {
    {"wait N", "Let N retraces pass."},
    {"idle", "Run until the game waits for a key."},
    {"key K...",
     "Put the keys into the key queue: a character, a name (space, enter, esc, backspace, tab, "
     "up, down, left, right, home, end, pgup, pgdn) or a number (201, 0xC9)."},
    {"type TEXT", "Put one key for each character of the rest of the line."},
    {"shot FILE", "Write the screen as the player sees it to a PNG file."},
    {"dump FILE", "Write the 16,192 bytes of video memory."},
    {"state", "Print one line of name=value fields."},
    {"file NAME",
     "Before the first wait or idle: the lines up to end are base64 bytes written to the game's "
     "file NAME (SETUP.LK, SCORE.LK, COURSES.LK, SAVED.LK or ORDER.FRM)."},
    {"nofile NAME", "Before the first wait or idle: remove the game's file NAME."},
    {"edition limited|full",
     "At most once, before the first wait or idle: the edition the run plays (default limited)."},
};

// Status 2 also comes from the tool's main when the command line is wrong.
constexpr ManualItem kExitStatus[] = {
    {"0",
     "The game exited, or the script ran out (the run then ends as if the window were closed)."},
    {"2", "A script error; the message names its line."},
    {"3", "The frame limit was passed."},
};

constexpr ManualItem kDiagnostics[] = {
    {"",
     "At the end one line goes to standard error: \"replay: game exited at frame N\" or "
     "\"replay: script ended at frame N\". A hole file the game cannot load is named there too, "
     "since the game then plays on without it."},
};

// The doubled backslashes leave \n in the page, for the shell's printf to turn into newlines. The
// final - is the SCRIPT operand.
constexpr ManualItem kExample[] = {
    {"", "    printf 'idle\\nkey enter\\nidle\\nstate\\n' | divotcraft-replay --dir golf -"},
};

constexpr ManualItem kSeeAlso[] = {{"", "divotcraft(6), divotcraft-caddie(6)"}};

constexpr ManualSection kSections[] = {
    {"COMMANDS", kCommands}, {"EXIT STATUS", kExitStatus}, {"DIAGNOSTICS", kDiagnostics},
    {"EXAMPLE", kExample},   {"SEE ALSO", kSeeAlso},
};

// Filled by position, so the order must follow the fields of ProgramManual.
constexpr ProgramManual kManual{
    "divotcraft-replay", "run divotcraft without a window, driven by a script",
    kSynopsis,           kOptions,
    kDescription,        kSections,
};

}  // namespace

// The record has static storage, so callers may keep its address.
const ProgramManual& replay_manual() { return kManual; }
