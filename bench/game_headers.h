// The game's headers for the benchmarks. The same benchmark sources build
// against trees from before state/ and game/ split from core/, so that their
// figures compare side by side (bench/run.sh --against).
#pragma once

#if __has_include("state/game_state.h")
#include "game/round.h"
#include "render/overhead_map.h"
#include "shot/play_view.h"
#include "state/game_state.h"
#else
#include "core/game_state.h"
#include "core/round.h"
#endif
#include "course/hole_data.h"
#include "course/hole_loader.h"
#include "course/scrambler.h"
#include "platform/platform.h"
#include "platform/spans.h"
#include "platform/text.h"
#include "render/overhead.h"
#include "render/scene.h"
#include "render/view.h"
#include "shot/aim.h"
