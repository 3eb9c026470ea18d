#include "FullBoardPorts.h"

#include "FullBoardState.h"

#include "ServiceBinding.h"

namespace {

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

// A refresh only when what a digit shows changes: a display scanning
// unchanged digits costs nothing.
void OnP2Write() {
  FullBoardPorts& ports = fullBoard.ports;
  ReadPort(kSfrP2, ports.p2Current, kPort2);
  const uint64_t now = hostApi.AgsiGetClock();
  if (ports.display.OnSelect(now, static_cast<uint8_t>(ports.p2Current))) {
    hostApi.AgsiUpdateWindows();
  }
}

// The first P0 write after a stop asks for a refresh by itself, so that a
// display blanked while the scan stood comes back.
void OnP0Write() {
  FullBoardPorts& ports = fullBoard.ports;
  ReadPort(kSfrP0, ports.p0Current, kPort0);
  const uint64_t now = hostApi.AgsiGetClock();
  bool changed = ports.display.OnSegments(now, static_cast<uint8_t>(ports.p0Current));
  changed |= ports.display.RestartScan();
  ports.scanSeen = 1;
  ports.scanCountdown = kIdleTicks;
  if (changed) hostApi.AgsiUpdateWindows();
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

const uint8_t* ComposeDigits() {
  DisplayPersistence& display = fullBoard.ports.display;
  display.Compose(hostApi.AgsiGetClock());
  return display.Digits();
}

// The countdown's refresh comes whatever the digits show; the poll's stop
// asks for one only when a digit goes dark by it, since the poll asks for
// its own.
void ScanIdleTick(bool clockMoving) {
  FullBoardPorts& ports = fullBoard.ports;
  bool refresh = !clockMoving && ports.display.StopScan();
  if (ports.scanSeen && --ports.scanCountdown == 0) {
    ports.display.StopScan();
    refresh = true;
  }
  if (refresh) hostApi.AgsiUpdateWindows();
}
