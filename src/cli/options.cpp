/*
 * Parses arguments against a table of OptionSpec rows and formats those rows' labels.
 * parse_options goes through the arguments once, looks each option up with find_option and stops
 * at the first error. kShortForms serves both parsing and labels, so a pair added there is
 * accepted and shown alike.
 */
#include "cli/options.h"

#include <algorithm>

namespace {

// The short forms every program answers to.
constexpr std::pair<std::string_view, std::string_view> kShortForms[] = {
    {"-h", "--help"},
    {"-V", "--version"},
};

// The short form is swapped for its long name before the search, so -h is found only if the table
// has a --help row. The result points into the table; null means unknown.
const OptionSpec* find_option(std::span<const OptionSpec> table, std::string_view name) {
  for (const auto& [short_form, long_form] : kShortForms) {
    if (name == short_form) name = long_form;
  }
  const auto found = std::find_if(table.begin(), table.end(),
                                  [&](const OptionSpec& option) { return option.name == name; });
  return found == table.end() ? nullptr : &*found;
}

}  // namespace

// On an error the options and operands gathered so far stay in the result, so callers should look
// at error first.
ParsedOptions parse_options(std::span<const OptionSpec> table,
                            const std::vector<std::string>& args) {
  ParsedOptions parsed;
  bool options_ended = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (options_ended || arg == "-" || !arg.starts_with("-")) {
      parsed.operands.emplace_back(arg);
      continue;
    }
    if (arg == "--") {
      options_ended = true;
      continue;
    }
    // Only long options split at '='; "-o=x" is looked up whole. With npos, substr below yields
    // the entire argument.
    const size_t equals = arg.starts_with("--") ? arg.find('=') : std::string_view::npos;
    const std::string_view name = arg.substr(0, equals);
    const OptionSpec* option = find_option(table, name);
    if (!option) {
      parsed.error = "unknown option '" + std::string(name) + "'";
      return parsed;
    }
    // The name views the table rather than args, so the table must outlive the result.
    GivenOption given{option->name, ""};
    if (equals != std::string_view::npos) {
      given.value = arg.substr(equals + 1);
      if (option->value.empty() && !option->yes_no) {
        parsed.error = std::string(name) + " takes no value";
        return parsed;
      }
      if (option->yes_no && given.value != "yes" && given.value != "no") {
        parsed.error = std::string(name) + " takes yes or no";
        return parsed;
      }
    } else if (!option->value.empty()) {
      if (i + 1 == args.size()) {
        parsed.error = std::string(option->name) + " needs " + std::string(option->value);
        return parsed;
      }
      // The next argument is taken whatever it looks like: after an option that needs a value,
      // "--help" is that value. Advancing i keeps it from being parsed again.
      given.value = args[++i];
    }
    // Catches both "--dir=" and an empty argument after "--dir", for any option that needs a
    // value.
    if (!option->value.empty() && given.value.empty()) {
      parsed.error = std::string(option->name) + " needs " + std::string(option->value);
      return parsed;
    }
    parsed.options.push_back(std::move(given));
  }
  return parsed;
}

// Builds "-h, --help" for a row with a short form, and "--dir DIR" for one whose value is called
// DIR.
std::string option_label(const OptionSpec& option) {
  std::string label(option.name);
  for (const auto& [short_form, long_form] : kShortForms) {
    if (option.name == long_form) label = std::string(short_form) + ", " + label;
  }
  if (option.yes_no) label += "[=yes|no]";
  if (!option.value.empty()) label.append(" ").append(option.value);
  return label;
}

std::string_view program_version() { return DIVOTCRAFT_VERSION; }
