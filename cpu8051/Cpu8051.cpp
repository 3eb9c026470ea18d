#include "Cpu8051.h"

#include <algorithm>
#include <cstring>

#include "CycleTable.h"

namespace {

const bool kNoWatches[256] = {};

struct ParityTable {
  uint8_t odd[256];
  constexpr ParityTable() : odd() {
    for (unsigned v = 0; v < 256; ++v) {
      unsigned bits = 0;
      for (unsigned x = v; x != 0; x >>= 1) bits ^= x & 1;
      odd[v] = static_cast<uint8_t>(bits);
    }
  }
};
constexpr ParityTable kParity;

}  // namespace

Cpu8051::Cpu8051(SfrBus& bus, SfrObserver* observer)
    : sfrs(bus.sfr),
      clock(bus.clock),
      readWatched(observer ? bus.readWatched : kNoWatches),
      writeWatched(observer ? bus.writeWatched : kNoWatches),
      observer(observer),
      serial(bus.sfr, bus.clock, clockedExtras) {
  Reset();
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
  Reset();
}

void Cpu8051::LoadCode(const uint8_t* bytes, size_t size) {
  std::copy(bytes, bytes + std::min(size, kCodeSize), m.code.begin());
}

void Cpu8051::UpdateParity() {
  sfrs[sfr::PSW] = static_cast<uint8_t>((sfrs[sfr::PSW] & ~psw::P) | kParity.odd[sfrs[sfr::ACC]]);
}

unsigned Cpu8051::Step() {
  opcode = m.code[m.pc++];
  const unsigned cycles = kCycleTable[opcode];
  earlyRequests = 0;
  // The timers and the serial port run through this instruction's cycles
  // under the controls it finds; what it writes counts from the next.
  SamplePinsIfChanged(cycles);
  AdvanceClocked(cycles);
  Execute(opcode);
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

void Cpu8051::Run(uint64_t cycles) {
  const uint64_t end = clock + cycles;
  while (clock < end) Step();
}

void Cpu8051::RunSteps(uint64_t steps) {
  for (; steps != 0; --steps) Step();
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

void Cpu8051::Push(uint8_t value) {
  const uint8_t sp = static_cast<uint8_t>(sfrs[sfr::SP] + 1);
  sfrs[sfr::SP] = sp;
  WriteIndirect(sp, value);
}

uint8_t Cpu8051::Pop() {
  const uint8_t sp = sfrs[sfr::SP];
  sfrs[sfr::SP] = static_cast<uint8_t>(sp - 1);
  return ReadIndirect(sp);
}

void Cpu8051::Call(uint16_t target) {
  Push(static_cast<uint8_t>(m.pc));
  Push(static_cast<uint8_t>(m.pc >> 8));
  m.pc = target;
}
