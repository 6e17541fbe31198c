// divotcraft-replay's options and manual page.
#pragma once

#include "cli/manual.h"

const ProgramManual& replay_manual();
