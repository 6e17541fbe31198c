// Program-start state of the video hardware, for reset_machine.
#pragma once

void reset_video();
