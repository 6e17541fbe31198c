#include "layers.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string_view>

namespace fs = std::filesystem;

namespace {

struct Layer {
  std::string_view folder;  // this folder and every folder below it
  int rank;                 // a folder includes only folders of its rank or lower
};

// Bottom to top. Folders of one rank may include each other, but never round
// in a cycle.
constexpr Layer kLayers[] = {
    {"platform", 0},   // the emulated PC
    {"platform/", 1},  // its backends and their helpers
    {"state", 2},     {"sound", 3},   {"course", 3}, {"render", 3}, {"physics", 3},
    {"title", 3},     {"menus", 3},   {"scores", 3}, {"shot", 3},   {"game", 4},
    {"replay", 5},    {"replay/", 5},  // the script driver, and its run on the headless backend
    {"desktop", 6},                    // the desktop program around the game, under main.cpp
    {"cli", 6},                        // every program's option table, help and manual page
    {".", 6},
};

std::optional<int> rank_of(const std::string& folder) {
  std::optional<int> rank;
  size_t matched = 0;
  for (const Layer& layer : kLayers) {
    const std::string_view name = layer.folder;
    const bool below =
        name.ends_with('/') && folder.starts_with(name) && folder.size() > name.size();
    if ((folder == name || below) && name.size() >= matched) {
      rank = layer.rank;
      matched = name.size();
    }
  }
  return rank;
}

std::string folder_of(const fs::path& relative) {
  const std::string parent = relative.parent_path().generic_string();
  return parent.empty() ? "." : parent;
}

// A header and its source are one module: the path without its extension.
std::string module_of(const std::string& file) {
  return fs::path(file).replace_extension().generic_string();
}

using Graph = std::map<std::string, std::set<std::string>>;

// Cycles through a graph, each found once from its smallest node.
void find_cycles(const Graph& edges, const std::string& kind, std::vector<std::string>& faults) {
  for (const auto& entry : edges) {
    const std::string& start = entry.first;
    std::vector<std::string> path{start};
    std::set<std::string> on_path{start};
    const auto walk = [&](const auto& self, const std::string& at) -> void {
      const auto next = edges.find(at);
      if (next == edges.end()) return;
      for (const std::string& to : next->second) {
        if (to == start) {
          std::string line = kind + ":";
          for (const std::string& node : path) line += " " + node + " ->";
          faults.push_back(line + " " + start);
        } else if (to > start && !on_path.contains(to)) {
          path.push_back(to);
          on_path.insert(to);
          self(self, to);
          on_path.erase(to);
          path.pop_back();
        }
      }
    };
    walk(walk, start);
  }
}

}  // namespace

std::vector<SourceInclude> source_includes(const fs::path& src) {
  static const std::regex kInclude(R"(^\s*#\s*include\s*"([^"]+)\")");
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    const std::string ext = entry.path().extension().string();
    if (entry.is_regular_file() && (ext == ".cpp" || ext == ".h")) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  std::vector<SourceInclude> includes;
  for (const fs::path& file : files) {
    const std::string relative = fs::relative(file, src).generic_string();
    std::ifstream in(file);
    std::string line;
    std::smatch match;
    while (std::getline(in, line)) {
      if (!std::regex_search(line, match, kInclude)) continue;
      // Includes are written from src/; one of a system header is not in it.
      if (fs::exists(src / match[1].str())) includes.push_back({relative, match[1]});
    }
  }
  return includes;
}

std::vector<std::string> layer_faults(const std::vector<SourceInclude>& includes) {
  std::vector<std::string> faults;
  std::set<std::string> unplaced;
  Graph folders, modules;
  for (const SourceInclude& include : includes) {
    const std::string from_folder = folder_of(include.file);
    const std::string to_folder = folder_of(include.include);
    if (from_folder == to_folder) {
      const std::string from = module_of(include.file), to = module_of(include.include);
      if (from != to) modules[from].insert(to);
      continue;
    }
    const auto from = rank_of(from_folder);
    const auto to = rank_of(to_folder);
    for (const auto& [folder, rank] : {std::pair{from_folder, from}, std::pair{to_folder, to}}) {
      if (!rank && unplaced.insert(folder).second)
        faults.push_back("folder " + folder + " has no layer");
    }
    if (from && to && *to > *from) {
      faults.push_back(include.file + ": includes \"" + include.include + "\" of a higher layer");
    }
    // A cycle through layers has an include of a higher one, named above.
    if (from && to && *to == *from) folders[from_folder].insert(to_folder);
  }
  find_cycles(folders, "cycle", faults);
  find_cycles(modules, "loop", faults);
  return faults;
}
