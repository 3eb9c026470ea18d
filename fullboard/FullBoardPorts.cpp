#include "FullBoardPorts.h"

#include "FullBoardState.h"

#include "ServiceBinding.h"

namespace {

constexpr uint8_t kBlankDigit = 0xFF;
constexpr int32_t kIdleTicks = 3;

enum PortIndex { kPort0, kPort1, kPort2, kPort3 };

void ReadPort(uint32_t sfr, uint32_t& value, PortIndex port) {
  hostApi.AgsiReadSFR(sfr, &value, &fullBoard.ports.secondOutputs[port], 0xFF);
}

}  // namespace

void OnP1Write() {
  FullBoardPorts& ports = fullBoard.ports;
  ReadPort(kSfrP1, ports.p1Current, kPort1);
  if (ports.p1Current != ports.p1Last) {
    ports.p1Last = ports.p1Current;
    hostApi.AgsiUpdateWindows();
  }
}

// A refresh only when P0 differs from what the same scan position carried one
// cycle earlier: a display scanning unchanged digits costs nothing.
void OnP2Write() {
  FullBoardPorts& ports = fullBoard.ports;
  ReadPort(kSfrP2, ports.p2Current, kPort2);
  uint32_t& seen = ports.positionSegments[ports.scanPosition];
  if (seen != ports.p0Current) {
    seen = ports.p0Current;
    hostApi.AgsiUpdateWindows();
  }
}

void OnP0Write() {
  FullBoardPorts& ports = fullBoard.ports;
  ReadPort(kSfrP0, ports.p0Current, kPort0);
  ports.scanPosition = (ports.scanPosition + 1) % kDigitCount;
  ports.scanSeen = 1;
  ports.scanCountdown = kIdleTicks;
}

// Pressed keys of the rows driven low pull their column lines low before the
// program takes the value; the board never drives a line high.
void OnP3Read() {
  FullBoardPorts& ports = fullBoard.ports;
  ReadPort(kSfrP3, ports.p3Current, kPort3);
  for (int row = 0; row < kKeypadSize; ++row) {
    if (ports.p3Current & KeypadRowMask(row)) continue;
    for (int column = 0; column < kKeypadSize; ++column) {
      if (ports.keyDown[kKeypadSize * row + column] == 1) {
        hostApi.AgsiWriteSFR(kSfrP3, 0, KeypadColumnMask(column));
      }
    }
  }
}

void ComposeDigits(bool simRunning) {
  FullBoardPorts& ports = fullBoard.ports;
  uint8_t select = static_cast<uint8_t>(ports.p2Current);
  uint8_t segments = static_cast<uint8_t>(ports.p0Current);
  for (int bit = 0; bit < kDigitCount; ++bit) {
    uint8_t& digit = ports.digitSegments[kDigitCount - 1 - bit];
    if (!(select & (1u << bit))) {
      digit = segments;
    } else if (!simRunning) {
      digit = kBlankDigit;
    }
  }
}

void ScanIdleTick(uint32_t& simRunning) {
  FullBoardPorts& ports = fullBoard.ports;
  if (!ports.scanSeen) return;
  if (--ports.scanCountdown == 0) {
    simRunning = 0;
    hostApi.AgsiUpdateWindows();
  } else {
    simRunning = 1;
  }
}
