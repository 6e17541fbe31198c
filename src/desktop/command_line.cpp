/*
 * Turns arguments and saved settings into a CommandLine through one table, kOptions, whose entries
 * pair an option's description with the function that applies its value and, for saved options,
 * the one that writes it back. Parsing starts from a base line, applies the given options in turn,
 * stops at the first error and checks combinations last. Settings use the same apply functions, so
 * both sources accept the same values, and the manual takes its option list from the same table.
 * An error is a one-line text; an empty one means success.
 */
#include "desktop/command_line.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <string_view>

namespace {

using Error = std::optional<std::string>;

constexpr std::string_view kYes = "yes";
constexpr std::string_view kNo = "no";

// A whole decimal number in [low, high], nothing else.
std::optional<int> whole_number(std::string_view text, int low, int high) {
  // from_chars takes no leading blank or plus sign and reports overflow through status. It stops
  // quietly at the first character that is not a digit, so the end test is what rejects "50%".
  int value = 0;
  const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (status != std::errc() || end != text.data() + text.size() || value < low || value > high)
    return std::nullopt;
  return value;
}

// A switch given bare is on; saved, or given with '=', it says yes or no.
Error set_switch(bool& flag, std::string_view value, std::string_view name) {
  // An empty value is what a bare --mute on the command line gives. apply_setting refuses an empty
  // value before it gets here, so a saved switch has to say yes or no.
  if (value.empty() || value == kYes) {
    flag = true;
  } else if (value == kNo) {
    flag = false;
  } else {
    return std::string(name) + " is yes or no";
  }
  return std::nullopt;
}

// Writes the two words that set_switch reads, so a saved switch can be loaded again.
std::string yes_no(bool flag) { return std::string(flag ? kYes : kNo); }

Error set_window(CommandLine& line, std::string_view value) {
  // Splits at the first x: "800x600" gives 800 and 600, while "800x600x2" leaves "600x2" as the
  // height and is refused.
  const size_t x = value.find('x');
  const auto width = whole_number(value.substr(0, x), kMinimumWindowWidth, kMaximumWindowSide);
  // The npos test is needed because npos + 1 wraps to 0: without it "640" would be read as both
  // width and height.
  const auto height =
      x == std::string_view::npos
          ? std::nullopt
          : whole_number(value.substr(x + 1), kMinimumWindowHeight, kMaximumWindowSide);
  if (!width || !height) {
    const std::string most = std::to_string(kMaximumWindowSide);
    return "--window needs WIDTHxHEIGHT, from " + std::to_string(kMinimumWindowWidth) + "x" +
           std::to_string(kMinimumWindowHeight) + " to " + most + "x" + most;
  }
  // Assigned only after both numbers have passed, so a bad value leaves the earlier size whole.
  line.backend.width = *width;
  line.backend.height = *height;
  return std::nullopt;
}

// The form has to stay one that set_window accepts, because it is read back as a setting.
std::string show_window(const CommandLine& line) {
  return std::to_string(line.backend.width) + "x" + std::to_string(line.backend.height);
}

Error set_scale(CommandLine& line, std::string_view value) {
  if (value == "smooth") {
    line.backend.scale = ScaleMode::Smooth;
  } else if (value == "sharp") {
    line.backend.scale = ScaleMode::Sharp;
  } else {
    return "--scale is smooth or sharp";
  }
  return std::nullopt;
}

// Any mode other than Sharp is written as smooth, so a new mode needs a branch here and in
// set_scale, or it would be lost on saving.
std::string show_scale(const CommandLine& line) {
  return line.backend.scale == ScaleMode::Sharp ? "sharp" : "smooth";
}

Error set_volume(CommandLine& line, std::string_view value) {
  // Both ends are allowed, so 0 is a valid volume. The message spells out the range and has to
  // change along with kFullVolume.
  const auto volume = whole_number(value, 0, kFullVolume);
  if (!volume) return "--volume is a number from 0 to 100";
  line.backend.volume = *volume;
  return std::nullopt;
}

Error set_speed(CommandLine& line, std::string_view value) {
  // Starts at 1, the value check_combination treats as no speed-up asked for. The message repeats
  // the upper limit as text, apart from kMaximumSpeed.
  const auto speed = whole_number(value, 1, kMaximumSpeed);
  if (!speed) return "--replay-speed is a number from 1 to 16";
  line.backend.speed = *speed;
  return std::nullopt;
}

Error set_edition_option(CommandLine& line, std::string_view value) {
  const auto edition = edition_named(value);
  if (!edition) return "--edition is limited or full";
  line.edition = *edition;
  return std::nullopt;
}

// A null saved function marks an option that holds for one run: saved_settings skips it and
// apply_setting calls its name unknown.
struct Option {
  OptionSpec spec;
  Error (*apply)(CommandLine&, std::string_view value);
  // Saved as the new default when given: how the value is written.
  std::string (*saved)(const CommandLine&) = nullptr;
};

// The order here is also the order of the saved settings and of the specs handed to the manual. In
// the short lambdas the comma operator makes the assignment first and then returns nullopt,
// meaning no error. An option that is to be remembered needs a third entry whose text its own
// apply function can read.
constexpr Option kOptions[] = {
    {kHelpOption,
     [](CommandLine& l, std::string_view) -> Error { return l.help = true, std::nullopt; }},
    {kVersionOption,
     [](CommandLine& l, std::string_view) -> Error { return l.version = true, std::nullopt; }},
    {{"--fullscreen", "", "start in fullscreen (Alt+Enter or F11 toggles)", true},
     [](CommandLine& l, std::string_view v) {
       return set_switch(l.backend.fullscreen, v, "--fullscreen");
     },
     [](const CommandLine& l) { return yes_no(l.backend.fullscreen); }},
    {{"--window", "WIDTHxHEIGHT", "the window's size, at least 320x240 (default 960x720)"},
     set_window,
     show_window},
    {{"--scale", "smooth|sharp", "4:3 with smoothed pixel edges, or whole-number pixels"},
     set_scale,
     show_scale},
    {{"--mute", "", "no sound", true},
     [](CommandLine& l, std::string_view v) { return set_switch(l.backend.mute, v, "--mute"); },
     [](const CommandLine& l) { return yes_no(l.backend.mute); }},
    {{"--volume", "0-100", "the speaker's level in percent (default 100)"},
     set_volume,
     [](const CommandLine& l) { return std::to_string(l.backend.volume); }},
    {{"--edition", "limited|full", "the edition to play (a recording names its own)"},
     set_edition_option,
     [](const CommandLine& l) { return std::string(edition_name(l.edition)); }},
    {{"--dir", "DIR", "play in DIR (default: . or ~/.local/share/divotcraft)"},
     [](CommandLine& l, std::string_view v) -> Error { return l.dir = v, std::nullopt; }},
    {{"--record", "FILE", "play as usual and write the round as a replay script"},
     [](CommandLine& l, std::string_view v) -> Error { return l.record = v, std::nullopt; }},
    {{"--replay", "FILE", "watch a replay script (your own files are left alone)"},
     [](CommandLine& l, std::string_view v) -> Error { return l.replay = v, std::nullopt; }},
    {{"--replay-speed", "1-16", "watch that many times as fast (silent above 1)"}, set_speed},
    {{"--demo", "", "watch the demo round of POMPANO"},
     [](CommandLine& l, std::string_view) -> Error { return l.demo = true, std::nullopt; }},
    {{"--pacing-log", "FILE", "log each retrace's deadline and arrival to FILE"},
     [](CommandLine& l, std::string_view v) -> Error {
       return l.backend.pacing_log = v, std::nullopt;
     }},
};

// Built at compile time by copying the spec out of each option, so the parser and the manual
// cannot list different options from those that can be applied.
constexpr auto kOptionSpecs = [] {
  std::array<OptionSpec, std::size(kOptions)> specs{};
  for (size_t i = 0; i < specs.size(); ++i) specs[i] = kOptions[i].spec;
  return specs;
}();

// Compares whole names, the leading dashes included. The array's iterators are plain pointers, so
// the match can be returned as it is; null means no such option.
const Option* find_option(std::string_view name) {
  const auto found = std::find_if(std::begin(kOptions), std::end(kOptions),
                                  [&](const Option& option) { return option.spec.name == name; });
  return found == std::end(kOptions) ? nullptr : found;
}

// Looks at the finished line rather than at single options, so the order in which they were given
// does not matter. --replay-speed 1 passes without a replay, because it equals the value tested
// for.
Error check_combination(const CommandLine& line) {
  const bool watching = !line.replay.empty() || line.demo;
  if (!line.replay.empty() && line.demo) return "--replay and --demo cannot be combined";
  if (watching && !line.record.empty()) return "--record cannot be combined with watching";
  if (line.backend.speed != 1 && !watching) return "--replay-speed needs --replay or --demo";
  return std::nullopt;
}

// Shows options alone, since parse_command_line refuses any other argument.
constexpr std::string_view kSynopsis[] = {"[OPTION]..."};

// Written by hand, unlike the option list: the saved options named in the last paragraph must
// match the entries in kOptions that have a saved function.
constexpr ManualItem kDescription[] = {
    {"",
     "divotcraft is a golf game for the IBM PC with a CGA display, run on an emulated PC: a "
     "four-colour 320 x 200 screen, the PC keyboard, a 60 Hz retrace clock and the PC speaker. "
     "Eighteen holes of POMPANO are played from the keyboard or a game controller; rounds can be "
     "recorded, shared and watched."},
    {"",
     "Space swings (the first press starts the meter, the second sets the power, the third the "
     "accuracy); Left and Right aim; Up and Down choose the club; o shows the overhead map, ? the "
     "help, and Esc abandons the game. Alt+Enter or F11 toggles fullscreen and F12 saves a "
     "screenshot."},
    {"",
     "Options take their value after a blank or an '=' (--volume=50). An option that is saved "
     "(--fullscreen, --window, --scale, --mute, --volume, --edition) is used for the run and kept "
     "as the new default, except that a watched round plays in the edition it was recorded in; the "
     "window's size and fullscreen are kept as they were when it closed. A bad "
     "option prints one line saying why, then the usage, and exits with status 2."},
};

// The keys named here are the long options without their dashes, as saved_settings writes them,
// and the sample values are ones the apply functions accept.
constexpr ManualItem kFiles[] = {
    {"$XDG_CONFIG_HOME/divotcraft/divotcraft.conf",
     "The saved settings (by default ~/.config/divotcraft/divotcraft.conf): key = value lines "
     "named after the long options, such as scale = sharp, volume = 40, mute = yes, fullscreen = "
     "no, window = 960x720, edition = full; a line starting with # is a comment. A damaged or "
     "unknown line is "
     "reported and ignored."},
    {"$XDG_DATA_HOME/divotcraft",
     "The play directory (by default ~/.local/share/divotcraft, or $DIVOTCRAFT_HOME): the course "
     "files, copied in from the installed ones, and the player's SETUP.LK, SCORE.LK and "
     "ORDER.FRM. Without --dir the game plays in the current directory when it holds POMPANO/."},
    {"$XDG_PICTURES_DIR/divotcraft",
     "Where F12 saves screenshots, divotcraft-0001.png and on (by default "
     "~/Pictures/divotcraft)."},
};

constexpr ManualItem kEnvironment[] = {
    {"DIVOTCRAFT_HOME", "The play directory, when --dir is not given."},
    {"XDG_CONFIG_HOME, XDG_DATA_HOME",
     "Where the settings and the play directory are kept (by default ~/.config and "
     "~/.local/share)."},
};

// Status 2 for a bad option is also stated in the description above, so a change has to be made in
// both places.
constexpr ManualItem kExitStatus[] = {
    {"0", "The game ended, or its window was closed."},
    {"1", "The game could not start: no display, or a file or directory it needs is unusable."},
    {"2", "A bad option, or a replay script with an error (its line is named)."},
};

constexpr ManualItem kSeeAlso[] = {
    {"", "divotcraft-replay(6), divotcraft-holes(6), divotcraft-caddie(6)"},
};

constexpr ManualSection kSections[] = {
    {"FILES", kFiles},
    {"ENVIRONMENT", kEnvironment},
    {"EXIT STATUS", kExitStatus},
    {"SEE ALSO", kSeeAlso},
};

// Takes kOptionSpecs, so a new entry in kOptions reaches the manual without a change here.
constexpr ProgramManual kManual{
    "divotcraft", "golf on an emulated CGA PC", kSynopsis, kOptionSpecs, kDescription, kSections,
};

}  // namespace

// Options that are not given keep their values from base. On an error the returned line may
// already hold the options applied before it, so a caller must look at error before using the
// line.
ParsedCommandLine parse_command_line(const std::vector<std::string>& args,
                                     const CommandLine& base) {
  ParsedCommandLine parsed{base, ""};
  const ParsedOptions options = parse_options(kOptionSpecs, args);
  if (!options.error.empty()) {
    parsed.error = options.error;
    return parsed;
  }
  if (!options.operands.empty()) {
    parsed.error = "unexpected argument '" + options.operands.front() + "'";
    return parsed;
  }
  for (const GivenOption& given : options.options) {
    // The result of find_option is used without a null test, which relies on parse_options
    // returning only names from the specs it was given. If an option is given twice, the one
    // applied later overwrites the earlier.
    if (const Error error = find_option(given.name)->apply(parsed.line, given.value)) {
      parsed.error = *error;
      return parsed;
    }
  }
  // Has to wait until every option is applied: --replay-speed 4 may come before the --replay that
  // it needs.
  if (const Error error = check_combination(parsed.line)) parsed.error = *error;
  return parsed;
}

const ProgramManual& game_manual() { return kManual; }

// Takes the key without dashes, so "volume" finds --volume, while "replay" is refused because that
// option has no saved function. The result is empty on success. Combinations are not checked here,
// and none of those in check_combination involves an option that can be saved.
std::string apply_setting(CommandLine& line, std::string_view key, std::string_view value) {
  const Option* option = find_option("--" + std::string(key));
  if (!option || !option->saved) return "unknown setting '" + std::string(key) + "'";
  // Has to come before apply, where an empty value would turn a switch on.
  if (value.empty()) return std::string(key) + " has no value";
  const Error error = option->apply(line, value);
  return error ? *error : "";
}

// Writes out every option that can be saved, including those still at their defaults.
std::vector<std::pair<std::string, std::string>> saved_settings(const CommandLine& line) {
  std::vector<std::pair<std::string, std::string>> settings;
  for (const Option& option : kOptions) {
    // Dropping the first two characters removes the dashes that apply_setting puts back: --scale
    // is saved as scale.
    if (option.saved) settings.emplace_back(option.spec.name.substr(2), option.saved(line));
  }
  return settings;
}
