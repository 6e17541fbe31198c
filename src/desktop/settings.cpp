/*
 * Turns the settings text into a CommandLine, and rewrites that text with new values while leaving
 * the rest alone. Reading and updating share one line walker and one parser, so they agree on
 * which lines are settings. An update needs the old text as its base, since comments and unknown
 * keys are carried over from it; write_settings then puts the result on disk.
 */
#include "desktop/settings.h"

#include <algorithm>
#include <optional>
#include <system_error>

#include "desktop/xdg_dirs.h"
#include "platform/files.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kFileName = "divotcraft.conf";
constexpr std::string_view kHeader =
    "# divotcraft's settings: the options of its command line, kept as they were last given.\n"
    "# Each line is key = value, named after a long option (see divotcraft --help).\n";
// The carriage return is a blank so that lines ending in CRLF read the same.
constexpr std::string_view kBlanks = " \t\r";

std::string_view trimmed(std::string_view text) {
  const size_t start = text.find_first_not_of(kBlanks);
  if (start == std::string_view::npos) return {};
  return text.substr(start, text.find_last_not_of(kBlanks) + 1 - start);
}

struct SettingLine {
  std::string_view key;
  std::string_view value;
};

// A setting's key and value; nothing for a blank line or a comment.
std::optional<SettingLine> setting_of(std::string_view line, std::string& problem) {
  const std::string_view text = trimmed(line);
  // problem stays empty here, which is how read_settings tells a line to skip from one to report.
  if (text.empty() || text.front() == '#') return std::nullopt;
  // The first = splits the line, so a value may hold others: a = b=c gives the key a and the value
  // b=c.
  const size_t equals = text.find('=');
  if (equals == std::string_view::npos) {
    problem = "not key = value";
    return std::nullopt;
  }
  return SettingLine{trimmed(text.substr(0, equals)), trimmed(text.substr(equals + 1))};
}

template <typename Visit>
void for_each_line(std::string_view text, Visit visit) {
  size_t start = 0;
  for (int number = 1; start < text.size(); ++number) {
    // With no newline left, find gives npos and min makes that the end of the text. A final
    // newline adds no empty line after it.
    const size_t end = std::min(text.find('\n', start), text.size());
    visit(number, text.substr(start, end - start));
    start = end + 1;
  }
}

std::string setting_line(const std::string& key, const std::string& value) {
  return key + " = " + value;
}

}  // namespace

fs::path settings_path() {
  const fs::path dir = user_config_dir();
  // An empty directory is passed on as it is; joined to the name, it would give a file in the
  // current directory.
  return dir.empty() ? dir : dir / kFileName;
}

LoadedSettings read_settings(std::string_view text) {
  LoadedSettings loaded;
  loaded.text = text;
  for_each_line(text, [&](int number, std::string_view line) {
    std::string problem;
    const auto setting = setting_of(line, problem);
    if (setting) problem = apply_setting(loaded.line, setting->key, setting->value);
    if (!problem.empty())
      loaded.problems.push_back("line " + std::to_string(number) + ": " + problem);
  });
  return loaded;
}

std::string updated_settings(std::string_view text, const CommandLine& line) {
  const auto values = saved_settings(line);
  std::vector<bool> written(values.size(), false);
  std::string out = text.empty() ? std::string(kHeader) : "";
  for_each_line(text, [&](int, std::string_view old_line) {
    std::string problem;
    const auto setting = setting_of(old_line, problem);
    const auto found =
        !setting ? values.end() : std::find_if(values.begin(), values.end(), [&](const auto& v) {
          return v.first == setting->key;
        });
    if (found == values.end()) {
      out.append(old_line).append("\n");
    } else {
      const size_t index = static_cast<size_t>(found - values.begin());
      out.append(setting_line(found->first, found->second)).append("\n");
      // A key that stands twice is rewritten in both places; the mark only keeps it from being
      // added again at the end.
      written[index] = true;
    }
  });
  for (size_t i = 0; i < values.size(); ++i) {
    if (!written[i]) out.append(setting_line(values[i].first, values[i].second)).append("\n");
  }
  return out;
}

bool write_settings(const fs::path& path, const std::string& text) {
  std::error_code error;
  fs::create_directories(path.parent_path(), error);
  return !error && write_host_file(path.string(), text);
}
