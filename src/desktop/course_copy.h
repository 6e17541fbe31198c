// Copying a course folder, file by file: the play directory's staging from
// the installed courses and the scratch copy a round is watched in both do it
// this one way.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Whether path itself (never a link's target) is of this type.
bool is_plain(const std::filesystem::path& path, std::filesystem::file_type type);

// Copies the named files of the folder from into the folder to, which must
// exist. A file is taken when it is a plain file (never a link) that can be
// read, at most as much of it as the game reads, and written only when the
// copy differs: as the game's files are, under this process's own temporary
// name and renamed into place, so games starting at once never share a
// half-made file. Returns the names whose copy could not be put in place.
std::vector<std::string> copy_course_folder(const std::filesystem::path& from,
                                            const std::filesystem::path& to,
                                            const std::vector<std::string>& names);
