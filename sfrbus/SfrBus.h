// Where the 8051 core and our host meet: the chip's special function
// registers, which of them the plug-ins watch, and the clock. The host owns
// it, the core runs on it in place, and the plug-ins reach it through the
// host's services. Plain data in a header of its own, so that each side can
// include it without linking the other.
#pragma once

#include <cstdint>

struct SfrBus {
  uint8_t sfr[256] = {};        // index = SFR address (0x80..0xFF)
  bool readWatched[256] = {};   // a plug-in's callback runs before the program reads it
  bool writeWatched[256] = {};  // a plug-in's callback runs after the program writes it
  uint64_t clock = 0;           // machine cycles
  // Counts the SFR writes that come from outside the core's instructions:
  // every AgsiWriteSFR, whether from a watch callback in the middle of an
  // instruction or from a board's window handler between slices. A core that
  // keeps anything derived from the SFRs (pin levels, timer controls,
  // pending requests) compares it with the count it last saw.
  uint32_t outsideWrites = 0;
};
