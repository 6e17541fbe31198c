#include "title/title.h"

#include "state/edition.h"
#include "title/main_menu.h"
#include "title/notices.h"
#include "title/opening_scene.h"

void run_title_sequence() {
  run_opening_scene();
  // The notices speak of a demo and its limits: the full edition has neither.
  if (!full_edition()) {
    show_demo_notice();
    show_limits_notice();
  }
  run_main_menu();
}
