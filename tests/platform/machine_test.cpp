/*
 * Checks the emulated PC under the game: keys and frame counting, video memory in two graphics
 * modes, speaker reports to a backend, and files whose names ignore case. The tests call free
 * functions over shared machine state, so they rely on their fixture to start with an empty key
 * queue, no frames and clear memory.
 */
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/backend.h"
#include "platform/keys.h"
#include "support/machine_fixture.h"
#include "support/ordinary_user.h"
#include "support/replay_run.h"
#include "support/scratch_fixture.h"

namespace {

using Machine = FreshMachine;

TEST_F(Machine, PeekLeavesTheKeyAndReadTakesIt) {
  push_key(kKeyPgUp);
  EXPECT_EQ(peek_key(), 0xC9);
  EXPECT_EQ(peek_key(), 0xC9);
  EXPECT_EQ(read_key(), 0xC9);
  EXPECT_EQ(peek_key(), kNoKey);
}

// A full queue drops new keys and keeps the old: 'a' to 'p' come out, 'q' to 't' are lost.
TEST_F(Machine, QueueHoldsSixteenKeys) {
  for (int i = 0; i < 20; ++i) push_key(static_cast<uint8_t>('a' + i));
  for (int i = 0; i < kKeyQueueSize; ++i) EXPECT_EQ(read_key(), 'a' + i);
  EXPECT_EQ(peek_key(), kNoKey);
}

// Polling an empty queue moves time on, so a loop waiting for a key still makes frames. The
// retrace wait adds frame 2, and 49 more polls fall one short of a third.
TEST_F(Machine, FiftyEmptyPollsMakeOneFrame) {
  for (int i = 0; i < 49; ++i) peek_key();
  EXPECT_EQ(frame_count(), 0u);
  peek_key();
  EXPECT_EQ(frame_count(), 1u);
  wait_retrace();
  for (int i = 0; i < 49; ++i) peek_key();
  EXPECT_EQ(frame_count(), 2u) << "a retrace wait restarts the count";
}

TEST_F(Machine, WaitFramesOfZeroOrLessReturnsAtOnce) {
  wait_frames(0);
  wait_frames(-5);
  EXPECT_EQ(frame_count(), 0u);
  wait_frames(3);
  EXPECT_EQ(frame_count(), 3u);
}

TEST_F(Machine, FillRowsOfNoRowsWritesNothing) {
  fill_rows(0, 80, 80, 0, 0xFF);
  EXPECT_EQ(video_memory[0], 0);
  // Two rows of three bytes, 80 apart, cover offsets 10 to 12 and 90 to 92.
  fill_rows(10, 3, 80, 2, 0xFF);
  EXPECT_EQ(video_memory[10], 0xFF);
  EXPECT_EQ(video_memory[92], 0xFF);
  EXPECT_EQ(video_memory[13], 0);
}

TEST_F(Machine, OffsetsWrapInsideTheBuffer) {
  fill_rows(0xFFFF, 2, 0, 1, 0x55);
  EXPECT_EQ(video_memory[kBufferMask], 0x55);
  EXPECT_EQ(video_memory[0], 0x55);
}

TEST_F(Machine, SettingAModeClearsItsMemory) {
  video_memory[100] = 7;
  set_graphics_mode();
  EXPECT_EQ(video_memory[100], 0);
  // Colour 5 includes plane 0, so if it outlived the mode change, the write below would leave 0xFF
  // there.
  ega_set_reset(5);
  set_ega_mode();
  ega_write(0, 0);
  EXPECT_EQ(ega_plane_byte(0, 0), 0) << "mode 10h resets set/reset";
}

// The colour's bits, not the 0 written, decide the planes: colour 5 gives 0xFF in planes 0 and 2.
// Graphics controller register 4 selects the plane to read.
TEST_F(Machine, EgaSetResetWritesTheColourIntoTheEnabledPlanes) {
  set_ega_mode();
  for (uint8_t colour = 0; colour < 16; ++colour) {
    ega_set_reset(colour);
    ega_write(0xFFFF, 0);
    for (int plane = 0; plane < 4; ++plane) {
      ega_port_write(0x3CE, 4);
      ega_port_write(0x3CF, static_cast<uint8_t>(plane));
      EXPECT_EQ(ega_read(0xFFFF), (colour >> plane) & 1 ? 0xFF : 0x00);
    }
  }
  set_ega_faulty(true);
  ega_port_write(0x3CE, 4);
  ega_port_write(0x3CF, 0);
  EXPECT_NE(ega_read(0xFFFF), ega_plane_byte(0, 0xFFFF));
}

int speaker_events = 0;
void count_speaker(bool, uint16_t) { ++speaker_events; }
void no_retrace(bool) {}
void no_peek(bool) {}

TEST_F(Machine, SpeakerChangesReachTheBackend) {
  const Backend counting{no_retrace, no_peek, count_speaker};
  install_backend(&counting);
  speaker_events = 0;
  speaker_on(1000);
  EXPECT_TRUE(speaker_is_on());
  EXPECT_EQ(speaker_divisor(), 1000);
  speaker_off();
  EXPECT_FALSE(speaker_is_on());
  // A failed EXPECT does not end the test, so the local backend is always uninstalled before it
  // goes out of scope.
  install_backend(nullptr);
  EXPECT_EQ(speaker_events, 2);
}

using Files = FreshMachineInScratchDir;

TEST_F(Files, NamesAreOneFileWhateverTheirCase) {
  ASSERT_TRUE(write_text_file("score.lk", "1 2 3"));
  EXPECT_TRUE(dir_.exists("SCORE.LK"));
  EXPECT_FALSE(dir_.exists("score.lk"));
  EXPECT_EQ(read_text_file("SCORE.LK").value(), "1 2 3");
  EXPECT_EQ(host_file_name("POMPANO\\pompano.1"), "POMPANO/POMPANO.1");
  EXPECT_FALSE(read_text_file("MISSING.LK").has_value());
}

TEST_F(Files, AFailedWriteKeepsTheOldFileAndLeavesNoTemporary) {
  ASSERT_TRUE(write_text_file("SETUP.LK", "player1 0\n"));
  // Root ignores permission bits, so the write must run as an ordinary user for mode 0555 to stop
  // it.
  hand_to_ordinary_user(dir_);
  ::chmod(dir_.path().c_str(), 0555);
  EXPECT_EQ(run_as_ordinary_user([] { return write_text_file("SETUP.LK", "other 4\n") ? 1 : 0; }),
            0);
  ::chmod(dir_.path().c_str(), 0755);
  EXPECT_EQ(dir_.read("SETUP.LK"), "player1 0\n");
  int entries = 0;
  for (auto& entry : std::filesystem::directory_iterator(dir_.path())) {
    (void)entry;
    ++entries;
  }
  EXPECT_EQ(entries, 1);
}

TEST_F(Files, AWriteThatCannotReplaceReportsFailureAndCleansUp) {
  // A file cannot be renamed over a directory, yet the parent stays writable, so a temporary can
  // be created before the write fails.
  std::filesystem::create_directories(dir_.path() / "ORDER.FRM" / "inside");
  EXPECT_FALSE(write_text_file("ORDER.FRM", "form\n"));
  EXPECT_TRUE(std::filesystem::is_directory(dir_.path() / "ORDER.FRM"));
  int entries = 0;
  for (auto& entry : std::filesystem::directory_iterator(dir_.path())) {
    (void)entry;
    ++entries;
  }
  EXPECT_EQ(entries, 1) << "the temporary file was left behind";
}

}  // namespace
