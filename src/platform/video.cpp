// Video memory, modes and palettes, and the EGA graphics controller.
#include "platform/video.h"

#include <array>
#include <cstring>

// Keeps an in-memory model of the display adapter that the rest of the program draws into and
// queries. CGA drawing goes through draw_target, which starts at video_memory, with offsets
// wrapping at 16 KB. EGA access is separate: port writes pick a register and load it, and those
// registers then decide how ega_write and ega_read treat the four planes. Mode and palette are
// only recorded here for others to read.
uint8_t video_memory[kBufferBytes];
uint8_t BackBuffer[kBufferBytes];
uint8_t* draw_target = video_memory;

namespace {

constexpr uint16_t kEgaIndexPort = 0x3CE;
constexpr uint16_t kEgaDataPort = 0x3CF;
constexpr uint8_t kRegSetReset = 0;
constexpr uint8_t kRegEnableSetReset = 1;
constexpr uint8_t kRegReadMap = 4;
constexpr uint8_t kRegBitMask = 8;
constexpr int kEgaRegisters = 16;

struct VideoState {
  VideoMode mode = VideoMode::Text;
  Palette palette = Palette::Game;
  std::array<std::array<uint8_t, kEgaPlaneBytes>, 4> planes{};
  std::array<uint8_t, kEgaRegisters> registers{};
  uint8_t index = 0;
  bool faulty = false;
};

VideoState video;

void reset_ega_registers() {
  video.registers.fill(0);
  // A zero bit mask would make ega_write keep every old bit, so the cleared state needs all eight
  // bits open.
  video.registers[kRegBitMask] = 0xFF;
  video.index = 0;
}

}  // namespace

// Blanks video_memory only; BackBuffer and draw_target stay as they were, which is why
// init_game_video resets the target itself.
void set_graphics_mode() {
  std::memset(video_memory, 0, sizeof video_memory);
  video.mode = VideoMode::Cga;
}

void set_ega_mode() {
  for (auto& plane : video.planes) plane.fill(0);
  reset_ega_registers();
  video.mode = VideoMode::Ega;
}

void set_text_mode() { video.mode = VideoMode::Text; }
void set_menu_palette() { video.palette = Palette::Menu; }
void set_game_palette() { video.palette = Palette::Game; }

void init_game_video() {
  draw_target = video_memory;
  set_graphics_mode();
  set_game_palette();
}

VideoMode video_mode() { return video.mode; }
Palette current_palette() { return video.palette; }

// Runs that stay inside the buffer are plain memory fills and copies; only a
// run that wraps past its end takes the byte-by-byte road of the mirror.
void fill_rows(uint16_t offset, uint16_t count, uint16_t stride, int16_t rows, uint8_t fill) {
  for (int16_t r = 0; r < rows; ++r) {
    // Each row wraps on its own: offset 0x3FF0 with stride 80 puts row 1 at 0x4040, masked to
    // 0x0040.
    const uint16_t start = static_cast<uint16_t>(offset + r * stride) & kBufferMask;
    if (start + count <= kBufferBytes) {
      std::memset(draw_target + start, fill, count);
      continue;
    }
    for (uint16_t i = 0; i < count; ++i) target_byte(static_cast<uint16_t>(start + i)) = fill;
  }
}

void copy_bytes(const uint8_t* source_buffer, uint16_t source_offset, uint8_t* dest_buffer,
                uint16_t dest_offset, uint16_t count) {
  source_offset &= kBufferMask;
  dest_offset &= kBufferMask;
  const bool inside = source_offset + count <= kBufferBytes && dest_offset + count <= kBufferBytes;
  // Ranges within one buffer may overlap, which memcpy does not allow, so they take the ascending
  // loop. Copying 3 bytes from offset 0 to 1 there repeats byte 0 three times.
  if (inside && source_buffer != dest_buffer) {
    std::memcpy(dest_buffer + dest_offset, source_buffer + source_offset, count);
    return;
  }
  for (uint16_t i = 0; i < count; ++i) {
    dest_buffer[(dest_offset + i) & kBufferMask] = source_buffer[(source_offset + i) & kBufferMask];
  }
}

void ega_port_write(uint16_t port, uint8_t value) {
  if (port == kEgaIndexPort) {
    // Four bits are kept so the index stays inside the register array; 0x18 selects register 8.
    video.index = value & (kEgaRegisters - 1);
  } else if (port == kEgaDataPort) {
    video.registers[video.index] = value;
  }
}

// Planes whose bit is set in value will store ones whatever byte is written; with 0x05, planes 0
// and 2 do, while 1 and 3 take the byte. The index is left at register 0.
void ega_set_reset(uint8_t value) {
  ega_port_write(kEgaIndexPort, kRegEnableSetReset);
  ega_port_write(kEgaDataPort, value);
  ega_port_write(kEgaIndexPort, kRegSetReset);
  ega_port_write(kEgaDataPort, 0xFF);
}

// Write mode 0: planes enabled for set/reset take the set/reset bit, the
// others the processor's byte, through the bit mask.
void ega_write(uint16_t offset, uint8_t value) {
  const uint8_t enable = video.registers[kRegEnableSetReset];
  const uint8_t set_reset = video.registers[kRegSetReset];
  const uint8_t mask = video.registers[kRegBitMask];
  for (int plane = 0; plane < 4; ++plane) {
    uint8_t data = value;
    if (enable & (1u << plane)) data = (set_reset & (1u << plane)) ? 0xFF : 0x00;
    uint8_t& cell = video.planes[plane][offset];
    // Cell 0xF0, data 0xAA and mask 0x0F give 0xFA.
    cell = static_cast<uint8_t>((cell & ~mask) | (data & mask));
  }
}

uint8_t ega_read(uint16_t offset) {
  const int plane = video.registers[kRegReadMap] & 3;
  const uint8_t value = video.planes[plane][offset];
  // Only the value returned is inverted; ega_plane_byte still shows what is stored.
  return video.faulty ? static_cast<uint8_t>(~value) : value;
}

uint8_t ega_plane_byte(int plane, uint16_t offset) { return video.planes[plane & 3][offset]; }

void set_ega_faulty(bool faulty) { video.faulty = faulty; }

void reset_video() {
  std::memset(video_memory, 0, sizeof video_memory);
  std::memset(BackBuffer, 0, sizeof BackBuffer);
  draw_target = video_memory;
  video.mode = VideoMode::Text;
  video.palette = Palette::Game;
  for (auto& plane : video.planes) plane.fill(0);
  video.faulty = false;
  reset_ega_registers();
}
