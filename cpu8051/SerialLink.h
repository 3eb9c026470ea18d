// The far end of the serial line: where the frames the program sends go,
// and where the frames it receives come from (a file, a terminal, a test).
#pragma once

#include <cstdint>

// A frame is the data byte in bits 0-7 and, in bit 8, the bit after it: the
// ninth data bit in modes 2 and 3 (TB8 going out, RB8 coming in), the stop
// bit in mode 1. A terminal or a file sends that bit as 1, its stop bit.
constexpr uint16_t kNinthBit = 0x100;

class SerialLink {
 public:
  // The program's frame has gone out: TI has just risen for it.
  virtual void Transmitted(uint16_t frame) = 0;
  // The receiver is ready for the next frame's start bit: true, with the
  // frame, when one is waiting. After false the core asks again only once
  // it has been told that input arrived (Cpu8051::SerialInputArrived).
  virtual bool NextFrame(uint16_t& frame) = 0;

 protected:
  ~SerialLink() = default;
};
