#include "title/title.h"

#include "title/main_menu.h"
#include "title/notices.h"
#include "title/opening_scene.h"

void run_title_sequence() {
  run_opening_scene();
  show_demo_notice();
  show_limits_notice();
  run_main_menu();
}
