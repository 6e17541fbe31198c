/*
 * Shows the text pages reached from the main menu, each a table of lines that show_screen prints
 * on a cleared screen and holds until a key comes. The edition decides the path: the full one
 * shows a single page and returns, while the other goes through three pages, offers the display
 * test on the last and ends at the ordering page. That page is also entered straight from the
 * menu, so it relies on nothing drawn earlier.
 */
#include "title/info_screens.h"

#include "state/edition.h"
#include "title/display_test.h"
#include "title/maker.h"
#include "title/screen_text.h"

namespace {

constexpr int16_t kTextX = 16;

// Ink 3 marks the paragraph about the version being run; the rest is in ink 1.
constexpr TextLine kEditions[] = {
    {kTextX, 20, "there are two versions of divotcraft.", 1},
    {kTextX, 30, "the original version is for ega only", 1},
    {kTextX, 40, "and has the sharpest graphics of any", 1},
    {kTextX, 50, "golf game anywhere, at any price.", 1},
    {kTextX, 70, "this version is cga only and plays", 3},
    {kTextX, 80, "similarly but a few changes were", 3},
    {kTextX, 90, "made for the sake of change.", 3},
    {kTextX, 110, "both games come with the course", 1},
    {kTextX, 120, "architect program so you can quickly", 1},
    {kTextX, 130, "create great courses.", 1},
    {kTextX, 180, "press any key", 1},
};

// Unlike kThisEdition this list has the course architect program; that one ends with the players'
// scores instead, so the two differ from entry 4 on.
constexpr TextLine kFullVersion[] = {
    {kTextX, 30, "when you buy divotcraft, your game", 1},
    {kTextX, 40, "will include the following:", 1},
    {kTextX, 70, "1. arrow keys speed opening scene", 3},
    {kTextX, 80, "2. up to 10 players per game", 3},
    {kTextX, 90, "3. three 18 hole courses", 3},
    {kTextX, 100, "4. course architect program", 3},
    {kTextX, 110, "5. sound control menu", 3},
    {kTextX, 120, "6. save games in progress", 3},
    {kTextX, 130, "7. restart from saved game", 3},
    {kTextX, 180, "press any key", 1},
};

// What the full edition has, in the place of the screens that sell it.
constexpr TextLine kThisEdition[] = {
    {kTextX, 30, "this full edition of divotcraft", 1},
    {kTextX, 40, "includes the following:", 1},
    {kTextX, 70, "1. arrow keys speed opening scene", 3},
    {kTextX, 80, "2. up to 10 players per game", 3},
    {kTextX, 90, "3. three 18 hole courses", 3},
    {kTextX, 100, "4. sound control menu", 3},
    {kTextX, 110, "5. save games in progress", 3},
    {kTextX, 120, "6. restart from saved game", 3},
    {kTextX, 130, "7. show all players scores", 3},
    {kTextX, 180, "press any key", 1},
};

// The time-out the text speaks of is the fixed frame wait in run_display_test, which asks for no
// key.
constexpr TextLine kEgaVersion[] = {
    {kTextX, 20, "in addition to these features, the ega", 3},
    {kTextX, 30, "version of divotcraft also includes:", 3},
    {kTextX, 50, "1. a 22 page bound users manual", 1},
    {kTextX, 60, "2. printed packaging", 1},
    {kTextX, 70, "3. 3 times the picture resolution", 1},
    {kTextX, 80, "4. 16 colors", 1},
    {kTextX, 90, "5. overhead view putting", 1},
    {kTextX, 100, "6. change the color of each ball", 1},
    {kTextX, 110, "7. show all players scores", 1},
    {kTextX, 130, "to test your system for ega", 2},
    {kTextX, 140, "capability, press t. 16 colors", 2},
    {kTextX, 150, "will be displayed if it works.", 2},
    {kTextX, 160, "otherwise it will time out.", 2},
    {kTextX, 190, "press a key", 3},
};

// Keys queued before the page was printed are flushed, so an earlier press cannot skip it. The key
// that ends the page is returned for the one page that offers a choice.
uint8_t show_screen(std::span<const TextLine> lines) {
  clear_menu_screen();
  print_lines(lines);
  return wait_fresh_key();
}

}  // namespace

void show_information_screens() {
  if (full_edition()) {
    show_screen(kThisEdition);
    return;
  }
  show_screen(kEditions);
  show_screen(kFullVersion);
  const uint8_t key = show_screen(kEgaVersion);
  // Both letter cases count. Another key goes straight on to the ordering page, which also follows
  // the test.
  if (key == 't' || key == 'T') run_display_test();
  show_ordering_screen();
}

void show_ordering_screen() {
  const TextLine lines[] = {
      {kTextX, 20, "select one of 3 options:", 1},
      {kTextX, 50, "to order divotcraft cga velt,", 1},
      {kTextX, 60, "the cga only version, send $15.", 1},
      {kTextX, 80, "to order divotcraft,", 1},
      {kTextX, 90, "the ega only version, send $20.", 1},
      {kTextX, 110, "to order both versions, send $24.", 1},
      {kTextX, 130, "send your check or money order to:", 3},
      {kTextX, 140, kMakerAddress[0], 3},
      {kTextX, 150, kMakerAddress[1], 3},
      {kTextX, 160, kMakerAddress[2], 3},
  };
  show_screen(lines);
}
