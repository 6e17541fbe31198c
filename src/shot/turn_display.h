// The turn display over the play view: panel, scorecard, ball, meter, the
// slope inset on the green, the club and the distance.
#pragma once

void show_turn_display();
