// Fuzz targets that give the game a file of its play directory: they work in
// a private scratch directory of their own, removed when the run ends. The
// paths on their command line (corpora, artifact prefixes, dictionaries) are
// made absolute before the run starts, so relative ones work as typed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// Makes a scratch directory the current one (once per process).
void enter_scratch_directory();

// Puts the bytes into the file of that name.
void put_game_file(const char* name, const uint8_t* data, size_t size);
