#include "desktop/scratch_copy.h"

#include <stdlib.h>

#include <algorithm>
#include <cctype>

#include "state/game_files.h"

namespace fs = std::filesystem;

namespace {

constexpr size_t kMaxCourseWord = 8;

// Course directories are named by their course word.
bool course_word(const std::string& name) {
  return !name.empty() && name.size() <= kMaxCourseWord &&
         std::all_of(name.begin(), name.end(), [](char c) {
           return std::isupper(static_cast<unsigned char>(c)) ||
                  std::isdigit(static_cast<unsigned char>(c));
         });
}

void copy_into(const fs::path& play_dir, const fs::path& copy) {
  for (const GameFile& game_file : kGameFiles) {
    const fs::path file = play_dir / game_file.name;
    if (fs::is_regular_file(file)) fs::copy_file(file, copy / game_file.name);
  }
  for (const fs::directory_entry& entry : fs::directory_iterator(play_dir)) {
    if (!entry.is_directory() || !course_word(entry.path().filename().string())) continue;
    const fs::path course = copy / entry.path().filename();
    fs::create_directory(course);
    for (const fs::directory_entry& file : fs::directory_iterator(entry.path())) {
      if (file.is_regular_file()) fs::copy_file(file.path(), course / file.path().filename());
    }
  }
}

}  // namespace

ScratchCopy::ScratchCopy(const fs::path& play_dir) {
  std::error_code error;
  std::string pattern = (fs::temp_directory_path(error) / "divotcraft-watch-XXXXXX").string();
  if (error || !::mkdtemp(pattern.data())) {
    error_ = "cannot make a scratch directory to watch in";
    return;
  }
  path_ = pattern;
  try {
    copy_into(play_dir, path_);
  } catch (const fs::filesystem_error& failure) {
    error_ = failure.what();
    fs::remove_all(path_, error);
    path_.clear();
  }
}

ScratchCopy::~ScratchCopy() {
  std::error_code error;
  if (!path_.empty()) fs::remove_all(path_, error);
}
