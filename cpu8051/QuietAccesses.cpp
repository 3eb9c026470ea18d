// The SFR accesses of a quiet stretch that need the housekeeping
// (QuietRun.cpp): the observer's, which see everything as a step shows it,
// reads of what the stretch brings up to date only on demand, and writes
// of what the housekeeping reads, which end the stretch.
#include "CycleTable.h"
#include "Cpu8051.h"

// As a step has them while the instruction runs: the clock at its start,
// the timers counted through its last cycle.
void Cpu8051::CatchUpForAccess(uint32_t elapsed, uint8_t op) {
  const uint64_t start = quietStart + elapsed;
  clock = start;
  CatchUpTimers(start + kCycleTable[op]);
}

// The controls stood still since timersAt, and the pins with them.
void Cpu8051::CatchUpTimers(uint64_t cycle) {
  if (cycle <= timersAt) return;
  const unsigned cycles = static_cast<unsigned>(cycle - timersAt);
  timersAt = cycle;
  fallenP3 = 0;
  if (sfrs[sfr::TCON] & (tcon::TR0 | tcon::TR1)) AdvanceTimers(cycles);
  if (wideChip) AdvanceTimer2(cycles);
  earlyRequests = 0;
}

// P as a step shows it inside an instruction: as the boundary before left
// it, which is P of ACC as it is now, since no instruction changes ACC
// before its last SFR access. Only a plug-in's write inside this very
// instruction (which ends the stretch) can have changed ACC since.
void Cpu8051::ParityForObserver() {
  if (outsideWrites == outsideWritesSeen) UpdateParity();
}

// A plug-in's write from a watch may change anything the housekeeping reads.
bool Cpu8051::QuietRead(uint8_t address, uint32_t elapsed, uint8_t op) {
  CatchUpForAccess(elapsed, op);
  bool end = false;
  if (readWatched[address]) {
    ParityForObserver();
    observer->BeforeRead(address);
    end = outsideWrites != outsideWritesSeen;
  }
  if (address == sfr::PSW) UpdateParity();
  return end;
}

bool Cpu8051::QuietWrite(uint8_t address, uint8_t value, uint32_t elapsed, uint8_t op) {
  CatchUpForAccess(elapsed, op);
  bool end = quietWrites[address];
  if (writeWatched[address]) {
    ParityForObserver();
    sfrs[address] = value;
    observer->AfterWrite(address);
    end = end || outsideWrites != outsideWritesSeen;
  } else {
    sfrs[address] = value;
  }
  if (kActedOnSfrs.acted[address]) {
    opcode = op;
    ActOnSfrWrite(address, value);
  }
  return end;
}
