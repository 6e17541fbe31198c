#include "replay/recorder.h"

#include <ctime>
#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/files.h"
#include "platform/machine.h"
#include "replay/base64.h"
#include "replay/replay.h"
#include "state/edition.h"
#include "state/game_files.h"

namespace {

constexpr size_t kBytesPerLine = 57;  // 76 characters of base64
// Saved at most this often while keys come, and always at the end.
constexpr uint64_t kSaveEveryFrames = 60;

struct Recording {
  bool active = false;
  std::string path;
  std::string script;        // everything up to the last key
  uint64_t last_frame = 0;   // of the last key line
  uint64_t saved_frame = 0;  // when the script was last written
  bool line_open = false;    // the last key line can take more keys of its frame
};

Recording recording_state;

std::string start_file_commands(std::string_view name, const std::optional<std::string>& bytes) {
  std::string commands(bytes ? "file " : "nofile ");
  commands.append(name).append("\n");
  if (!bytes) return commands;
  for (size_t at = 0; at < bytes->size(); at += kBytesPerLine) {
    commands.append(encode_base64(std::string_view(*bytes).substr(at, kBytesPerLine))).append("\n");
  }
  return commands.append("end\n");
}

std::string wait_line(uint64_t frames) {
  return std::string("wait ").append(std::to_string(frames)).append("\n");
}

}  // namespace

bool start_recording(const std::string& path, const std::string& header) {
  // A recording killed while it was saved left its temporary beside it.
  const std::filesystem::path file(path);
  remove_stale_temporary_files(file.parent_path().string(), {file.filename().string()});
  Recording started;
  started.active = true;
  started.path = path;
  started.script.append("# ").append(header).append("\n");
  if (full_edition())
    started.script.append("edition ").append(edition_name(Edition::Full)).append("\n");
  started.script += "# the files the game started from\n";
  for (const GameFile& file : kGameFiles) {
    if (read_at_start(file))
      started.script += start_file_commands(file.name, read_text_file(file.name));
  }
  started.script += "# the keys, each at the retrace it arrived\n";
  started.last_frame = frame_count();
  recording_state = started;
  if (save_recording()) return true;
  recording_state = Recording{};
  return false;
}

void record_key(uint8_t code) {
  Recording& r = recording_state;
  if (!r.active) return;
  const uint64_t now = frame_count();
  if (r.line_open && now == r.last_frame) {
    r.script.pop_back();
    r.script.append(" ").append(key_token(code)).append("\n");
  } else {
    if (now > r.last_frame) r.script += wait_line(now - r.last_frame);
    r.script.append("key ").append(key_token(code)).append("\n");
    r.last_frame = now;
    r.line_open = true;
  }
  if (now - r.saved_frame >= kSaveEveryFrames) save_recording();
}

std::string recorded_script() {
  const Recording& r = recording_state;
  if (!r.active) return "";
  const uint64_t now = frame_count();
  std::string text = r.script;
  if (now > r.last_frame) text += wait_line(now - r.last_frame);
  return text.append("# recorded up to frame ").append(std::to_string(now)).append("\n");
}

bool save_recording() {
  Recording& r = recording_state;
  if (!r.active) return false;
  r.saved_frame = frame_count();
  // A link put where the recording goes is replaced: it never leads the
  // recording over another file.
  return r.path.empty() ||
         write_host_file(r.path, recorded_script(), WriteCheck::Writable, Links::Replace);
}

std::string recording_header(std::string_view program, std::string_view version) {
  char when[32] = "";
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  if (gmtime_r(&now, &utc)) std::strftime(when, sizeof when, "%Y-%m-%d %H:%M:%S UTC", &utc);
  return std::string(program)
      .append(" ")
      .append(version)
      .append(" recording, started ")
      .append(when);
}

bool recording() { return recording_state.active; }

void stop_recording() { recording_state = Recording{}; }
