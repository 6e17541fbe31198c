// Placeholder until the window backend lands: runs silently without a window.
#include "platform/sdl/sdl_platform.h"

SdlPlatform::SdlPlatform() : ready_(true) {}
SdlPlatform::~SdlPlatform() = default;
