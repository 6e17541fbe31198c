/*
 * Holds the one shared ball record and zeroes it on reset.
 */
#include "state/ball.h"

BallState ball;

void reset_ball() { ball = BallState{}; }
