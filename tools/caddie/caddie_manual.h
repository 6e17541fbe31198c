// divotcraft-caddie's options and manual page.
#pragma once

#include "cli/manual.h"

const ProgramManual& caddie_manual();
