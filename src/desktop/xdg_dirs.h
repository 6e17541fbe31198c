// The per-user directories of the XDG base directory and user directory
// conventions. Each is empty when the environment gives no absolute path.
#pragma once

#include <filesystem>

// $XDG_CONFIG_HOME/divotcraft, or ~/.config/divotcraft.
std::filesystem::path user_config_dir();
// $XDG_DATA_HOME/divotcraft, or ~/.local/share/divotcraft.
std::filesystem::path user_data_dir();
// The pictures directory of user-dirs.dirs (what `xdg-user-dir PICTURES`
// says), else ~/Pictures; with divotcraft/ below it.
std::filesystem::path user_pictures_dir();
