// Sees the serial port's frames on the line, for a trace of the run: a
// frame is on its line from the SBUF write that sends it until TI rises,
// and from its start bit until the receiver's last shift. Null (the
// default) costs nothing.
#pragma once

#include <cstdint>

class SerialTap {
 public:
  enum Line : uint8_t { kOut, kIn };

  // A frame starts: the program wrote SBUF (in the instruction that ends at
  // `cycle`), or a start bit came in. A write while a frame goes out starts
  // a new one in its place.
  virtual void FrameBegins(Line line, uint8_t byte, uint64_t cycle) = 0;
  // The frame is done: TI rose, or the receiver made its last shift (RI
  // rose unless the frame was lost); or a reset dropped it.
  virtual void FrameEnds(Line line, uint64_t cycle) = 0;

 protected:
  ~SerialTap() = default;
};
