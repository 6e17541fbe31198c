// Hole-file names: a course word, a point and the hole number (POMPANO.1).
#pragma once

#include <string>
#include <string_view>

// The name's point: the first '.' among its first 9 characters, else
// position 9 (or the end of a shorter name).
size_t hole_name_point(std::string_view name);

// The same file inside the course's own directory: POMPANO\POMPANO.1. The
// point and at most two characters after it are carried over.
std::string course_directory_name(std::string_view name);

// The name as the game holds it: at most the characters of current_hole_file.
std::string_view bounded_hole_name(const char* name);

// The next hole's name, in place (POMPANO.9 -> POMPANO.10); a number that
// cannot be stepped sets quit and leaves a message on the console.
void advance_hole_name(char* name);
