// The layers of src/ and the check that every include keeps to them.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

// One include from a folder of src/ into another ("." is src/ itself).
struct FolderInclude {
  std::string from, to;
  std::string file;     // the including file, relative to src/
  std::string include;  // as written between the quotes
};

// The includes of src/ that cross from one folder into another.
std::vector<FolderInclude> folder_includes(const std::filesystem::path& src);

// What breaks the layers, one line each: a folder with no layer, an include
// of a higher layer, and every cycle of folders of one layer that reach each
// other.
std::vector<std::string> layer_faults(const std::vector<FolderInclude>& includes);
