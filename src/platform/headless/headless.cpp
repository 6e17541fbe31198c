/*
 * Routes retraces and key peeks to the script driver and logs speaker changes by frame number,
 * through options held from install to removal.
 */
#include "platform/headless/headless.h"

#include <ostream>

#include "platform/backend.h"
#include "platform/platform.h"
#include "platform/script_driver.h"

namespace {

HeadlessOptions options;

void on_speaker(bool on, uint16_t divisor) {
  if (!options.sound_log) return;
  std::ostream& log = *options.sound_log;
  log << frame_count();
  if (on) {
    log << " on " << divisor << '\n';
  } else {
    log << " off\n";
  }
}

constexpr Backend kHeadlessBackend{script_on_retrace, script_on_peek, on_speaker};

}  // namespace

void install_headless(const HeadlessOptions& chosen) {
  options = chosen;
  install_backend(&kHeadlessBackend);
}

// The caller's sound log must still exist here, since it is flushed before the pointer is dropped.
void remove_headless() {
  install_backend(nullptr);
  if (options.sound_log) options.sound_log->flush();
  options = HeadlessOptions{};
}
