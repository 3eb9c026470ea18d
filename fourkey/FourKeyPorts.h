// The electrical side of the four-key board: P1 drives the LEDs and the keys
// pull P3.2..P3.5 low.
#pragma once

#include <cstdint>

constexpr int kFourKeyCount = 4;

struct FourKeyPorts {
  uint32_t p1Last;
  uint32_t keyDown[kFourKeyCount];  // key k sits on P3.(2 + k)
  uint32_t secondOutput;            // the host's second read output; unused
  uint32_t p1Current;
};

constexpr uint32_t FourKeyMask(int key) { return 0x04u << key; }

void OnP1Write();
void OnP3Read();

// Holds or releases a key. Its line follows at once, low while held, so the
// chip's interrupt and counter inputs see the edge without a read of P3.
void SetKey(int key, bool down);
