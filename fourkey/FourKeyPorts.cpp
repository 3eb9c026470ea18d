#include "FourKeyPorts.h"

#include "FourKeyState.h"
#include "ServiceBinding.h"

void OnP1Write() {
  FourKeyPorts& ports = fourKeyBoard.ports;
  hostApi.AgsiReadSFR(kSfrP1, &ports.p1Current, &ports.secondOutput, 0xFF);
  if (ports.p1Current != ports.p1Last) {
    ports.p1Last = ports.p1Current;
    hostApi.AgsiUpdateWindows();
  }
}

namespace {

void WriteKeyLine(int key) {
  const uint32_t level = fourKeyBoard.ports.keyDown[key] ? 0x00 : 0xFF;
  hostApi.AgsiWriteSFR(kSfrP3, level, FourKeyMask(key));
}

}  // namespace

// Every read of P3 sees each key line as the key stands: low while held, high
// otherwise, whatever the program last wrote to it.
void OnP3Read() {
  for (int key = 0; key < kFourKeyCount; ++key) WriteKeyLine(key);
}

void SetKey(int key, bool down) {
  uint32_t& state = fourKeyBoard.ports.keyDown[key];
  if (state == (down ? 1u : 0u)) return;
  state = down ? 1 : 0;
  WriteKeyLine(key);
}
