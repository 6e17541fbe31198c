// The display adapter: CGA video memory and the buffers drawn into, the
// video modes and palettes, and the EGA planes of the display test.
#pragma once

#include <cstdint>

// CGA layout: two banks of 100 scanlines, 80 bytes a scanline, 4 pixels a byte.
inline constexpr uint16_t kScreenBytes = 16192;   // what the display shows
inline constexpr uint16_t kBufferBytes = 0x4000;  // what a buffer holds (16 KB)
inline constexpr uint16_t kBufferMask = kBufferBytes - 1;
inline constexpr uint16_t kOddBank = 0x2000;
inline constexpr int kScreenWidth = 320;
inline constexpr int kScreenHeight = 200;
inline constexpr int kBytesPerLine = 80;

// Byte offset of the byte holding pixel (x, y): even scanlines from 0, odd
// ones from kOddBank.
inline constexpr uint16_t pixel_offset(int x, int y) {
  return static_cast<uint16_t>((y % 2 ? kOddBank : 0) + (y / 2) * kBytesPerLine + x / 4);
}

// EGA mode 10h: four 64 KB bit planes, 640 x 350.
inline constexpr int kEgaWidth = 640;
inline constexpr int kEgaHeight = 350;
inline constexpr uint32_t kEgaPlaneBytes = 0x10000;

enum class VideoMode : uint8_t { Text, Cga, Ega };
enum class Palette : uint8_t { Game, Menu };

// The buffers that drawing writes into. Every index is masked to the 16 KB of
// a buffer, as CGA memory mirrors itself, so no offset can leave the table.
extern uint8_t video_memory[kBufferBytes];
extern uint8_t BackBuffer[kBufferBytes];
extern uint8_t* draw_target;

inline uint8_t& target_byte(uint16_t offset) { return draw_target[offset & kBufferMask]; }

// Video modes and palettes.
void set_graphics_mode();
void set_ega_mode();
void set_text_mode();
void set_menu_palette();
void set_game_palette();
void init_game_video();
VideoMode video_mode();
Palette current_palette();

// Byte fills and copies on screen buffers.
void fill_rows(uint16_t offset, uint16_t count, uint16_t stride, int16_t rows, uint8_t fill);
void copy_bytes(const uint8_t* source_buffer, uint16_t source_offset, uint8_t* dest_buffer,
                uint16_t dest_offset, uint16_t count);

// EGA graphics controller and memory, for the display test.
void ega_port_write(uint16_t port, uint8_t value);
void ega_set_reset(uint8_t value);
void ega_write(uint16_t offset, uint8_t value);
uint8_t ega_read(uint16_t offset);
uint8_t ega_plane_byte(int plane, uint16_t offset);
// A stand-in adapter whose planes read back wrongly, to exercise the failing test.
void set_ega_faulty(bool faulty);

// Program-start state of the video hardware, for reset_machine.
void reset_video();
