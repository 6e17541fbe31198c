// The emulated PC: CGA and EGA video memory, palettes, the key queue, the
// retrace clock, the speaker and the file and console services. Game code
// reaches the machine through these operations only; the backend that shows
// it (window or headless) plugs in through backend.h.
#pragma once

#include "platform/files.h"
#include "platform/machine.h"
#include "platform/video.h"
