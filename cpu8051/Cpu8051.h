// An 8051 (MCS-51) core, or an 8052: 128 or 256 bytes of internal RAM, 64 KiB
// each of code and external data memory, timers 0 and 1 (and timer 2), the
// serial port, external interrupts and the two-level interrupt system. The
// SFR bus (SFRs, watch flags, clock) belongs to the host; the core reads and
// writes it in place.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "AccessWatcher.h"
#include "Alu.h"
#include "SerialPort.h"
#include "SfrBus.h"
#include "SfrMap.h"
#include "SfrNames.h"
#include "SfrObserver.h"

constexpr size_t kCodeSize = 0x10000;
constexpr size_t kXramSize = 0x10000;
constexpr size_t kIramSize = 0x100;  // the 8052's; the 8051 has the lower half

// Everything of the machine that is not an SFR.
struct MachineState {
  uint16_t pc = 0;
  std::array<uint8_t, kIramSize> iram{};
  std::array<uint8_t, kCodeSize> code{};
  std::array<uint8_t, kXramSize> xram{};
  uint8_t inService = 0;        // priority levels in service: bit 0 low, bit 1 high
  uint8_t sampledRequests = 0;  // request flags latched at the last boundary
  uint8_t lastP3 = 0xFF;        // P3 as sampled before the previous instruction
  uint8_t lastP1 = 0xFF;        // the same for P1, whose T2 and T2EX pins the 8052 reads
  bool holdOff = false;         // RETI or an IE/IP write: one more instruction first
};

// The core's flag for the 8052's timer 2, beside the serial port's busy bit.
constexpr uint8_t kTimer2Present = 0x01;

// The SFRs whose program writes the core acts on beyond storing them.
struct ActedOnSfrs {
  bool acted[256];
  constexpr ActedOnSfrs() : acted() {
    for (uint8_t address : {sfr::IE, sfr::IP, sfr::SCON, sfr::SBUF, sfr::PCON, sfr::T2CON})
      acted[address] = true;
  }
};
inline constexpr ActedOnSfrs kActedOnSfrs{};

// The SFRs whose reads in a quiet stretch need the timers brought up to
// date first: their counts, counted lazily.
struct QuietReads {
  bool counted[256];
  constexpr QuietReads() : counted() {
    for (uint8_t address : {sfr::TL0, sfr::TH0, sfr::TL1, sfr::TH1, sfr::TL2, sfr::TH2})
      counted[address] = true;
  }
};
inline constexpr QuietReads kQuietReads{};

class Cpu8051 {
 public:
  // Without an observer no access is watched, whatever the bus's flags say.
  explicit Cpu8051(SfrBus& bus, SfrObserver* observer = nullptr);

  // The state after a hardware reset; code memory is kept.
  void Reset();
  // Makes the core an 8051 (the default) or an 8052, and resets it.
  void SetChip(Chip chip);
  Chip CurrentChip() const { return wideChip ? kChip8052 : kChip8051; }
  // Copies bytes into code memory from address 0.
  void LoadCode(const uint8_t* bytes, size_t size);

  // Executes one instruction, then takes an interrupt if one is due.
  // Returns the machine cycles used, the interrupt call included.
  unsigned Step();
  // Executes instructions until at least `cycles` machine cycles have passed,
  // or `steps` instructions. Where a step's housekeeping can change nothing,
  // they run without it (QuietRun.cpp), with the same state, cycle counts
  // and watches as Step after Step.
  void Run(uint64_t cycles);
  void RunSteps(uint64_t steps);

  MachineState& State() { return m; }
  const MachineState& State() const { return m; }
  uint8_t* Sfr() { return sfrs; }

  // The far end of the serial line (null: none). Tell the core when a link
  // that had nothing to send has input again.
  void AttachSerial(SerialLink* link) { serial.Attach(link); }
  void SerialInputArrived() { serial.InputArrived(); }
  // Null (the default): no one sees the frames go by.
  void SetSerialTap(SerialTap* tap) { serial.SetTap(tap); }

  // Null (the default) reports nothing and costs nothing.
  void SetAccessWatcher(AccessWatcher* accessWatcher) { watcher = accessWatcher; }

 private:
  template <bool>
  friend class MemoryAccess;
  friend class StepAccess;
  friend class QuietAccess;
  template <class>
  friend class Instructions;

  // The same pins and the TCON the last sample left: nothing can change.
  void SamplePinsIfChanged(unsigned cycles) {
    if (sfrs[sfr::P3] != m.lastP3 || sfrs[sfr::TCON] != tconAfterSample) {
      SamplePins(cycles);
    } else {
      fallenP3 = 0;
    }
  }
  void SamplePins(unsigned cycles);
  // Everything clocked: the timers, then the serial port they may drive.
  void AdvanceClocked(unsigned cycles) {
    if (sfrs[sfr::TCON] & (tcon::TR0 | tcon::TR1)) AdvanceTimers(cycles);
    if (clockedExtras) AdvanceTimer2AndSerial(cycles);
  }
  void AdvanceTimer2AndSerial(unsigned cycles);
  void AdvanceTimers(unsigned cycles);
  void AdvanceTimer2(unsigned cycles);
  void RaiseTimerFlag(uint8_t flag, unsigned firstOverflow, unsigned cycles);
  void ReportTimer1Overflows(unsigned firstOverflow, unsigned increments, unsigned period,
                             bool counter);
  // What a program write to IE, IP, SCON, SBUF, PCON or T2CON sets going.
  void ActOnSfrWrite(uint8_t address, uint8_t value);
  unsigned PollInterrupts();
  // Whether the poll would call an interrupt for these requests.
  bool CallDue(uint8_t polled) const;
  unsigned Vector(int source, bool high);
  uint8_t CurrentRequests() const;
  // P always shows the parity of ACC, however ACC or PSW was written.
  void UpdateParity() {
    sfrs[sfr::PSW] =
        static_cast<uint8_t>((sfrs[sfr::PSW] & ~psw::P) | alu::kParity.odd[sfrs[sfr::ACC]]);
  }

  // Quiet stretches of a run (QuietRun.cpp, QuietAccesses.cpp): stretches
  // of instructions in which the per-instruction housekeeping can change
  // nothing, run without it. The cycles one may last from here, at most
  // `wanted`; 0 when the next instruction needs a step, or does not fit.
  uint32_t QuietCycles(uint64_t wanted) const;
  // The cycles until a running timer overflows where it changes anything,
  // at most `bound`.
  uint32_t CyclesToTimerEvent(uint32_t bound) const;
  // Runs the stretch; returns the instructions it ran.
  uint32_t RunQuiet(uint32_t cycles);
  // An SFR access of the instruction `op`, `elapsed` cycles into the
  // stretch, that needs the housekeeping; true when the stretch must end
  // after the instruction.
  bool QuietRead(uint8_t address, uint32_t elapsed, uint8_t op);
  bool QuietWrite(uint8_t address, uint8_t value, uint32_t elapsed, uint8_t op);
  // Brings the clock and the timers to where a step has them inside the
  // instruction, and P too, for the observer.
  void CatchUpForAccess(uint32_t elapsed, uint8_t op);
  void ParityForObserver();
  // Counts the timers on from timersAt to `cycle`, which no event of
  // theirs lies before.
  void CatchUpTimers(uint64_t cycle);

  MachineState m;
  uint8_t* sfrs;
  uint64_t& clock;
  const bool* readWatched;
  const bool* writeWatched;
  SfrObserver* observer;
  // Bits: kTimer2Present, and SerialPort's busy bit.
  uint8_t clockedExtras = 0;
  SerialPort serial;
  AccessWatcher* watcher = nullptr;
  bool wideChip = false;         // an 8052
  uint8_t timer2Requests = 0;    // T2CON's request flags, on the 8052 only
  uint8_t earlyRequests = 0;     // raised before the last cycle of this instruction
  uint8_t fallenP3 = 0;          // P3 bits that went from 1 to 0 at this instruction's start
  uint16_t tconAfterSample = 0;  // TCON as the last pin sample left it (0x100: none yet)
  uint8_t opcode = 0;            // of the instruction in hand

  // Quiet stretches: the SFRs whose program writes end one, where it began,
  // and up to where the timers have counted.
  bool quietWrites[256] = {};
  const uint32_t& outsideWrites;
  uint32_t outsideWritesSeen = 0;
  uint64_t quietStart = 0;
  uint64_t timersAt = 0;
};
