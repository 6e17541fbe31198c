// A hole drawn by the game's renderer as a player first meets it: the
// overhead map, or the view towards the pin in still air.
#pragma once

#include <cstdint>
#include <string_view>

// Starts the machine afresh and loads a hole file's bytes; false when the
// game would not load it.
bool load_preview_hole(std::string_view stored);

// Onto the screen, from the hole just loaded.
void draw_overhead_preview();
// A lone player whose ball lies at (x, y), looking at the pin.
void draw_view_preview(int16_t x, int16_t y, int16_t tree_style);
