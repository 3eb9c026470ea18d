// The machine as the last stop left it, so that what has changed since
// stands out: every field, every byte of internal and external RAM.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "MachineFields.h"

// A byte of internal RAM (kIram) or external RAM (kXdata).
inline uint8_t MemoryByte(const MachineState& state, MemorySpace space, uint16_t address) {
  return space == MemorySpace::kIram ? state.iram[address & 0xFF] : state.xram[address];
}

class StopSnapshot {
 public:
  StopSnapshot();

  void Take(const MachineState& state, const uint8_t* sfr);

  bool Changed(const MachineField& field, const MachineValues& now) const {
    return ReadField(field, now) != ReadField(field, Values());
  }
  // Of internal or external RAM.
  bool MemoryChanged(MemorySpace space, uint16_t address, const MachineState& now) const {
    return MemoryByte(now, space, address) != MemoryByte(*kept, space, address);
  }
  MachineValues Values() const { return {*kept, sfr.data()}; }

 private:
  std::unique_ptr<MachineState> kept;  // 128 KiB of memories: not on the stack
  std::array<uint8_t, 256> sfr{};
};
