// The browser backend: the screen drawn into the page's canvas, keys from
// keydown events, the 60 Hz clock yielding to the browser at every retrace
// (through Asyncify), the speaker through Web Audio, and the game's files in
// the browser's storage. Its page half is web_backend.js.
#pragma once

// Installs the backend and enters the game's directory in storage.
void start_web_platform();
// The game has returned: the page shows that it ended.
void end_web_platform();
