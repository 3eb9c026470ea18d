// How the host follows the program's SFR traffic. The core calls the
// observer only for SFRs flagged in the bus's two watch tables, so unwatched
// registers cost one table look-up.
#pragma once

#include <cstdint>

class SfrObserver {
 public:
  // Runs before the program takes the value of sfr; what it writes into the
  // SFR array is what the program reads.
  virtual void BeforeRead(uint8_t sfr) = 0;
  // Runs after the program has stored a new value in sfr.
  virtual void AfterWrite(uint8_t sfr) = 0;

 protected:
  ~SfrObserver() = default;
};
