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
  // Executes instructions until at least `cycles` machine cycles have passed.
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
  void Execute(uint8_t opcode);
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
  unsigned Vector(int source, bool high);
  uint8_t CurrentRequests() const;

  uint8_t Fetch() { return m.code[m.pc++]; }
  uint16_t Fetch16() {
    const uint16_t high = Fetch();
    return static_cast<uint16_t>((high << 8) | Fetch());
  }
  void Watch(MemorySpace space, uint16_t address, bool write) {
    if (watcher) watcher->Accessed(space, address, write);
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
  uint8_t ReadIram(uint8_t address) { return ReadWatched<MemorySpace::kIram>(m.iram, address); }
  void WriteIram(uint8_t address, uint8_t value) {
    WriteWatched<MemorySpace::kIram>(m.iram, address, value);
  }
  uint8_t RegisterAddress(unsigned n) const {
    return static_cast<uint8_t>((sfrs[sfr::PSW] & psw::BANK) | n);
  }
  uint8_t ReadReg(unsigned n) { return ReadIram(RegisterAddress(n)); }
  void WriteReg(unsigned n, uint8_t value) { WriteIram(RegisterAddress(n), value); }

  uint8_t ReadDirect(uint8_t address) {
    return address < 0x80 ? ReadIram(address) : ReadSfr(address);
  }
  void WriteDirect(uint8_t address, uint8_t value) {
    if (address < 0x80) {
      WriteIram(address, value);
    } else {
      WriteSfr(address, value);
    }
  }
  uint8_t ReadSfr(uint8_t address) {
    Watch(MemorySpace::kSfr, address, false);
    if (readWatched[address]) observer->BeforeRead(address);
    if (address == sfr::PSW) UpdateParity();
    return sfrs[address];
  }
  void WriteSfr(uint8_t address, uint8_t value) {
    Watch(MemorySpace::kSfr, address, true);
    sfrs[address] = value;
    if (writeWatched[address]) observer->AfterWrite(address);
    if (kActedOnSfrs.acted[address]) ActOnSfrWrite(address, value);
  }
  // P always shows the parity of ACC, however ACC or PSW was written.
  void UpdateParity();

  // Indirect addresses above 0x7F reach no memory on the 8051: writes are
  // lost and reads return 0xFF. On the 8052 they reach the upper RAM.
  uint8_t ReadIndirect(uint8_t address) {
    return address < 0x80 || wideChip ? ReadIram(address) : 0xFF;
  }
  void WriteIndirect(uint8_t address, uint8_t value) {
    if (address < 0x80 || wideChip) WriteIram(address, value);
  }
  uint8_t ReadXdata(uint16_t address) { return ReadWatched<MemorySpace::kXdata>(m.xram, address); }
  void WriteXdata(uint16_t address, uint8_t value) {
    WriteWatched<MemorySpace::kXdata>(m.xram, address, value);
  }

  uint8_t SourceOperand(uint8_t opcode);
  bool ReadBit(uint8_t bit);
  void WriteBit(uint8_t bit, bool value);
  void JumpRelative(bool taken);
  void CompareAndJump(uint8_t left, uint8_t right);
  uint16_t PagedAddress(uint8_t opcode);
  void Push(uint8_t value);
  uint8_t Pop();
  void Call(uint16_t target);

  // The instructions that take more than a line (Execute.cpp), in opcode order.
  void Ajmp(uint8_t opcode);
  void Ljmp();
  void RotateRight();
  void IncrementA();
  void IncrementDirect();
  void IncrementIndirect(uint8_t opcode);
  void IncrementRegister(uint8_t opcode);
  void Jbc();
  void Acall(uint8_t opcode);
  void Lcall();
  void RotateRightCarry();
  void DecrementA();
  void DecrementDirect();
  void DecrementIndirect(uint8_t opcode);
  void DecrementRegister(uint8_t opcode);
  void JumpIfBit(bool set);
  void Ret();
  void RotateLeft();
  void Add(uint8_t opcode);
  void Reti();
  void RotateLeftCarry();
  void AddWithCarry(uint8_t opcode);
  template <uint8_t (*Logic)(uint8_t, uint8_t)>
  void LogicToDirectFromA();
  template <uint8_t (*Logic)(uint8_t, uint8_t)>
  void LogicToDirectImmediate();
  template <uint8_t (*Logic)(uint8_t, uint8_t)>
  void LogicToA(uint8_t opcode);
  void JumpIndirect();
  void MoveDirectImmediate();
  void MoveIndirectImmediate(uint8_t opcode);
  void MovcFromPc();
  void Divide();
  void MoveDirectDirect();
  void MoveDirectIndirect(uint8_t opcode);
  void MoveDirectRegister(uint8_t opcode);
  void MoveDptrImmediate();
  void MovcFromDptr();
  void SubtractWithBorrow(uint8_t opcode);
  void IncrementDptr();
  void Multiply();
  void MoveIndirectDirect(uint8_t opcode);
  void MoveRegisterDirect(uint8_t opcode);
  void ComplementBit();
  void CompareAImmediate();
  void CompareADirect();
  void CompareIndirectImmediate(uint8_t opcode);
  void CompareRegisterImmediate(uint8_t opcode);
  void PushDirect();
  void SwapNibbles();
  void ExchangeDirect();
  void ExchangeIndirect(uint8_t opcode);
  void ExchangeRegister(uint8_t opcode);
  void PopDirect();
  void DecimalAdjust();
  void DecrementDirectAndJump();
  void ExchangeDigit(uint8_t opcode);
  void DecrementRegisterAndJump(uint8_t opcode);

  uint8_t& Acc() { return sfrs[sfr::ACC]; }
  uint16_t Dptr() const { return static_cast<uint16_t>((sfrs[sfr::DPH] << 8) | sfrs[sfr::DPL]); }
  bool Carry() const { return (sfrs[sfr::PSW] & psw::CY) != 0; }
  void SetCarry(bool c) {
    sfrs[sfr::PSW] = static_cast<uint8_t>(c ? sfrs[sfr::PSW] | psw::CY : sfrs[sfr::PSW] & ~psw::CY);
  }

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
};
