// What the game reads of a play directory besides its own files: the hole
// files of the courses it may play, in their course folders or lying at the
// top, where the loader also looks.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The folders of the courses: the one this edition plays, then those of the
// directory's COURSES.LK or the default list, each once.
std::vector<std::string> course_folders(const std::filesystem::path& play_dir);

// A course's hole files, COURSE.1 to COURSE.18.
std::vector<std::string> hole_file_names(const std::string& course);
