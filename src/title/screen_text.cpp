/*
 * Wipes the screen and sets the menu palette, prints line tables on colour 0, and drops queued
 * keys before waiting for one.
 */
#include "title/screen_text.h"

#include "platform/keys.h"
#include "platform/platform.h"
#include "platform/text.h"

void clear_menu_screen() {
  fill_rows(0, kScreenBytes, 0, 1, kColour0);
  set_menu_palette();
}

void print_lines(std::span<const TextLine> lines) {
  for (const TextLine& line : lines) print_at(line.x, line.y, line.text, line.ink, 0);
}

uint8_t wait_fresh_key() {
  flush_keys();
  return wait_key();
}
