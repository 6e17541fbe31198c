// Base64 (RFC 4648, with padding), for the bytes of files inside a script.
#pragma once

#include <optional>
#include <string>
#include <string_view>

std::string encode_base64(std::string_view bytes);
// Nothing when the text is not whole base64: a stray character, a length that
// is not a multiple of 4, or padding anywhere but at the end.
std::optional<std::string> decode_base64(std::string_view text);
