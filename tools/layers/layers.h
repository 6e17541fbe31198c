// The layers of src/ and the check that every include keeps to them.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

// One include of a file of src/ that names another file of src/.
struct SourceInclude {
  std::string file;     // the including file, relative to src/
  std::string include;  // as written between the quotes, relative to src/
};

std::vector<SourceInclude> source_includes(const std::filesystem::path& src);

// What breaks the layers, one line each: a folder with no layer, an include
// of a higher layer, every cycle of folders of one layer that reach each
// other, and every loop of modules (a header and its source) inside one
// folder that include each other.
std::vector<std::string> layer_faults(const std::vector<SourceInclude>& includes);
