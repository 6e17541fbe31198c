// The rest of the emulated PC: the retrace clock, the key queue and the
// speaker. A backend (window or headless) plugs into it through backend.h.
#pragma once

#include <cstdint>

// Key codes: ASCII, or 0x80 + scan code for the cursor block.
inline constexpr uint8_t kKeyEnter = 0x0D;
inline constexpr uint8_t kKeyEsc = 0x1B;
inline constexpr uint8_t kKeyBackspace = 0x08;
inline constexpr uint8_t kKeyTab = 0x09;
inline constexpr uint8_t kKeySpace = 0x20;
inline constexpr uint8_t kKeyHome = 0xC7;
inline constexpr uint8_t kKeyUp = 0xC8;
inline constexpr uint8_t kKeyPgUp = 0xC9;
inline constexpr uint8_t kKeyLeft = 0xCB;
inline constexpr uint8_t kKeyRight = 0xCD;
inline constexpr uint8_t kKeyEnd = 0xCF;
inline constexpr uint8_t kKeyDown = 0xD0;
inline constexpr uint8_t kKeyPgDn = 0xD1;
inline constexpr uint16_t kNoKey = 0xFFFF;
inline constexpr int kKeyQueueSize = 16;
// Empty peeks after which a peek waits for one retrace itself.
inline constexpr int kPollsPerFrame = 50;

// The retrace clock.
void wait_retrace();
void wait_frames(int16_t n);
uint64_t frame_count();
// Empty key polls since the last retrace: how far into its frame the game is,
// which decides how many polls a key wait makes before the next retrace.
int polls_into_frame();
// Waits for the next retrace, then polls the keyboard polls times (fewer than
// kPollsPerFrame), so that the game is as far into that frame as it was.
void resume_into_frame(int polls);

// Keyboard.
uint16_t peek_key();
uint8_t read_key();
void push_key(uint8_t code);  // from the backend: a key press

// Speaker.
void speaker_on(uint16_t divisor);
void speaker_off();
bool speaker_is_on();
uint16_t speaker_divisor();

// From the file services, for the backend's storage: a write is complete; a
// file lock was taken or let go; a lock is waited for (see Backend).
void file_written();
void file_lock_changed(bool held);
void file_lock_waiting();

// From the game: a round is being played (true) or is over, shown on the
// board (false). A page warns before it is left mid-round.
void round_in_play(bool playing);

// Thrown by a backend when the program must end at once (the window was
// closed, or a headless run ran out of script). Files are never open across a
// wait, so unwinding from a wait leaves none half written.
struct ProgramEnd {
  int status = 0;
};

// Program-start values of the emulated machine.
void reset_machine();
