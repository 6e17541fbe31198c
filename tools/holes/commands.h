// The commands of divotcraft-holes. Each takes the arguments after its own
// name and returns the exit status: 0 done, 1 bad input, 2 wrong usage.
#pragma once

int run_scramble(int argc, char** argv);
int run_unscramble(int argc, char** argv);
int run_check(int argc, char** argv);
int run_preview(int argc, char** argv);
int run_yards(int argc, char** argv);
