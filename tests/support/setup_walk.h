// Replay scripts that walk the setup screens, and the expected screens drawn
// in-process with the game's own text calls for byte-exact comparison.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/machine_fixture.h"
#include "support/ordinary_user.h"
#include "support/replay_run.h"
#include "support/title_script.h"

// Starts at the player-count prompt, waiting for a key; every step puts keys
// and then runs to the next key wait.
class SetupWalk {
 public:
  SetupWalk() : script_(title_to_game_script() + "idle\n") {}
  SetupWalk& keys(const std::string& keys) {
    script_ += "key " + keys + "\nidle\n";
    return *this;
  }
  SetupWalk& dump(const std::string& file) {
    script_ += "dump " + file + "\n";
    return *this;
  }
  SetupWalk& state() {
    script_ += "state\n";
    return *this;
  }
  SetupWalk& line(const std::string& command) {
    script_ += command + "\n";
    return *this;
  }
  // One player on the first course, at the player setup's name state.
  SetupWalk& to_player_setup() { return keys("1 enter").keys("0"); }
  // Accepts the player setup unchanged, to the sound screen's key wait.
  SetupWalk& accept_setup() { return keys("enter").keys("enter").keys("enter").keys("1"); }
  // From the sound screen past the tree screen, choosing palm: the setup ends.
  SetupWalk& finish_setup() { return keys("x").keys("0"); }
  const std::string& script() const { return script_; }

 private:
  std::string script_;
};

// A field of the line-th state line of a run.
inline std::string state_value(const ReplayResult& result, size_t line, const std::string& name) {
  const auto lines = result.state_lines();
  return line < lines.size() ? state_field(lines[line], name) : "(no state line)";
}

// In-process expected screens share the game's font and text calls; the real
// program runs in a scratch directory.
class SetupScreens : public FreshMachine {
 protected:
  ReplayResult run(const SetupWalk& walk) {
    ReplayResult result = run_replay_script(dir_, walk.script());
    EXPECT_EQ(result.status, 0) << result.err;
    return result;
  }
  // The same as an ordinary user, to whom the directory is handed.
  ReplayResult run_as_user(const SetupWalk& walk) {
    ReplayResult result = run_replay_as_user(dir_, walk.script());
    EXPECT_EQ(result.status, 0) << result.err;
    return result;
  }
  std::vector<uint8_t> dump(const std::string& file) const { return read_dump(dir_ / file); }
  // The screen dumped in file must equal video_memory as drawn by the test.
  void expect_screen(const std::string& file) const;

  void clear_screen(int colour) const;
  void draw_prompt() const;
  void draw_course_screen(const char* first_course) const;
  // The setup frame and fixed texts, with player 1's number.
  void draw_setup_screen() const;
  void draw_name_line(const char* name, int colour) const;
  void draw_speed_state(int16_t chosen_speed, int difficulty) const;
  void draw_slice_state(int16_t chosen_slice, int difficulty) const;
  void draw_sound_screen(bool prompt) const;

  ScratchDir dir_;
};
