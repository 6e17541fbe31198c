// File permissions bind an ordinary user only; tests of them run as one. As
// root (as in CI) they run as the user nobody, in a directory handed to it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "support/replay_run.h"

// The argv that runs a command as the ordinary user.
std::vector<std::string> as_ordinary_user(std::vector<std::string> argv);

// Gives the directory and everything in it to the ordinary user.
void hand_to_ordinary_user(const ScratchDir& dir);

// Runs body in a child process as the ordinary user; its result is the exit
// status (-1 when the child did not exit).
int run_as_ordinary_user(const std::function<int()>& body);

// divotcraft-replay as the ordinary user on a script in dir.
ReplayResult run_replay_as_user(const ScratchDir& dir, const std::string& script,
                                const std::vector<std::string>& extra_args = {});
