// The replay tool built as WebAssembly (for the cross-build check) has no PNG
// library: `shot` fails there as an unwritable file does.
#include "platform/png/png_writer.h"

bool write_png(const std::string&, const uint32_t*, int, int) { return false; }

bool write_screen_png(const std::string&) { return false; }
