// The caddie plays the game through the replay tool's own script reader: the
// script comes from a stream whose every refill is a point where the game
// waits for the caddie. At a turn it forks the whole running program once per
// swing worth trying, lets each copy play its swing to the next key wait and
// report back, and feeds the best swing to the game it keeps. What it fed is
// the script, so the replay tool plays the same round.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <streambuf>
#include <tuple>

#include "caddie.h"
#include "menus/course_list.h"
#include "replay/replay.h"
#include "state/game_state.h"

namespace {

constexpr size_t kKeptAfterLook = 4;    // swings refined after the first look
constexpr size_t kKeptAfterRefine = 2;  // swings refined once more
constexpr double kMissed = 99;          // the value of a copy that never reported
constexpr int kTimingSlack = 2;         // frames either way a swing must stand up to

enum class Role { Player, Probe };

struct Caddie {
  CaddieOptions options;
  Role role = Role::Player;
  std::string probe_dir;
  int report_fd = -1;
  int16_t probe_hole = 0;
  int16_t probe_player = 0;
  std::string course;  // the course word of the hole files
  std::string probe_commands;
  std::string script;
  bool started = false;
  bool ending = false;
  int16_t hole = 0;
  int shot = 0;
  int totals[kMaxPlayers] = {};
};

Caddie caddie;

// The game waits in a turn's command loop: the swing has not started yet.
bool in_turn() {
  return !game.quit && game.meter_running && game.meter_rising && game.meter_pos == 0;
}

bool full() { return caddie.options.edition == Edition::Full; }

// The player count as the prompt takes it: 1 to 9, or 1 0 for ten.
std::string count_keys(int16_t players) {
  return players == kMaxPlayers ? "1 0" : std::string(1, static_cast<char>('0' + players));
}

// The course's label on the course screen; a course not on the default list
// is added to it first.
std::string course_choice_commands() {
  const CourseList list = default_course_list();
  for (int16_t k = 0; k < list.count; ++k) {
    if (caddie.course == list.names[k]) return "key " + std::to_string(k) + "\nidle\n";
  }
  return "key a\nidle\ntype " + caddie.course + "\nkey enter\nidle\nkey " +
         std::to_string(list.count) + "\nidle\n";
}

std::string setup_commands() {
  const int16_t level = caddie.options.level;
  const std::string speed(1, static_cast<char>('1' + level / 3));
  const std::string slice(1, static_cast<char>('1' + level % 3));
  const int16_t players = caddie.options.players;
  std::string out;
  if (full()) out += "edition full\n";
  out += "# title, main menu: start game\n";
  out += full() ? "idle\nkey space\nidle\nkey 3\nidle\n"
                : "idle\nkey space\nidle\nkey space\nidle\nkey space\nidle\nkey 3\nidle\n";
  out += "# " + std::to_string(players) + " player(s) on " + caddie.course + "\n";
  out += "key " + count_keys(players) + " enter\nidle\n";
  out += full() ? course_choice_commands() : "key 0\nidle\n";
  for (int16_t p = 0; p < players; ++p) {
    out += "# player setup " + std::to_string(p + 1) + ": name as it is, speed " + speed +
           ", slice " + slice + ", accept\n";
    out += "key enter\nidle\nkey " + speed + "\nidle\nkey enter\nidle\nkey " + slice +
           "\nidle\nkey enter\nidle\nkey 1\nidle\n";
  }
  out += "# sound screen, palm trees\n";
  out += full() ? "key enter\nidle\nkey 0\nidle\n" : "key x\nidle\nkey 0\nidle\n";
  return out;
}

[[noreturn]] void report_and_exit() {
  const PlayerRecord& player = players[caddie.probe_player];
  Outcome outcome{};
  outcome.strokes = player.strokes[caddie.probe_hole];
  outcome.finished = !in_turn() || game.current_hole != caddie.probe_hole || player.finished;
  // Another player's turn follows: the ball's lie is not known until its own.
  const bool own_turn = game.current_player == caddie.probe_player;
  outcome.distance = own_turn ? game.aim_distance : player.distance;
  outcome.lie_factor = own_turn ? game.lie_factor : 1.0f;
  outcome.in_sand = own_turn ? game.in_sand : int16_t{0};
  const ssize_t written = ::write(caddie.report_fd, &outcome, sizeof outcome);
  ::_exit(written == static_cast<ssize_t>(sizeof outcome) ? 0 : 1);
}

// In the copy: play the swing somewhere its files cannot disturb the round.
void become_probe(int report_fd, std::string commands) {
  caddie.role = Role::Probe;
  caddie.report_fd = report_fd;
  caddie.probe_hole = game.current_hole;
  caddie.probe_player = game.current_player;
  caddie.probe_commands = std::move(commands);
  if (::chdir(caddie.probe_dir.c_str()) != 0) ::_exit(1);
  std::FILE* null = std::fopen("/dev/null", "w");
  if (null) ::dup2(::fileno(null), STDOUT_FILENO);
}

size_t parallel_copies() {
  const long cpus = ::sysconf(_SC_NPROCESSORS_ONLN);
  return cpus > 0 ? static_cast<size_t>(cpus) : 1;
}

// Plays each swing on its own copy of the game. In a copy this returns early
// with the role set to Probe.
std::vector<double> probe(const std::vector<Swing>& swings, int16_t proposed_club) {
  struct Running {
    pid_t pid;
    int fd;
    size_t index;
  };
  std::vector<double> values(swings.size(), kMissed);
  std::vector<Running> running;
  std::cout.flush();
  std::cerr.flush();
  std::fflush(nullptr);
  size_t next = 0;
  while (next < swings.size() || !running.empty()) {
    while (next < swings.size() && running.size() < parallel_copies()) {
      int fds[2];
      if (::pipe(fds) != 0) std::exit(1);
      const pid_t pid = ::fork();
      if (pid == 0) {
        ::close(fds[0]);
        for (const Running& r : running) ::close(r.fd);
        become_probe(fds[1], swing_commands(swings[next], proposed_club));
        return {};
      }
      ::close(fds[1]);
      running.push_back({pid, fds[0], next++});
    }
    const Running done = running.front();
    running.erase(running.begin());
    Outcome outcome{};
    if (::read(done.fd, &outcome, sizeof outcome) == static_cast<ssize_t>(sizeof outcome)) {
      values[done.index] = expected_strokes(outcome);
    }
    ::close(done.fd);
    ::waitpid(done.pid, nullptr, 0);
  }
  return values;
}

using SwingKey = std::tuple<int16_t, int, int, int, int>;

// The swing itself and the swing with either press up to kTimingSlack frames
// early or late.
std::vector<Swing> timing_variants(const Swing& s) {
  std::vector<Swing> out{s};
  for (int d = 1; d <= kTimingSlack; ++d) {
    for (int sign : {-1, 1}) {
      Swing power = s;
      power.power_frames = std::max(1, s.power_frames + sign * d);
      out.push_back(power);
      Swing accuracy = s;
      accuracy.accuracy_frames = std::max(1, s.accuracy_frames + sign * d);
      out.push_back(accuracy);
    }
  }
  return out;
}

SwingKey key_of(const Swing& s) {
  return {s.club, s.turns, s.fine, s.power_frames, s.accuracy_frames};
}

struct Search {
  std::map<SwingKey, double> tried;
  std::vector<std::pair<double, Swing>> ranked;  // best first

  // Tries the swings not tried yet; false in a copy of the game. A swing is
  // judged with its presses a little early and late too, so that the caddie
  // picks shots a player can repeat rather than ones that only work to the frame.
  bool look(const std::vector<Swing>& swings, int16_t proposed_club) {
    std::vector<Swing> fresh, played;
    for (const Swing& s : swings) {
      if (!tried.emplace(key_of(s), kMissed).second) continue;
      fresh.push_back(s);
      for (const Swing& variant : timing_variants(s)) played.push_back(variant);
    }
    const std::vector<double> values = probe(played, proposed_club);
    if (caddie.role == Role::Probe) return false;
    const size_t per_swing = played.size() / std::max<size_t>(1, fresh.size());
    for (size_t i = 0; i < fresh.size(); ++i) {
      double sum = 0;
      for (size_t k = 0; k < per_swing; ++k) sum += values[i * per_swing + k];
      const double value = sum / static_cast<double>(per_swing);
      tried[key_of(fresh[i])] = value;
      ranked.emplace_back(value, fresh[i]);
    }
    // Equal values keep the order they were found in.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    return true;
  }

  std::vector<Swing> best(size_t count) const {
    std::vector<Swing> out;
    for (size_t i = 0; i < ranked.size() && i < count; ++i) out.push_back(ranked[i].second);
    return out;
  }
};

// The best swing from this turn, found in three widening-to-narrowing looks.
// In a copy of the game it returns at once (the copy plays its own swing).
std::pair<Swing, double> choose_swing(const TurnView& turn) {
  Search search;
  if (!search.look(first_swings(turn), turn.club)) return {};
  for (const Swing& s : search.best(kKeptAfterLook)) {
    if (!search.look(nearby_swings(s, turn, 1), turn.club)) return {};
  }
  for (const Swing& s : search.best(kKeptAfterRefine)) {
    if (!search.look(nearby_swings(s, turn, 2), turn.club)) return {};
  }
  return {search.ranked.front().second, search.ranked.front().first};
}

// Who plays, when several do.
std::string player_note(int16_t player) {
  return caddie.options.players > 1 ? " (player " + std::to_string(player + 1) + ")" : "";
}

std::string describe(const Swing& s, double value) {
  char text[192];
  std::snprintf(text, sizeof text,
                "# hole %d shot %d%s: club %d, turns %d, fine %d, power after %d, accuracy after "
                "%d; expect %.2f\n",
                caddie.hole + 1, caddie.shot, player_note(game.current_player).c_str(), s.club,
                s.turns, s.fine, s.power_frames, s.accuracy_frames, value);
  return text;
}

int round_total() {
  int sum = 0;
  for (int16_t p = 0; p < caddie.options.players; ++p) sum += caddie.totals[p];
  return sum;
}

// Notes every hole the game has moved past; once no turn follows, the round
// is over and the hole being played is done too.
std::string close_holes() {
  std::string notes;
  while (caddie.hole < game.current_hole || (caddie.shot > 0 && !in_turn())) {
    for (int16_t p = 0; p < caddie.options.players; ++p) {
      const int strokes = players[p].strokes[caddie.hole];
      caddie.totals[p] += strokes;
      std::cerr << "caddie: hole " << caddie.hole + 1 << player_note(p) << ": " << strokes << '\n';
      notes += "# hole " + std::to_string(caddie.hole + 1) + player_note(p) + ": " +
               std::to_string(strokes) + " strokes\n";
    }
    ++caddie.hole;
    caddie.shot = 0;
    if (caddie.hole >= kHoles) break;
  }
  return notes;
}

// The next commands for the game; empty when the round is over.
std::string next_commands() {
  if (!caddie.started) {
    caddie.started = true;
    return setup_commands();
  }
  if (caddie.ending) return {};
  std::string out = close_holes();
  if (!in_turn() || caddie.hole >= caddie.options.holes) {
    caddie.ending = true;
    return out + "# the round as played: " + std::to_string(round_total()) + " strokes\nstate\n";
  }
  const TurnView turn{game.club, game.swing_speed, game.aim_distance,
                      game.aim_distance < kGreenDistance};
  ++caddie.shot;
  const auto [swing, value] = choose_swing(turn);
  if (caddie.role == Role::Probe) return caddie.probe_commands;
  return out + describe(swing, value) + swing_commands(swing, turn.club);
}

class CaddieInput : public std::streambuf {
 protected:
  int_type underflow() override {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    if (caddie.role == Role::Probe) report_and_exit();
    text_ = next_commands();
    if (caddie.role == Role::Player) caddie.script += text_;
    if (text_.empty()) return traits_type::eof();
    setg(text_.data(), text_.data(), text_.data() + text_.size());
    return traits_type::to_int_type(*gptr());
  }

 private:
  std::string text_;
};

// The course word of the hole files in dir: the name of its first hole's file.
std::string course_word(const std::filesystem::path& dir) {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(dir, error)) {
    const std::string name = entry.path().filename().string();
    const size_t dot = name.find('.');
    if (dot == 0 || dot > kNameChars || name.substr(dot) != ".1") continue;
    std::string word = name.substr(0, dot);
    for (char& c : word) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return word;
  }
  return {};
}

}  // namespace

int run_caddie(const CaddieOptions& options) {
  namespace fs = std::filesystem;
  caddie = Caddie{};
  caddie.options = options;
  std::error_code error;
  // The game runs in its own directory; the script goes where it was asked for.
  const fs::path script_path = fs::absolute(options.script_path, error);
  const fs::path course = fs::absolute(options.course_dir, error);
  if (error || !fs::is_directory(course)) {
    std::cerr << "caddie: no course directory " << options.course_dir << '\n';
    return 2;
  }
  caddie.course = full() ? course_word(course) : kLimitedEditionCourse;
  if (caddie.course.empty()) {
    std::cerr << "caddie: no first hole file (NAME.1) in " << options.course_dir << '\n';
    return 2;
  }
  // The game plays in a fresh directory, as a replay of the script will.
  std::string pattern = (fs::temp_directory_path() / "caddie.XXXXXX").string();
  if (!::mkdtemp(pattern.data())) {
    std::cerr << "caddie: cannot make a working directory\n";
    return 2;
  }
  const fs::path work = pattern;
  caddie.probe_dir = (work / "probe").string();
  for (const fs::path& dir : {work / "play", fs::path(caddie.probe_dir)}) {
    fs::create_directory(dir, error);
    if (!error) fs::create_directory_symlink(course, dir / caddie.course, error);
    if (error) {
      std::cerr << "caddie: cannot prepare " << dir.string() << '\n';
      fs::remove_all(work, error);
      return 2;
    }
  }

  CaddieInput input;
  std::streambuf* const saved = std::cin.rdbuf(&input);
  ReplayOptions replay;
  replay.script = "-";
  replay.dir = (work / "play").string();
  const int status = run_replay(replay);
  if (caddie.role == Role::Probe) report_and_exit();
  std::cin.rdbuf(saved);
  fs::remove_all(work, error);

  std::ofstream out(script_path);
  out << "# divotcraft-caddie " << DIVOTCRAFT_VERSION << ": " << edition_name(options.edition)
      << " edition, " << caddie.course << ", " << options.players << " player(s) at level "
      << options.level << ", " << caddie.hole << " holes\n"
      << caddie.script;
  if (!out) {
    std::cerr << "caddie: cannot write " << options.script_path << '\n';
    return 2;
  }
  if (caddie.hole == 0) {
    std::cerr << "caddie: the game never reached the first tee\n";
    return 1;
  }
  std::cerr << "caddie: " << caddie.hole << " holes in " << round_total() << " strokes\n";
  return status;
}
