// An 8051 (MCS-51) core: 128 bytes of internal RAM, 64 KiB each of code and
// external data memory, timers 0 and 1, external interrupts and the
// two-level interrupt system. The SFR bus (SFRs, watch flags, clock) belongs
// to the host; the core reads and writes it in place.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "SfrBus.h"
#include "SfrMap.h"
#include "SfrObserver.h"

constexpr size_t kCodeSize = 0x10000;
constexpr size_t kXramSize = 0x10000;
constexpr size_t kIramSize = 0x80;

// Everything of the machine that is not an SFR.
struct MachineState {
  uint16_t pc = 0;
  std::array<uint8_t, kIramSize> iram{};
  std::array<uint8_t, kCodeSize> code{};
  std::array<uint8_t, kXramSize> xram{};
  uint8_t inService = 0;        // priority levels in service: bit 0 low, bit 1 high
  uint8_t sampledRequests = 0;  // request flags latched at the last boundary
  uint8_t lastP3 = 0xFF;        // P3 as sampled before the previous instruction
  bool holdOff = false;         // RETI or an IE/IP write: one more instruction first
};

class Cpu8051 {
 public:
  // Without an observer no access is watched, whatever the bus's flags say.
  explicit Cpu8051(SfrBus& bus, SfrObserver* observer = nullptr);

  // The state after a hardware reset; code memory is kept.
  void Reset();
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

 private:
  void Execute(uint8_t opcode);
  void SamplePins(unsigned cycles);
  void AdvanceTimers(unsigned cycles);
  void RaiseTimerFlag(uint8_t flag, unsigned firstOverflow, unsigned cycles);
  unsigned PollInterrupts();
  unsigned Vector(int source, bool high);
  uint8_t CurrentRequests() const;

  uint8_t Fetch() { return m.code[m.pc++]; }
  uint16_t Fetch16() {
    const uint16_t high = Fetch();
    return static_cast<uint16_t>((high << 8) | Fetch());
  }
  uint8_t& Reg(unsigned n) { return m.iram[(sfrs[sfr::PSW] & psw::BANK) | n]; }

  uint8_t ReadDirect(uint8_t address) {
    return address < 0x80 ? m.iram[address] : ReadSfr(address);
  }
  void WriteDirect(uint8_t address, uint8_t value) {
    if (address < 0x80) {
      m.iram[address] = value;
    } else {
      WriteSfr(address, value);
    }
  }
  uint8_t ReadSfr(uint8_t address) {
    if (readWatched[address]) observer->BeforeRead(address);
    if (address == sfr::PSW) UpdateParity();
    return sfrs[address];
  }
  void WriteSfr(uint8_t address, uint8_t value) {
    sfrs[address] = value;
    if (address == sfr::IE || address == sfr::IP) m.holdOff = true;
    if (writeWatched[address]) observer->AfterWrite(address);
  }
  // P always shows the parity of ACC, however ACC or PSW was written.
  void UpdateParity();

  // Indirect addresses above 0x7F reach no memory on the 8051: writes are
  // lost and reads return 0xFF.
  uint8_t ReadIndirect(uint8_t address) const { return address < 0x80 ? m.iram[address] : 0xFF; }
  void WriteIndirect(uint8_t address, uint8_t value) {
    if (address < 0x80) m.iram[address] = value;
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
  uint8_t earlyRequests = 0;  // raised before the last cycle of this instruction
  uint8_t fallenP3 = 0;       // P3 bits that went from 1 to 0 at this instruction's start
};
