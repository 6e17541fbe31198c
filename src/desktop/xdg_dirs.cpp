/*
 * Finds the per-user directories from environment variables, with fallbacks under HOME, and adds
 * the program's own folder. An empty path means no answer, and it is tested for before anything is
 * appended, since the result would otherwise be relative to the current directory. The pictures
 * folder has one more source, user-dirs.dirs in the config directory.
 */
#include "desktop/xdg_dirs.h"

#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/files.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kProgramDir = "divotcraft";
constexpr std::string_view kPicturesKey = "XDG_PICTURES_DIR=";
constexpr std::string_view kHomeMark = "$HOME";
constexpr size_t kMaxUserDirsBytes = 64 * 1024;

fs::path home() {
  const char* home = std::getenv("HOME");
  return home && fs::path(home).is_absolute() ? fs::path(home) : fs::path();
}

// $variable when it is absolute, else the fallback under the home directory.
fs::path base_dir(const char* variable, const char* fallback) {
  const char* value = std::getenv(variable);
  if (value && fs::path(value).is_absolute()) return value;
  const fs::path base = home();
  return base.empty() ? base : base / fallback;
}

// user-dirs.dirs holds shell lines such as XDG_PICTURES_DIR="$HOME/Pictures":
// read, never run, taking only a quoted absolute path or one under $HOME.
fs::path pictures_from_user_dirs(const fs::path& config, const fs::path& home_dir) {
  const auto text = read_host_file((config / "user-dirs.dirs").string(), kMaxUserDirsBytes);
  if (!text) return {};
  fs::path found;
  size_t start = 0;
  // The loop runs to the end, so the last usable line wins, as it would in a shell; a malformed
  // one leaves the earlier answer standing.
  while (start < text->size()) {
    const size_t end = std::min(text->find('\n', start), text->size());
    std::string_view line = std::string_view(*text).substr(start, end - start);
    start = end + 1;
    if (!line.starts_with(kPicturesKey)) continue;
    line.remove_prefix(kPicturesKey.size());
    // The size is tested first, so that a lone quote mark cannot serve as both ends.
    if (line.size() < 2 || line.front() != '"' || line.back() != '"') continue;
    line = line.substr(1, line.size() - 2);
    if (line.starts_with(kHomeMark)) {
      line.remove_prefix(kHomeMark.size());
      // Only a slash or the end may follow the mark: $HOME/Pics is taken, $HOMEWORK is not.
      if (home_dir.empty() || !(line.empty() || line.front() == '/')) continue;
      // Joined as strings, because the path operator / would drop home_dir before an absolute
      // /Pics.
      found = home_dir.string() + std::string(line);
    } else if (fs::path(line).is_absolute()) {
      found = line;
    }
  }
  return found;
}

}  // namespace

fs::path user_config_dir() {
  const fs::path base = base_dir("XDG_CONFIG_HOME", ".config");
  return base.empty() ? base : base / kProgramDir;
}

fs::path user_data_dir() {
  const fs::path base = base_dir("XDG_DATA_HOME", ".local/share");
  return base.empty() ? base : base / kProgramDir;
}

fs::path user_pictures_dir() {
  const fs::path home_dir = home();
  // The base directory and not user_config_dir(), as user-dirs.dirs lies beside the program's
  // folder, not in it.
  const fs::path config = base_dir("XDG_CONFIG_HOME", ".config");
  fs::path pictures = config.empty() ? fs::path() : pictures_from_user_dirs(config, home_dir);
  // xdg-user-dir answers the home directory itself when no folder is set.
  if (pictures.empty() || pictures == home_dir)
    pictures = home_dir.empty() ? home_dir : home_dir / "Pictures";
  return pictures.empty() ? pictures : pictures / kProgramDir;
}
