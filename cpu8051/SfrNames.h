// The names of the SFRs and of their addressable bits, for everything that
// shows the machine to a person: the runner's state printout, the
// disassembler and the machine window. Each name is marked with the chips
// that have it; the spellings are those the 8051 assembler of SDCC accepts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// A set of chips, as bits.
enum Chip : uint8_t {
  kChip8051 = 0x01,
  kChip8052 = 0x02,
};
constexpr uint8_t kAllChips = kChip8051 | kChip8052;

struct SfrName {
  const char* name;
  uint8_t address;
  uint8_t chips;
  uint8_t unusedBits = 0;  // of a bit-addressable SFR: no chip has them, nor a name
};

struct BitName {
  const char* name;
  uint8_t sfr;  // bit-addressable: a multiple of 8
  uint8_t bit;  // 0-7
  uint8_t chips;
};

// In the order a person reads them: accumulator and pointers, ports,
// interrupts, timers, serial port, power.
extern const SfrName kSfrNames[];
extern const size_t kSfrNameCount;

// The SFR at a direct address 0x80-0xFF on that chip, or null.
const char* SfrNameAt(uint8_t address, Chip chip);
// The name of a bit address 0x80-0xFF on that chip: its own (TR0, CY), or
// else its SFR's and its number (P1.3, ACC.7); empty for a bit of no SFR
// and for the bits no chip uses.
std::string BitNameAt(uint8_t bitAddress, Chip chip);
