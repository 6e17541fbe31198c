// The files the game keeps in its directory, by their DOS names. Every place
// that names them (a script's file commands, a recording's start files, the
// scratch copy a round is watched in, the clean-up of temporary files) takes
// them from this table, so a new file joins them all by being added here.
#pragma once

#include <string_view>

#include "state/edition.h"

inline constexpr std::string_view kSetupFileName = "SETUP.LK";
inline constexpr std::string_view kScoreFileName = "SCORE.LK";
inline constexpr std::string_view kCourseListFileName = "COURSES.LK";
inline constexpr std::string_view kSavedGameFileName = "SAVED.LK";
inline constexpr std::string_view kOrderFormFileName = "ORDER.FRM";

// When the game reads the file as it starts: a recording carries those.
enum class ReadAtStart : uint8_t { Never, Always, FullEdition };

struct GameFile {
  std::string_view name;
  ReadAtStart read;
};

inline constexpr GameFile kGameFiles[] = {
    {kSetupFileName, ReadAtStart::Always},      {kScoreFileName, ReadAtStart::Always},
    {kCourseListFileName, ReadAtStart::Always}, {kSavedGameFileName, ReadAtStart::FullEdition},
    {kOrderFormFileName, ReadAtStart::Never},
};

// Whether the game reads the file as it starts, in the edition it plays.
inline bool read_at_start(const GameFile& file) {
  return file.read == ReadAtStart::Always ||
         (file.read == ReadAtStart::FullEdition && full_edition());
}
