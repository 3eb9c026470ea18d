#include "Cpu8051.h"

#include <algorithm>
#include <cstring>

#include "CycleTable.h"
#include "Instructions.h"

namespace {

const bool kNoWatches[256] = {};

}  // namespace

Cpu8051::Cpu8051(SfrBus& bus, SfrObserver* observer)
    : sfrs(bus.sfr),
      clock(bus.clock),
      readWatched(observer ? bus.readWatched : kNoWatches),
      writeWatched(observer ? bus.writeWatched : kNoWatches),
      observer(observer),
      serial(bus.sfr, bus.clock, clockedExtras),
      outsideWrites(bus.outsideWrites) {
  SetChip(kChip8051);
}

void Cpu8051::Reset() {
  m.pc = 0;
  m.iram.fill(0);
  m.inService = 0;
  m.sampledRequests = 0;
  m.lastP3 = 0xFF;
  m.lastP1 = 0xFF;
  m.holdOff = false;
  tconAfterSample = 0x100;
  std::memset(sfrs + 0x80, 0, 0x80);
  sfrs[sfr::P0] = sfrs[sfr::P1] = sfrs[sfr::P2] = sfrs[sfr::P3] = 0xFF;
  sfrs[sfr::SP] = 0x07;
  serial.Reset();
}

void Cpu8051::SetChip(Chip chip) {
  wideChip = chip == kChip8052;
  clockedExtras = static_cast<uint8_t>(wideChip ? clockedExtras | kTimer2Present
                                                : clockedExtras & ~kTimer2Present);
  timer2Requests = wideChip ? t2con::TF2 | t2con::EXF2 : 0;
  serial.SetTimer2Clocks(wideChip);
  // What the housekeeping reads: pins, timer and serial controls, the
  // timers' counts, the interrupt controls. The 8052's timer 2 reads P1.
  for (uint8_t address :
       {sfr::TCON, sfr::TMOD, sfr::TL0, sfr::TL1, sfr::TH0, sfr::TH1, sfr::P3, sfr::IE, sfr::IP,
        sfr::SCON, sfr::SBUF, sfr::PCON, sfr::T2CON, sfr::RCAP2L, sfr::RCAP2H, sfr::TL2, sfr::TH2})
    quietWrites[address] = true;
  quietWrites[sfr::P1] = wideChip;
  Reset();
}

void Cpu8051::LoadCode(const uint8_t* bytes, size_t size) {
  std::copy(bytes, bytes + std::min(size, kCodeSize), m.code.begin());
}

unsigned Cpu8051::Step() {
  Instructions<StepAccess> instruction(*this);
  opcode = instruction.Fetch();
  const unsigned cycles = kCycleTable[opcode];
  earlyRequests = 0;
  // The timers and the serial port run through this instruction's cycles
  // under the controls it finds; what it writes counts from the next.
  SamplePinsIfChanged(cycles);
  AdvanceClocked(cycles);
  instruction.Execute(opcode);
  m.pc = instruction.pc;
  clock += cycles;
  UpdateParity();
  // While EA is clear nothing is latched: setting EA writes IE, whose
  // hold-off boundary latches the requests before any can be taken.
  if (!(sfrs[sfr::IE] & ie::EA) && !m.holdOff) return cycles;
  return cycles + PollInterrupts();
}

void Cpu8051::AdvanceTimer2AndSerial(unsigned cycles) {
  if (wideChip) AdvanceTimer2(cycles);
  if (serial.Busy() && serial.Advance(clock, cycles)) earlyRequests |= irq::SERIAL;
}

// Steps where the housekeeping may change something, quiet stretches
// between them.
void Cpu8051::Run(uint64_t cycles) {
  const uint64_t end = clock + cycles;
  while (clock < end) {
    if (const uint32_t quiet = QuietCycles(end - clock)) {
      RunQuiet(quiet);
    } else {
      Step();
    }
  }
}

// An instruction lasts a cycle at least: a stretch of as many cycles as
// there are steps left runs no more instructions than that.
void Cpu8051::RunSteps(uint64_t steps) {
  while (steps != 0) {
    if (const uint32_t quiet = QuietCycles(steps)) {
      steps -= RunQuiet(quiet);
    } else {
      Step();
      --steps;
    }
  }
}

void Cpu8051::ActOnSfrWrite(uint8_t address, uint8_t value) {
  const uint64_t instructionEnd = clock + kCycleTable[opcode];
  switch (address) {
    case sfr::IE:
    case sfr::IP:
      m.holdOff = true;
      break;
    case sfr::SBUF:
      serial.SbufWritten(value, instructionEnd);
      break;
    case sfr::T2CON:
      if (wideChip) serial.ClockControlWritten(instructionEnd);
      break;
    default:  // SCON, PCON
      serial.ClockControlWritten(instructionEnd);
      break;
  }
}
