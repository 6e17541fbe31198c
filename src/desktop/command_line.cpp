#include "desktop/command_line.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>

namespace {

using Error = std::optional<std::string>;

// A whole decimal number in [low, high], nothing else.
std::optional<int> whole_number(std::string_view text, int low, int high) {
  int value = 0;
  const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (status != std::errc() || end != text.data() + text.size() || value < low || value > high)
    return std::nullopt;
  return value;
}

Error set_window(CommandLine& line, std::string_view value) {
  const size_t x = value.find('x');
  const auto width = whole_number(value.substr(0, x), kMinimumWindowWidth, kMaximumWindowSide);
  const auto height =
      x == std::string_view::npos
          ? std::nullopt
          : whole_number(value.substr(x + 1), kMinimumWindowHeight, kMaximumWindowSide);
  if (!width || !height) {
    return "--window needs WIDTHxHEIGHT, at least " + std::to_string(kMinimumWindowWidth) + "x" +
           std::to_string(kMinimumWindowHeight);
  }
  line.backend.width = *width;
  line.backend.height = *height;
  return std::nullopt;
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

Error set_volume(CommandLine& line, std::string_view value) {
  const auto volume = whole_number(value, 0, kFullVolume);
  if (!volume) return "--volume is a number from 0 to 100";
  line.backend.volume = *volume;
  return std::nullopt;
}

Error set_speed(CommandLine& line, std::string_view value) {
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

struct Option {
  std::string_view name;
  std::string_view value;  // what the value is called; empty for a switch
  std::string_view help;
  Error (*apply)(CommandLine&, std::string_view value);
};

constexpr Option kOptions[] = {
    {"--help", "", "show this help and exit",
     [](CommandLine& l, std::string_view) -> Error { return l.help = true, std::nullopt; }},
    {"--version", "", "show the version and exit",
     [](CommandLine& l, std::string_view) -> Error { return l.version = true, std::nullopt; }},
    {"--fullscreen", "", "start in fullscreen (Alt+Enter or F11 toggles)",
     [](CommandLine& l, std::string_view) -> Error {
       return l.backend.fullscreen = true, std::nullopt;
     }},
    {"--window", "WIDTHxHEIGHT", "the window's size (default 960x720)", set_window},
    {"--scale", "smooth|sharp", "4:3 with smoothed edges, or whole-number pixels", set_scale},
    {"--mute", "", "no sound",
     [](CommandLine& l, std::string_view) -> Error { return l.backend.mute = true, std::nullopt; }},
    {"--volume", "0-100", "sound volume in percent (default 100)", set_volume},
    {"--edition", "limited|full", "the edition to play (a recording names its own)",
     set_edition_option},
    {"--dir", "DIR", "play in DIR (default: . or ~/.local/share/divotcraft)",
     [](CommandLine& l, std::string_view v) -> Error { return l.dir = v, std::nullopt; }},
    {"--record", "FILE", "record the round as a replay script",
     [](CommandLine& l, std::string_view v) -> Error { return l.record = v, std::nullopt; }},
    {"--replay", "FILE", "watch a replay script (your own files are left alone)",
     [](CommandLine& l, std::string_view v) -> Error { return l.replay = v, std::nullopt; }},
    {"--replay-speed", "1-16", "watch that many times as fast (silent above 1)", set_speed},
    {"--demo", "", "watch the demo round of POMPANO",
     [](CommandLine& l, std::string_view) -> Error { return l.demo = true, std::nullopt; }},
    {"--pacing-log", "FILE", "log each retrace's deadline and arrival to FILE",
     [](CommandLine& l, std::string_view v) -> Error {
       return l.backend.pacing_log = v, std::nullopt;
     }},
};

const Option* find_option(std::string_view name) {
  for (const Option& option : kOptions) {
    if (option.name == name) return &option;
  }
  return nullptr;
}

Error check_combination(const CommandLine& line) {
  const bool watching = !line.replay.empty() || line.demo;
  if (!line.replay.empty() && line.demo) return "--replay and --demo cannot be combined";
  if (watching && !line.record.empty()) return "--record cannot be combined with watching";
  if (line.backend.speed != 1 && !watching) return "--replay-speed needs --replay or --demo";
  return std::nullopt;
}

}  // namespace

ParsedCommandLine parse_command_line(const std::vector<std::string>& args) {
  ParsedCommandLine parsed;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    const size_t equals = arg.find('=');
    const std::string_view name = arg.substr(0, equals);
    const Option* option = name.starts_with("--") ? find_option(name) : nullptr;
    if (!option) {
      parsed.error = name.starts_with("-") ? "unknown option '" + std::string(name) + "'"
                                           : "unexpected argument '" + std::string(arg) + "'";
      return parsed;
    }
    std::string_view value;
    if (equals != std::string_view::npos) {
      if (option->value.empty()) {
        parsed.error = std::string(name) + " takes no value";
        return parsed;
      }
      value = arg.substr(equals + 1);
    } else if (!option->value.empty()) {
      if (i + 1 == args.size()) {
        parsed.error = std::string(name) + " needs " + std::string(option->value);
        return parsed;
      }
      value = args[++i];
    }
    if (!option->value.empty() && value.empty()) {
      parsed.error = std::string(name) + " needs " + std::string(option->value);
      return parsed;
    }
    if (const Error error = option->apply(parsed.line, value)) {
      parsed.error = *error;
      return parsed;
    }
  }
  if (const Error error = check_combination(parsed.line)) parsed.error = *error;
  return parsed;
}

std::string usage_text(const std::string& program) {
  std::string text = "usage: " + program + " [OPTION]...\n";
  constexpr size_t kColumn = 25;
  for (const Option& option : kOptions) {
    const size_t line_start = text.size();
    text.append("  ").append(option.name);
    if (!option.value.empty()) text.append(" ").append(option.value);
    const size_t width = text.size() - line_start;
    text.append(width < kColumn ? kColumn - width : 1, ' ');
    text.append(option.help).append("\n");
  }
  return text;
}
