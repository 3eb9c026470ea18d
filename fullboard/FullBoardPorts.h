// The electrical side of the full experiment board: what the program drives
// onto P0..P3, the state that turns the multiplexed P0/P2 traffic into eight
// digits, and the keypad keys that pull P3's column lines low.
#pragma once

#include <cstdint>

// No 8-bit port value equals it, so the first P2 write at each scan position
// always counts as a change.
constexpr uint32_t kNoSegments = 0xFFFF;

// All 0 at load but the segments last seen at each scan position.
struct FullBoardPorts {
  uint32_t p0Current;
  uint32_t p1Current;
  uint32_t p2Current;
  uint32_t p3Current;
  uint32_t secondOutputs[4];  // the host's second read outputs; unused
  uint32_t p1Last;
  int32_t scanPosition;
  uint32_t positionSegments[8] = {kNoSegments, kNoSegments, kNoSegments, kNoSegments,
                                  kNoSegments, kNoSegments, kNoSegments, kNoSegments};
  uint32_t scanSeen;
  int32_t scanCountdown;
  uint32_t keyDown[16];
  uint8_t digitSegments[8];
};

constexpr int kDigitCount = 8;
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

// Copies the current P0 into every digit P2 selects (active low); unselected
// digits keep their segments while the scan runs and go blank once it stops.
void ComposeDigits(bool simRunning);

// One 250 ms tick of the countdown that notices the program stopped scanning.
void ScanIdleTick(uint32_t& simRunning);
