// The help screen over the play view, taken back down by any key.
#pragma once

void show_help();
