// The electrical side of the full experiment board: what the program drives
// onto P0..P3, the eight digits the eye sees in the multiplexed P0/P2
// traffic, and the keypad keys that pull P3's column lines low.
#pragma once

#include <cstdint>

#include "DisplayPersistence.h"

// The port words, flags and keys all 0 at load.
struct FullBoardPorts {
  uint32_t p0Current;
  uint32_t p1Current;
  uint32_t p2Current;
  uint32_t p3Current;
  uint32_t secondOutputs[4];  // the host's second read outputs; unused
  uint32_t p1Last;
  uint32_t scanSeen;
  int32_t scanCountdown;
  uint32_t keyDown[16];
  DisplayPersistence display;
};

constexpr int kKeypadSize = 4;
constexpr int kKeyCount = kKeypadSize * kKeypadSize;

// Key k = 4 * row + column; rows are scanned low on P3.7..P3.4, columns are
// read on P3.3..P3.0.
constexpr uint32_t KeypadRowMask(int row) { return 0x80u >> row; }
constexpr uint32_t KeypadColumnMask(int column) { return 0x08u >> column; }

void OnP1Write();
void OnP2Write();
void OnP0Write();
void OnP3Read();

// The eight segment bytes the display shows now, leftmost first.
const uint8_t* ComposeDigits();

// One 250 ms tick, after the run-state poll: the scan counts as stopped when
// the poll found the clock standing, or when the program has not written P0
// for three ticks.
void ScanIdleTick(bool clockMoving);
