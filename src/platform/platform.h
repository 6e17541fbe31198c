// The emulated PC: CGA and EGA video memory, palettes, the key queue, the
// retrace clock, the speaker and the file and console services. Game code
// reaches the machine through these operations only; the backend that shows
// it (window or headless) plugs in through backend.h.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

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

// Key codes: ASCII, or 0x80 + scan code for the cursor block.
inline constexpr uint8_t kKeyEnter = 0x0D;
inline constexpr uint8_t kKeyEsc = 0x1B;
inline constexpr uint8_t kKeyBackspace = 0x08;
inline constexpr uint8_t kKeyTab = 0x09;
inline constexpr uint8_t kKeySpace = 0x20;
inline constexpr uint8_t kKeyHome = 0xC7;
inline constexpr uint8_t kKeyUp = 0xC8;
inline constexpr uint8_t kKeyPgUp = 0xC9;
inline constexpr uint8_t kKeyLeft = 0xCB;
inline constexpr uint8_t kKeyRight = 0xCD;
inline constexpr uint8_t kKeyEnd = 0xCF;
inline constexpr uint8_t kKeyDown = 0xD0;
inline constexpr uint8_t kKeyPgDn = 0xD1;
inline constexpr uint16_t kNoKey = 0xFFFF;
inline constexpr int kKeyQueueSize = 16;
// Empty peeks after which a peek waits for one retrace itself.
inline constexpr int kPollsPerFrame = 50;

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

// The retrace clock.
void wait_retrace();
void wait_frames(int16_t n);
uint64_t frame_count();

// Keyboard.
uint16_t peek_key();
uint8_t read_key();
void push_key(uint8_t code);  // from the backend: a key press

// Speaker.
void speaker_on(uint16_t divisor);
void speaker_off();
bool speaker_is_on();
uint16_t speaker_divisor();

// Files in the current directory. Names are the game's own DOS names; they
// are case-insensitive and stored upper case, with '\' as the directory
// separator. Reads are bounded; writes replace the file atomically, so a crash
// or a full disk never leaves a half-written file and a failed write keeps the
// old one.
inline constexpr size_t kMaxFileBytes = 1 << 20;
std::string host_file_name(std::string_view dos_name);
std::optional<std::string> read_text_file(std::string_view dos_name);
bool write_text_file(std::string_view dos_name, std::string_view contents);

// The console, used after leaving graphics mode.
void console_print(std::string_view text);

// Thrown by a backend when the program must end at once (the window was
// closed, or a headless run ran out of script). Files are never open across a
// wait, so unwinding from a wait leaves none half written.
struct ProgramEnd {
  int status = 0;
};

// Program-start values of the emulated machine.
void reset_machine();
