#include "platform/web/web_platform.h"

#include <emscripten.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <optional>

#include "platform/backend.h"
#include "platform/frame_clock.h"
#include "platform/platform.h"
#include "platform/screen_image.h"
#include "platform/web/dom_keys.h"

namespace {

// The page half of the backend (web_backend.js) lives in Module.divotcraftWeb.
EM_JS(int, web_clock_speed, (), { return Module.divotcraftWeb.speed; });
EM_JS(void, web_home, (char* path, int size),
      { stringToUTF8(Module.divotcraftWeb.home, path, size); });
EM_ASYNC_JS(void, web_sleep, (double milliseconds, double frame),
            { await Module.divotcraftWeb.sleep(milliseconds, frame); });
EM_JS(void, web_show, (const uint8_t* rgba, int width, int height), {
  Module.divotcraftWeb.show(HEAPU8.subarray(rgba, rgba + width * height * 4), width, height);
});
EM_JS(int, web_take_key, (char* code, int code_size, char* key, int key_size), {
  const event = Module.divotcraftWeb.takeKey();
  if (!event) return -1;
  stringToUTF8(event.code, code, code_size);
  stringToUTF8(event.key, key, key_size);
  return event.bits;
});
EM_JS(void, web_waiting, (bool waiting), { Module.divotcraftWeb.setWaiting(waiting); });
EM_JS(void, web_speaker, (double frame, bool on, int divisor),
      { Module.divotcraftWeb.speaker(frame, on, divisor); });
EM_ASYNC_JS(void, web_store, (), { await Module.divotcraftWeb.store(); });
EM_ASYNC_JS(void, web_lock_files, (), { await Module.divotcraftWeb.lockFiles(); });
EM_JS(void, web_unlock_files, (), { Module.divotcraftWeb.unlockFiles(); });
EM_JS(void, web_ended, (), { Module.divotcraftWeb.ended(); });
EM_JS(void, web_round_in_play, (bool playing), { Module.divotcraftWeb.roundInPlay(playing); });

constexpr uint64_t kTicksPerSecond = 1'000'000;  // the clock counts microseconds
constexpr double kTicksPerMillisecond = 1000.0;
constexpr int kKeyNameBytes = 32;
constexpr int kKeyReleased = 1 << 8;  // beside the modifier bits of dom_keys.h
// A game key code of its own (a touch control, a pad's button) in the low byte.
constexpr int kGameCode = 1 << 9;
constexpr int kGameCodeMask = 0xFF;
constexpr int kPathBytes = 64;
constexpr mode_t kFileCreationMask = 022;

struct WebState {
  DomKeyboard keyboard;
  std::optional<FrameClock> clock;  // none: run as fast as the browser allows
  int speed = 0;                    // the clock's factor, as the page last gave it
  void (*key_observer)(uint8_t code) = nullptr;
  int empty_polls = 0;
  bool waiting = false;
  std::array<uint32_t, kMaxImagePixels> pixels{};    // this retrace's picture
  std::array<uint32_t, kMaxImagePixels> rendered{};  // the last one shown, as rendered
  std::array<uint32_t, kMaxImagePixels> shown{};     // and as the canvas takes it
  ImageSize shown_size{0, 0};
};

WebState web;

uint64_t clock_ticks() {
  return static_cast<uint64_t>(emscripten_get_now() * kTicksPerMillisecond);
}

// Each pixel 0xRRGGBB becomes the bytes R, G, B, 255 that a canvas takes.
uint32_t canvas_pixel(uint32_t rgb) {
  return 0xFF000000u | (rgb >> 16 & 0xFF) | (rgb & 0xFF00) | (rgb & 0xFF) << 16;
}

// Most retraces show nothing new: those cost a render and a compare only.
void present() {
  const ImageSize size = render_screen(web.pixels.data());
  const auto end = web.pixels.begin() + size.width * size.height;
  const bool same_size = size.width == web.shown_size.width && size.height == web.shown_size.height;
  if (same_size && std::equal(web.pixels.begin(), end, web.rendered.begin())) return;
  std::copy(web.pixels.begin(), end, web.rendered.begin());
  std::transform(web.pixels.begin(), end, web.shown.begin(), canvas_pixel);
  web.shown_size = size;
  web_show(reinterpret_cast<const uint8_t*>(web.shown.data()), size.width, size.height);
}

void give_key(uint8_t code) {
  push_key(code);
  if (web.key_observer) web.key_observer(code);
}

void take_keys() {
  char code[kKeyNameBytes];
  char key[kKeyNameBytes];
  for (int event; (event = web_take_key(code, sizeof code, key, sizeof key)) >= 0;) {
    if (event & kGameCode) {
      give_key(static_cast<uint8_t>(event & kGameCodeMask));
      continue;
    }
    const auto modifiers = static_cast<unsigned>(event & ~kKeyReleased);
    const auto game_code = (event & kKeyReleased) ? web.keyboard.key_up(code, modifiers)
                                                  : web.keyboard.key_down(code, key, modifiers);
    if (game_code) give_key(*game_code);
  }
}

// The page may change the clock's factor at any retrace (a watched round's
// speed); the clock starts afresh from now at the new one.
void follow_clock_speed() {
  const int speed = web_clock_speed();
  if (speed == web.speed) return;
  web.speed = speed;
  web.clock.reset();
  if (speed > 0) web.clock.emplace(kTicksPerSecond, clock_ticks(), speed);
}

// A screen the game waits on is shown at once, before the retrace its polls
// will make.
void set_waiting(bool waiting) {
  if (waiting == web.waiting) return;
  web.waiting = waiting;
  if (waiting) present();
  web_waiting(waiting);
}

// Shows the frame, then yields to the browser until the next retrace is due
// (at once when the clock runs unthrottled), then reads the keys that came.
void on_retrace(bool poll_rule) {
  if (!poll_rule) {
    web.empty_polls = 0;
    set_waiting(false);
  }
  present();
  follow_clock_speed();
  double milliseconds = 0;
  if (web.clock) {
    milliseconds = static_cast<double>(web.clock->next(clock_ticks())) / kTicksPerMillisecond;
  }
  web_sleep(milliseconds, static_cast<double>(frame_count()));
  take_keys();
}

// The game waits for a key after a run of empty polls, as a replay's `idle`
// counts it; the page shows that, so tests know when a screen is complete.
void on_peek(bool empty) {
  if (!empty) {
    web.empty_polls = 0;
    set_waiting(false);
  } else if (++web.empty_polls >= kPollsPerFrame) {
    set_waiting(true);
  }
}

void on_speaker(bool on, uint16_t divisor) {
  web_speaker(static_cast<double>(frame_count()), on, divisor);
}

void on_file_written() { web_store(); }

// Another tab may have stored the file meanwhile: the lock comes with a
// reload of the store.
void on_file_lock(bool held) {
  if (held) {
    web_lock_files();
  } else {
    web_unlock_files();
  }
}

// No on_lock_wait: the tabs of the site share the browser's lock, not a file's.
constexpr Backend kWebBackend{on_retrace,   on_peek, on_speaker,       on_file_written,
                              on_file_lock, nullptr, web_round_in_play};

}  // namespace

void start_web_platform() {
  // Emscripten starts with a mask that gives new files no permissions.
  ::umask(kFileCreationMask);
  char home[kPathBytes];
  web_home(home, sizeof home);
  ::chdir(home);
  follow_clock_speed();
  install_backend(&kWebBackend);
}

void set_web_key_observer(void (*observer)(uint8_t code)) { web.key_observer = observer; }

void end_web_platform() {
  install_backend(nullptr);
  present();
  web_ended();
}
