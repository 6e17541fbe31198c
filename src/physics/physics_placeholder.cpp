// Placeholder until the ball flight lands: the ball stays where it is.
#include "core/game_state.h"
#include "physics/ball.h"

BallState ball;

void move_ball(double, double, int16_t) { ball.shot_end_point = {game.ball_x, game.ball_y}; }
void save_under_ball(int16_t, int16_t) {}
void erase_ball() {}
void draw_ball(int16_t, int16_t, int16_t) {}
void show_flying_ball(int16_t, int16_t, int16_t) {}
uint8_t read_lie(int16_t, int16_t) { return game.lie_code = 0; }
void reset_ball() { ball = BallState{}; }
