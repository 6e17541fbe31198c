// Records a round as a replay script: the files the game started from, then
// every key the game is given, at the retrace it arrived. divotcraft-replay
// plays the script back to the same files and screens.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Starts recording into path (a path on this system; empty: kept in memory
// only, for recorded_script), reading the game's files from the current
// directory; header is the first comment line. False when the recording
// cannot be written there.
bool start_recording(const std::string& path, const std::string& header);
// The first comment line of a recording: who made it, its version, when.
std::string recording_header(std::string_view program, std::string_view version);
// A key the game was given now.
void record_key(uint8_t code);
// The whole script so far, up to the present retrace.
std::string recorded_script();
// Writes it safely over the last one written; false when the write failed.
bool save_recording();
bool recording();
void stop_recording();
