/*
 * Logs retrace times after turning counter ticks into steady-clock nanoseconds. open reads the
 * clock once to pair it with the caller's counter reading, and later times are measured from that
 * pair. Until open succeeds, record does nothing.
 */
#include "platform/sdl/pacing_log.h"

#include <cerrno>
#include <cstring>

bool PacingLog::open(const std::string& path, uint64_t frequency, uint64_t now) {
  file_.reset(std::fopen(path.c_str(), "w"));
  if (!file_) {
    std::fprintf(stderr, "divotcraft: cannot write the pacing log %s: %s\n", path.c_str(),
                 std::strerror(errno));
    return false;
  }
  frequency_ = frequency;
  anchor_ticks_ = now;
  anchor_ns_ = std::chrono::duration_cast<std::chrono::nanoseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
                   .count();
  return true;
}

int64_t PacingLog::nanoseconds(uint64_t ticks) const {
  const auto since = static_cast<int64_t>(ticks - anchor_ticks_);  // may be before the anchor
  // Made signed too, or a negative since would be divided as a huge unsigned number. Splitting off
  // whole seconds keeps the multiplication by 1'000'000'000 in range.
  const auto frequency = static_cast<int64_t>(frequency_);
  return anchor_ns_ + since / frequency * 1'000'000'000 +
         since % frequency * 1'000'000'000 / frequency;
}

void PacingLog::record(uint64_t deadline, uint64_t reached, bool presented) {
  if (!file_) return;
  std::fprintf(file_.get(), "%lld %lld %d\n", static_cast<long long>(nanoseconds(deadline)),
               static_cast<long long>(nanoseconds(reached)), presented ? 1 : 0);
}
