// One shot from the hit to the ball at rest, and its flight.
#pragma once

#include <cstdint>

#include "physics/shot.h"
#include "state/point.h"

// Plays out one swing: the hit, the flight, the roll and where the ball rests.
void move_ball(double power, double accuracy, int16_t club);

// Sounds the hit and launches the ball; false for a swing that missed it.
bool launch_shot(Shot& shot, double power, double accuracy, int16_t club);
void fly_ball(Shot& shot);
