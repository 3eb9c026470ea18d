// How the instruction set (Instructions.h) reaches the machine: the program
// counter, code, RAM and the SFRs, in the two ways the core runs. Private
// to the core's sources.
#pragma once

#include "Cpu8051.h"

// The program counter and the memories. The counter is a copy, kept here
// rather than in the core's state, so that it stays in a register: every
// byte stored to RAM or an SFR could otherwise be the state's, and the
// compiler would read the counter back after each.
template <bool kWatched>
class MemoryAccess {
 public:
  uint16_t pc;

  uint8_t Fetch() { return core.m.code[pc++]; }
  uint8_t Peek() const { return core.m.code[pc]; }

 protected:
  explicit MemoryAccess(Cpu8051& core) : pc(core.m.pc), core(core), sfrs(core.sfrs) {}

  uint8_t ReadIram(uint8_t address) {
    return ReadWatched<MemorySpace::kIram>(core.m.iram, address);
  }
  void WriteIram(uint8_t address, uint8_t value) {
    WriteWatched<MemorySpace::kIram>(core.m.iram, address, value);
  }
  uint8_t ReadXdata(uint16_t address) {
    return ReadWatched<MemorySpace::kXdata>(core.m.xram, address);
  }
  void WriteXdata(uint16_t address, uint8_t value) {
    WriteWatched<MemorySpace::kXdata>(core.m.xram, address, value);
  }
  template <MemorySpace space, class Memory>
  uint8_t ReadWatched(const Memory& memory, uint16_t address) {
    Watch(space, address, false);
    return memory[address];
  }
  template <MemorySpace space, class Memory>
  void WriteWatched(Memory& memory, uint16_t address, uint8_t value) {
    Watch(space, address, true);
    memory[address] = value;
  }
  void Watch(MemorySpace space, uint16_t address, bool write) {
    if (kWatched && core.watcher) core.watcher->Accessed(space, address, write);
  }

  Cpu8051& core;
  uint8_t* const sfrs;
};

// A step: every access as the chip makes it, told to the access watcher
// and the observer, and the SFR writes the core acts on acted on at once.
class StepAccess : public MemoryAccess<true> {
 public:
  explicit StepAccess(Cpu8051& core) : MemoryAccess(core) {}

 protected:
  uint8_t ReadSfr(uint8_t address) {
    Watch(MemorySpace::kSfr, address, false);
    if (core.readWatched[address]) core.observer->BeforeRead(address);
    if (address == sfr::PSW) core.UpdateParity();
    return sfrs[address];
  }
  void WriteSfr(uint8_t address, uint8_t value) {
    Watch(MemorySpace::kSfr, address, true);
    sfrs[address] = value;
    if (core.writeWatched[address]) core.observer->AfterWrite(address);
    if (kActedOnSfrs.acted[address]) core.ActOnSfrWrite(address, value);
  }
  void InterruptReturned() {}
};

// A quiet stretch of a run (QuietRun.cpp): no access watcher, and only the
// SFR accesses that need the housekeeping leave the loop, for the core
// (QuietAccesses.cpp), which may end the stretch after the instruction.
class QuietAccess : public MemoryAccess<false> {
 public:
  uint32_t elapsed = 0;  // cycles from the stretch's start to the instruction in hand
  uint32_t limit;        // no instruction of the stretch ends after it
  uint8_t op = 0;        // the instruction in hand

  QuietAccess(Cpu8051& core, uint32_t cycles)
      : MemoryAccess(core),
        limit(cycles),
        readWatched(core.readWatched),
        writeWatched(core.writeWatched) {}

 protected:
  uint8_t ReadSfr(uint8_t address) {
    if (readWatched[address] || kQuietReads.counted[address]) {
      EndIf(core.QuietRead(address, elapsed, op));
    } else if (address == sfr::PSW) {
      core.UpdateParity();
    }
    return sfrs[address];
  }
  void WriteSfr(uint8_t address, uint8_t value) {
    if (writeWatched[address] || core.quietWrites[address]) {
      EndIf(core.QuietWrite(address, value, elapsed, op));
    } else {
      sfrs[address] = value;
    }
  }
  // The level in service changed and an interrupt is held off.
  void InterruptReturned() { limit = 0; }

 private:
  void EndIf(bool end) {
    if (end) limit = 0;
  }

  const bool* const readWatched;
  const bool* const writeWatched;
};
