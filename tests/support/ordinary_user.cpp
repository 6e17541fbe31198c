/*
 * Runs commands, functions and replays without root's rights, so that file permissions take
 * effect. A process that is not root already qualifies, and then nothing is changed. For root,
 * commands are wrapped in setpriv, while functions run in a forked child that changes its own ids.
 * A replay first hands over its scratch directory, because the unprivileged program could not
 * write there otherwise.
 */
#include "support/ordinary_user.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

namespace {

constexpr uid_t kNobody = 65534;

bool is_root() { return ::geteuid() == 0; }

}  // namespace

std::vector<std::string> as_ordinary_user(std::vector<std::string> argv) {
  if (!is_root()) return argv;
  // The ids repeat kNobody as text and must change with it. The "--" keeps setpriv from reading
  // the command's options as its own.
  std::vector<std::string> dropped{"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups",
                                   "--"};
  dropped.insert(dropped.end(), argv.begin(), argv.end());
  return dropped;
}

void hand_to_ordinary_user(const ScratchDir& dir) {
  if (!is_root()) return;
  // lchown: a link is handed over itself, never what it points to.
  ::lchown(dir.path().c_str(), kNobody, kNobody);
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.path())) {
    ::lchown(entry.path().c_str(), kNobody, kNobody);
  }
}

int run_as_ordinary_user(const std::function<int()>& body) {
  const pid_t child = ::fork();
  if (child == 0) {
    // Groups and gid go first, because after setuid the process may no longer change them.
    if (is_root() &&
        (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) {
      ::_exit(125);
    }
    ::_exit(body());
  }
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

ReplayResult run_replay_as_user(const ScratchDir& dir, const std::string& script,
                                const std::vector<std::string>& extra_args) {
  hand_to_ordinary_user(dir);
  std::vector<std::string> argv{DIVOTCRAFT_REPLAY, "--dir", dir.path().string()};
  argv.insert(argv.end(), extra_args.begin(), extra_args.end());
  argv.push_back("-");
  return run_command(as_ordinary_user(argv), script);
}
