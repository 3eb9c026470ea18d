// Stops on data: while a watcher is set, the core reports every access the
// program makes to internal RAM (by any addressing, registers and stack
// included), to an SFR by its direct or bit address, and to external RAM.
#pragma once

#include <cstdint>

enum class MemorySpace : uint8_t { kIram, kSfr, kXdata };

class AccessWatcher {
 public:
  virtual void Accessed(MemorySpace space, uint16_t address, bool write) = 0;

 protected:
  ~AccessWatcher() = default;
};
