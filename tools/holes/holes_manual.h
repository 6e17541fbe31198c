// divotcraft-holes's options and manual page.
#pragma once

#include "cli/manual.h"

const ProgramManual& holes_manual();
