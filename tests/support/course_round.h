// The courses of the full edition that ship a recorded caddie round: their
// folders, the recording, the files and state it ends with, and the caddie's
// strokes that the course's README gives.
#pragma once

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

inline const std::filesystem::path kSourceDir = DIVOTCRAFT_SOURCE_DIR;
inline const std::filesystem::path kBuiltCourses =
    std::filesystem::path(DIVOTCRAFT_HOLES).parent_path() / "courses";

// The courses by folder name: courses/<name>/round.txt is the recording and
// tests/replay/rounds/<name>/ what it ends with.
inline const char* const kRecordedCourses[] = {"malibu", "maui"};

inline std::string course_word(const std::string& folder) {
  std::string word = folder;
  for (char& c : word) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return word;
}

inline std::string read_text(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The strokes per hole of the README's caddie column for a level (8 or 0):
// the table rows "| hole | par | yards | idea | level 8 | level 0 |".
inline std::vector<int> readme_strokes(const std::string& folder, int level) {
  std::istringstream lines(read_text(kSourceDir / "courses" / folder / "README.md"));
  std::vector<int> strokes;
  for (std::string line; std::getline(lines, line);) {
    int hole = 0;
    if (std::sscanf(line.c_str(), "| %d |", &hole) != 1 || hole != int(strokes.size()) + 1)
      continue;
    const size_t end = line.rfind('|');
    const size_t zero = line.rfind('|', end - 1);
    const size_t eight = line.rfind('|', zero - 1);
    strokes.push_back(level == 8 ? std::stoi(line.substr(eight + 1, zero - eight - 1))
                                 : std::stoi(line.substr(zero + 1, end - zero - 1)));
  }
  return strokes;
}

// The strokes per hole a caddie script notes ("# hole N: S strokes").
inline std::vector<int> noted_strokes(const std::string& script) {
  std::istringstream lines(script);
  std::vector<int> strokes;
  for (std::string line; std::getline(lines, line);) {
    int hole = 0, n = 0;
    if (std::sscanf(line.c_str(), "# hole %d: %d strokes", &hole, &n) == 2) strokes.push_back(n);
  }
  return strokes;
}
