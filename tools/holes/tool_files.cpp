/*
 * Connects the commands to the platform's file functions, with an empty output path standing for
 * standard output.
 */
#include "tool_files.h"

#include <iostream>

std::optional<std::string> read_tool_file(const std::string& path, size_t limit) {
  return read_host_file(path, limit);
}

bool write_tool_output(const std::string& path, std::string_view bytes) {
  if (path.empty()) {
    std::cout.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Flushed first so that a failed write shows in the result.
    std::cout.flush();
    return static_cast<bool>(std::cout);
  }
  return write_host_file(path, bytes);
}
