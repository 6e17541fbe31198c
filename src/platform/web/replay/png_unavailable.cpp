// The replay tool built as WebAssembly (for the cross-build check) has no PNG
// library: `shot` fails there as an unwritable file does.
#include "platform/png/png_writer.h"

std::optional<std::string> encode_png(const uint32_t*, int, int) { return std::nullopt; }

std::optional<std::string> screen_png() { return std::nullopt; }

bool write_png(const std::string&, const uint32_t*, int, int) { return false; }

bool write_screen_png(const std::string&) { return false; }
