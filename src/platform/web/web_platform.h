// The browser backend: the screen drawn into the page's canvas, keys from
// keydown events, the 60 Hz clock yielding to the browser at every retrace
// (through Asyncify), the speaker through Web Audio, and the game's files in
// the browser's storage. Its page half is web_backend.js.
#pragma once

#include <cstdint>

// Installs the backend and enters the game's directory in storage.
void start_web_platform();
// Called with every key the game is given, as it is given (the recorder).
void set_web_key_observer(void (*observer)(uint8_t code));
// The game has returned: the page shows that it ended.
void end_web_platform();
