// The picture in a real window: read back from the X server with xwd, as the
// desktop shows it, in both scaling modes; and the window's pacing log.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/sdl/sdl_platform.h"

namespace {

constexpr uint32_t kCyan = 0x00AAAA;     // colour 1 of the game palette
constexpr uint32_t kMagenta = 0xAA00AA;  // colour 2
constexpr uint32_t kGrey = 0xAAAAAA;     // colour 3

// The window's pixels as the X server holds them (an xwd dump, 32 bits a
// pixel), as 0xRRGGBB.
struct WindowPixels {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;
  uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

uint32_t big_endian(const std::string& bytes, size_t field) {
  uint32_t value = 0;
  for (size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<uint8_t>(bytes[field * 4 + i]);
  return value;
}

WindowPixels read_window() {
  const std::string dump = (std::filesystem::temp_directory_path() /
                            ("divotcraft-window-" + std::to_string(::getpid()) + ".xwd"))
                               .string();
  const int status = std::system(
      ("xwd -silent -id \"$(xdotool search --sync --name '^divotcraft$' | head -1)\" > " + dump)
          .c_str());
  EXPECT_EQ(status, 0);
  std::ifstream file(dump, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::filesystem::remove(dump);
  WindowPixels out;
  if (bytes.size() < 100) return out;
  const uint32_t header = big_endian(bytes, 0);
  out.width = static_cast<int>(big_endian(bytes, 4));
  out.height = static_cast<int>(big_endian(bytes, 5));
  const bool lsb_first = big_endian(bytes, 7) == 0;
  const uint32_t line = big_endian(bytes, 12);
  const size_t data = header + big_endian(bytes, 19) * 12;
  EXPECT_EQ(line, static_cast<uint32_t>(out.width) * 4) << "32 bits a pixel";
  if (bytes.size() < data + static_cast<size_t>(line) * out.height) return {};
  for (int y = 0; y < out.height; ++y) {
    for (int x = 0; x < out.width; ++x) {
      const auto* p = reinterpret_cast<const uint8_t*>(bytes.data() + data + y * line + x * 4);
      out.pixels.push_back(lsb_first ? (p[2] << 16 | p[1] << 8 | p[0])
                                     : (p[1] << 16 | p[2] << 8 | p[3]));
    }
  }
  return out;
}

// The top 100 rows cyan, the bottom grey, the left 80 columns magenta.
void draw_quarters() {
  init_game_video();
  for (int y = 0; y < kScreenHeight; ++y) {
    const uint8_t fill = y < 100 ? 0x55 : 0xFF;
    for (int x = 0; x < kBytesPerLine; ++x) video_memory[pixel_offset(x * 4, y)] = fill;
    for (int x = 0; x < 20; ++x) video_memory[pixel_offset(x * 4, y)] = 0xAA;
  }
}

// The quarters in a window with these options, as the X server shows them
// once a few retraces have passed.
WindowPixels shown_in(const BackendOptions& options) {
  SdlPlatform window(options);
  EXPECT_TRUE(window.ready());
  if (!window.ready()) return {};
  draw_quarters();
  wait_frames(10);
  return read_window();
}

TEST(WindowPictureUnderX, SmoothFillsTheDefaultWindowWithSharpEdges) {
  const WindowPixels got = shown_in(BackendOptions{});
  ASSERT_EQ(got.width, 960);
  ASSERT_EQ(got.height, 720);
  // Three window columns a screen column, exactly: the magenta edge at 240.
  EXPECT_EQ(got.at(239, 100), kMagenta);
  EXPECT_EQ(got.at(240, 100), kCyan);
  // 3.6 window rows a screen row: row 100 of the screen starts at 360, and
  // the one row where two screen rows meet is a blend of both.
  EXPECT_EQ(got.at(500, 358), kCyan);
  EXPECT_EQ(got.at(500, 361), kGrey);
  const uint32_t edge = got.at(500, 359) == kCyan ? got.at(500, 360) : got.at(500, 359);
  EXPECT_NE(edge, kCyan);
  EXPECT_NE(edge, kGrey);
  EXPECT_EQ(edge & 0x00FF00, 0x00AA00u);
  // No bars: the corners are the picture's.
  EXPECT_EQ(got.at(0, 0), kMagenta);
  EXPECT_EQ(got.at(959, 719), kGrey);
}

TEST(WindowPictureUnderX, SharpEnlargesEachAxisByAWholeNumberBetweenBars) {
  BackendOptions options;
  options.width = 1000;
  options.height = 800;
  options.scale = ScaleMode::Sharp;
  const WindowPixels got = shown_in(options);
  ASSERT_EQ(got.width, 1000);
  ASSERT_EQ(got.height, 800);
  // 3 x 4 from column 20: a black bar of 20 columns at each side.
  EXPECT_EQ(got.at(19, 10), 0x000000u);
  EXPECT_EQ(got.at(980, 10), 0x000000u);
  EXPECT_EQ(got.at(20, 0), kMagenta);
  EXPECT_EQ(got.at(20 + 239, 10), kMagenta);
  EXPECT_EQ(got.at(20 + 240, 10), kCyan);
  // Four rows a screen row, no blends.
  EXPECT_EQ(got.at(500, 399), kCyan);
  EXPECT_EQ(got.at(500, 400), kGrey);
  EXPECT_EQ(got.at(979, 799), kGrey);
}

// One line a retrace: deadlines 1/60 s apart, each reached no earlier, and a
// new picture only when the screen changed.
TEST(WindowPictureUnderX, ThePacingLogHasALineForEveryRetrace) {
  const std::string log =
      (std::filesystem::temp_directory_path() / ("divotcraft-pacing-" + std::to_string(::getpid())))
          .string();
  {
    BackendOptions options;
    options.pacing_log = log;
    SdlPlatform window(options);
    ASSERT_TRUE(window.ready());
    draw_quarters();
    wait_frames(10);
    video_memory[0] = 0x00;  // one changed byte
    wait_frames(10);
  }
  std::ifstream file(log);
  std::vector<long long> deadlines, reached;
  std::vector<int> presented;
  for (std::string line; std::getline(file, line);) {
    std::istringstream fields(line);
    long long d = 0, r = 0;
    int p = -1;
    ASSERT_TRUE(fields >> d >> r >> p) << line;
    deadlines.push_back(d), reached.push_back(r), presented.push_back(p);
  }
  std::filesystem::remove(log);
  ASSERT_EQ(deadlines.size(), 20u);
  constexpr long long kFrameNs = 1'000'000'000 / 60;
  for (size_t i = 0; i < deadlines.size(); ++i) {
    if (i > 0) {
      EXPECT_NEAR(deadlines[i] - deadlines[i - 1], kFrameNs, 1) << i;
    }
    EXPECT_GE(reached[i], deadlines[i] - 1) << i;
  }
  EXPECT_EQ(presented[0], 1);   // the quarters
  EXPECT_EQ(presented[5], 0);   // nothing new
  EXPECT_EQ(presented[10], 1);  // the changed byte
  EXPECT_EQ(presented[15], 0);
}

}  // namespace
