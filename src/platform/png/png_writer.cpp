/*
 * Encodes 0xRRGGBB pixels as PNG bytes in memory through libpng and, when a file is wanted, hands
 * the finished bytes to write_host_file. Both file writers go through encode_png, so a failed
 * encoding returns false before any file is touched. The screen functions render into a buffer of
 * kMaxImagePixels and take the picture's real size from what render_screen returns.
 */
#include "platform/png/png_writer.h"

#include <png.h>

#include <vector>

#include "platform/files.h"
#include "platform/screen_image.h"

namespace {

void append_bytes(png_structp png, png_bytep data, png_size_t length) {
  // The io pointer is the string encode_png gave to png_set_write_fn.
  static_cast<std::string*>(png_get_io_ptr(png))
      ->append(reinterpret_cast<const char*>(data), length);
}

void no_flush(png_structp) {}

}  // namespace

std::optional<std::string> encode_png(const uint32_t* pixels, int width, int height) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return std::nullopt;
  png_infop info = png_create_info_struct(png);
  std::vector<png_byte> row(static_cast<size_t>(width) * 3);
  std::string bytes;
  // libpng reports an error by jumping back to this line, so it stands before the first write
  // call. row and bytes are declared above it, so the jump skips no destructor.
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, info ? &info : nullptr);
    return std::nullopt;
  }
  png_set_write_fn(png, &bytes, append_bytes, no_flush);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const uint32_t p = pixels[y * width + x];
      // The casts keep the low eight bits: 0xAA5500 becomes AA, 55, 00, red first.
      row[3 * x] = static_cast<png_byte>(p >> 16);
      row[3 * x + 1] = static_cast<png_byte>(p >> 8);
      row[3 * x + 2] = static_cast<png_byte>(p);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return bytes;
}

std::optional<std::string> screen_png() {
  std::vector<uint32_t> pixels(kMaxImagePixels);
  const ImageSize size = render_screen(pixels.data());
  return encode_png(pixels.data(), size.width, size.height);
}

bool write_png(const std::string& path, const uint32_t* pixels, int width, int height) {
  const auto bytes = encode_png(pixels, width, height);
  return bytes && write_host_file(path, *bytes);
}

bool write_screen_png(const std::string& path) {
  const auto bytes = screen_png();
  return bytes && write_host_file(path, *bytes);
}
