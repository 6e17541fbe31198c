/*
 * Judges whether bytes would serve the game under a given file name, answering with an empty
 * string or with the name and what is wrong. The size is tested first, then the hole name pattern,
 * then the table of the game's own files, and the check for the kind found is run on the bytes.
 * These checks return only the words that follow the name; play_file_problem puts the name in
 * front.
 */
#include "game/file_check.h"

#include <cctype>

#include "course/hole_loader.h"
#include "platform/files.h"
#include "scores/score_file.h"
#include "state/game_files.h"
#include "state/saved_game.h"

namespace {

constexpr int kHoleCount = 18;

std::string score_problem(std::string_view bytes) {
  return parse_score_file(bytes).damaged ? "is damaged (the game would start a new board)" : "";
}

std::string saved_problem(std::string_view bytes) {
  SavedGame saved{};
  return saved_game_from_text(bytes, saved) == SaveRead::Damaged
             ? "is damaged (the game would not restart the saved round)"
             : "";
}

std::string any_text(std::string_view) { return ""; }

struct FileReader {
  std::string_view name;
  std::string (*problem)(std::string_view bytes);
};

// The game's own files; those it reads leniently (a damaged record of a
// setup gives that player the defaults) take any text.
constexpr FileReader kReaders[] = {
    {kSetupFileName, any_text},      {kScoreFileName, score_problem},
    {kCourseListFileName, any_text}, {kSavedGameFileName, saved_problem},
    {kOrderFormFileName, any_text},
};

// `WORD/WORD.N`: hole N (1-18) of the course in the folder WORD.
bool is_hole_file(std::string_view name) {
  const size_t slash = name.find('/');
  if (slash == std::string_view::npos || slash == 0) return false;
  const std::string_view folder = name.substr(0, slash);
  const std::string_view file = name.substr(slash + 1);
  // The length test comes first: it makes sure that there is a character at the dot's place and at
  // least one after it, which number[0] below relies on.
  if (file.size() <= folder.size() + 1 || file.substr(0, folder.size()) != folder ||
      file[folder.size()] != '.') {
    return false;
  }
  const std::string_view number = file.substr(folder.size() + 1);
  // One or two characters without a leading zero, so a hole has a single spelling: 7 and 18 pass,
  // 07 does not, and 19 fails the range test at the end.
  if (number.size() > 2 || number[0] == '0') return false;
  int hole = 0;
  for (char c : number) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    hole = hole * 10 + (c - '0');
  }
  return hole >= 1 && hole <= kHoleCount;
}

std::string hole_problem(std::string_view bytes) {
  if (load_hole_text(bytes)) return "";
  // This report describes the latest load, so no other hole may be loaded between the call above
  // and here.
  const HoleLoadReport& report = last_hole_load();
  std::string why = "is damaged (";
  if (report.fault_line > 0) why += "line " + std::to_string(report.fault_line) + ": ";
  return why + (report.fault ? report.fault : "it does not load") + ")";
}

}  // namespace

std::string play_file_problem(std::string_view name, std::string_view bytes) {
  const std::string upper = host_file_name(name);
  // The answer when nothing below matches; a match replaces it, with an empty string when the
  // bytes are good.
  std::string problem = "is not one of the game's files";
  if (bytes.size() > kMaxFileBytes) {
    problem = "is larger than the game reads";
  } else if (is_hole_file(upper)) {
    problem = hole_problem(bytes);
  } else {
    for (const FileReader& reader : kReaders) {
      if (upper == reader.name) problem = reader.problem(bytes);
    }
  }
  return problem.empty() ? problem : upper + " " + problem;
}
