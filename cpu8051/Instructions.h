// The instruction set, written once for the two ways the core runs: a step
// at a time with all its housekeeping (StepAccess) and the quiet stretches
// of a run (QuietAccess). The access class holds the program counter, so
// that in a run it stays in a register, and says what reaching RAM and the
// SFRs involves. Execute dispatches in the order of the opcode table, one
// line per opcode, or per group of opcodes that differ only in their
// register or operand; the bodies follow, in the same order. Private to
// the core's sources.
#pragma once

#include "Alu.h"
#include "CoreAccess.h"

// clang-format off
#define CASE_RI(base) case base: case base + 1
#define CASE_RN(base)                                                       \
  case base: case base + 1: case base + 2: case base + 3: case base + 4: \
  case base + 5: case base + 6: case base + 7
// The source operands of an arithmetic or logic row: #data, direct, @Ri, Rn.
#define CASE_OPERANDS(base) case base + 4: case base + 5: CASE_RI(base + 6): CASE_RN(base + 8)
// clang-format on

template <class Access>
class Instructions : public Access {
 public:
  using Access::Access;
  using Access::Fetch;
  using Access::pc;

  // clang-format off
  void Execute(uint8_t op) {
    switch (op) {
      case 0x00: break;                                         // NOP
      case 0x01: Ajmp(op); break;                               // AJMP addr11
      case 0x02: Ljmp(); break;                                 // LJMP addr16
      case 0x03: RotateRight(); break;                          // RR A
      case 0x04: IncrementA(); break;                           // INC A
      case 0x05: IncrementDirect(); break;                      // INC direct
      CASE_RI(0x06): IncrementIndirect(op); break;              // INC @Ri
      CASE_RN(0x08): IncrementRegister(op); break;              // INC Rn
      case 0x10: Jbc(); break;                                  // JBC bit, rel
      case 0x11: Acall(op); break;                              // ACALL addr11
      case 0x12: Lcall(); break;                                // LCALL addr16
      case 0x13: RotateRightCarry(); break;                     // RRC A
      case 0x14: DecrementA(); break;                           // DEC A
      case 0x15: DecrementDirect(); break;                      // DEC direct
      CASE_RI(0x16): DecrementIndirect(op); break;              // DEC @Ri
      CASE_RN(0x18): DecrementRegister(op); break;              // DEC Rn
      case 0x20: JumpIfBit(true); break;                        // JB bit, rel
      case 0x21: Ajmp(op); break;                               // AJMP addr11
      case 0x22: Ret(); break;                                  // RET
      case 0x23: RotateLeft(); break;                           // RL A
      CASE_OPERANDS(0x20): Add(op); break;                      // ADD A, src
      case 0x30: JumpIfBit(false); break;                       // JNB bit, rel
      case 0x31: Acall(op); break;                              // ACALL addr11
      case 0x32: Reti(); break;                                 // RETI
      case 0x33: RotateLeftCarry(); break;                      // RLC A
      CASE_OPERANDS(0x30): AddWithCarry(op); break;             // ADDC A, src
      case 0x40: JumpRelative(Carry()); break;                  // JC rel
      case 0x41: Ajmp(op); break;                               // AJMP addr11
      case 0x42: LogicToDirectFromA<Or>(); break;               // ORL direct, A
      case 0x43: LogicToDirectImmediate<Or>(); break;           // ORL direct, #data
      CASE_OPERANDS(0x40): LogicToA<Or>(op); break;             // ORL A, src
      case 0x50: JumpRelative(!Carry()); break;                 // JNC rel
      case 0x51: Acall(op); break;                              // ACALL addr11
      case 0x52: LogicToDirectFromA<And>(); break;              // ANL direct, A
      case 0x53: LogicToDirectImmediate<And>(); break;          // ANL direct, #data
      CASE_OPERANDS(0x50): LogicToA<And>(op); break;            // ANL A, src
      case 0x60: JumpRelative(Acc() == 0); break;               // JZ rel
      case 0x61: Ajmp(op); break;                               // AJMP addr11
      case 0x62: LogicToDirectFromA<Xor>(); break;              // XRL direct, A
      case 0x63: LogicToDirectImmediate<Xor>(); break;          // XRL direct, #data
      CASE_OPERANDS(0x60): LogicToA<Xor>(op); break;            // XRL A, src
      case 0x70: JumpRelative(Acc() != 0); break;               // JNZ rel
      case 0x71: Acall(op); break;                              // ACALL addr11
      case 0x72: SetCarry(Carry() | ReadBit(Fetch())); break;   // ORL C, bit
      case 0x73: JumpIndirect(); break;                         // JMP @A+DPTR
      case 0x74: Acc() = Fetch(); break;                        // MOV A, #data
      case 0x75: MoveDirectImmediate(); break;                  // MOV direct, #data
      CASE_RI(0x76): MoveIndirectImmediate(op); break;          // MOV @Ri, #data
      CASE_RN(0x78): WriteReg(op & 7, Fetch()); break;          // MOV Rn, #data
      case 0x80: JumpRelative(true); break;                     // SJMP rel
      case 0x81: Ajmp(op); break;                               // AJMP addr11
      case 0x82: SetCarry(Carry() & ReadBit(Fetch())); break;   // ANL C, bit
      case 0x83: MovcFromPc(); break;                           // MOVC A, @A+PC
      case 0x84: Divide(); break;                               // DIV AB
      case 0x85: MoveDirectDirect(); break;                     // MOV direct, direct
      CASE_RI(0x86): MoveDirectIndirect(op); break;             // MOV direct, @Ri
      CASE_RN(0x88): MoveDirectRegister(op); break;             // MOV direct, Rn
      case 0x90: MoveDptrImmediate(); break;                    // MOV DPTR, #data16
      case 0x91: Acall(op); break;                              // ACALL addr11
      case 0x92: WriteBit(Fetch(), Carry()); break;             // MOV bit, C
      case 0x93: MovcFromDptr(); break;                         // MOVC A, @A+DPTR
      CASE_OPERANDS(0x90): SubtractWithBorrow(op); break;       // SUBB A, src
      case 0xA0: SetCarry(Carry() | !ReadBit(Fetch())); break;  // ORL C, /bit
      case 0xA1: Ajmp(op); break;                               // AJMP addr11
      case 0xA2: SetCarry(ReadBit(Fetch())); break;             // MOV C, bit
      case 0xA3: IncrementDptr(); break;                        // INC DPTR
      case 0xA4: Multiply(); break;                             // MUL AB
      case 0xA5: break;                                         // reserved: taken as a one-byte NOP
      CASE_RI(0xA6): MoveIndirectDirect(op); break;             // MOV @Ri, direct
      CASE_RN(0xA8): MoveRegisterDirect(op); break;             // MOV Rn, direct
      case 0xB0: SetCarry(Carry() & !ReadBit(Fetch())); break;  // ANL C, /bit
      case 0xB1: Acall(op); break;                              // ACALL addr11
      case 0xB2: ComplementBit(); break;                        // CPL bit
      case 0xB3: SetCarry(!Carry()); break;                     // CPL C
      case 0xB4: CompareAImmediate(); break;                    // CJNE A, #data, rel
      case 0xB5: CompareADirect(); break;                       // CJNE A, direct, rel
      CASE_RI(0xB6): CompareIndirectImmediate(op); break;       // CJNE @Ri, #data, rel
      CASE_RN(0xB8): CompareRegisterImmediate(op); break;       // CJNE Rn, #data, rel
      case 0xC0: PushDirect(); break;                           // PUSH direct
      case 0xC1: Ajmp(op); break;                               // AJMP addr11
      case 0xC2: WriteBit(Fetch(), false); break;               // CLR bit
      case 0xC3: SetCarry(false); break;                        // CLR C
      case 0xC4: SwapNibbles(); break;                          // SWAP A
      case 0xC5: ExchangeDirect(); break;                       // XCH A, direct
      CASE_RI(0xC6): ExchangeIndirect(op); break;               // XCH A, @Ri
      CASE_RN(0xC8): ExchangeRegister(op); break;               // XCH A, Rn
      case 0xD0: PopDirect(); break;                            // POP direct
      case 0xD1: Acall(op); break;                              // ACALL addr11
      case 0xD2: WriteBit(Fetch(), true); break;                // SETB bit
      case 0xD3: SetCarry(true); break;                         // SETB C
      case 0xD4: DecimalAdjust(); break;                        // DA A
      case 0xD5: DecrementDirectAndJump(); break;               // DJNZ direct, rel
      CASE_RI(0xD6): ExchangeDigit(op); break;                  // XCHD A, @Ri
      CASE_RN(0xD8): DecrementRegisterAndJump(op); break;       // DJNZ Rn, rel
      case 0xE0: Acc() = ReadXdata(Dptr()); break;               // MOVX A, @DPTR
      case 0xE1: Ajmp(op); break;                               // AJMP addr11
      CASE_RI(0xE2): Acc() = ReadXdata(PagedAddress(op)); break; // MOVX A, @Ri
      case 0xE4: Acc() = 0; break;                              // CLR A
      case 0xE5: Acc() = ReadDirect(Fetch()); break;            // MOV A, direct
      CASE_RI(0xE6): Acc() = ReadIndirect(ReadReg(op & 1)); break;  // MOV A, @Ri
      CASE_RN(0xE8): Acc() = ReadReg(op & 7); break;                // MOV A, Rn
      case 0xF0: WriteXdata(Dptr(), Acc()); break;               // MOVX @DPTR, A
      case 0xF1: Acall(op); break;                              // ACALL addr11
      CASE_RI(0xF2): WriteXdata(PagedAddress(op), Acc()); break; // MOVX @Ri, A
      case 0xF4: Acc() = static_cast<uint8_t>(~Acc()); break;   // CPL A
      case 0xF5: WriteDirect(Fetch(), Acc()); break;            // MOV direct, A
      CASE_RI(0xF6): WriteIndirect(ReadReg(op & 1), Acc()); break;  // MOV @Ri, A
      CASE_RN(0xF8): WriteReg(op & 7, Acc()); break;            // MOV Rn, A
    }
  }
  // clang-format on

  // The hardware LCALL of an interrupt uses it too.
  void Call(uint16_t target) {
    Push(static_cast<uint8_t>(pc));
    Push(static_cast<uint8_t>(pc >> 8));
    pc = target;
  }

 private:
  using Access::core;
  using Access::ReadIram;
  using Access::ReadSfr;
  using Access::ReadXdata;
  using Access::sfrs;
  using Access::WriteIram;
  using Access::WriteSfr;
  using Access::WriteXdata;

  static uint8_t ByteOfBit(uint8_t bit) {
    return bit < 0x80 ? static_cast<uint8_t>(0x20 + (bit >> 3)) : static_cast<uint8_t>(bit & 0xF8);
  }
  static uint8_t MaskOfBit(uint8_t bit) { return static_cast<uint8_t>(1u << (bit & 7)); }
  // The 2 KiB page of the next instruction, with 11 bits from the opcode
  // and its operand.
  static uint16_t AbsoluteTarget(uint16_t pc, uint8_t opcode, uint8_t low) {
    return static_cast<uint16_t>((pc & 0xF800) | ((opcode & 0xE0) << 3) | low);
  }
  static uint8_t Or(uint8_t a, uint8_t b) { return a | b; }
  static uint8_t And(uint8_t a, uint8_t b) { return a & b; }
  static uint8_t Xor(uint8_t a, uint8_t b) { return a ^ b; }

  // --- Operands ---

  uint16_t Fetch16() {
    const uint16_t high = Fetch();
    return static_cast<uint16_t>((high << 8) | Fetch());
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
  // Indirect addresses above 0x7F reach no memory on the 8051: writes are
  // lost and reads return 0xFF. On the 8052 they reach the upper RAM.
  uint8_t ReadIndirect(uint8_t address) {
    return address < 0x80 || core.wideChip ? ReadIram(address) : 0xFF;
  }
  void WriteIndirect(uint8_t address, uint8_t value) {
    if (address < 0x80 || core.wideChip) WriteIram(address, value);
  }
  uint8_t& Acc() { return sfrs[sfr::ACC]; }
  uint16_t Dptr() const { return static_cast<uint16_t>((sfrs[sfr::DPH] << 8) | sfrs[sfr::DPL]); }
  bool Carry() const { return (sfrs[sfr::PSW] & psw::CY) != 0; }
  void SetCarry(bool c) {
    sfrs[sfr::PSW] = static_cast<uint8_t>(c ? sfrs[sfr::PSW] | psw::CY : sfrs[sfr::PSW] & ~psw::CY);
  }

  void Push(uint8_t value) {
    const uint8_t sp = static_cast<uint8_t>(sfrs[sfr::SP] + 1);
    sfrs[sfr::SP] = sp;
    WriteIndirect(sp, value);
  }
  uint8_t Pop() {
    const uint8_t sp = sfrs[sfr::SP];
    sfrs[sfr::SP] = static_cast<uint8_t>(sp - 1);
    return ReadIndirect(sp);
  }
  // Immediate, direct, @Ri or Rn, chosen by the low nibble of an arithmetic or
  // logic opcode (4, 5, 6-7, 8-F).
  uint8_t SourceOperand(uint8_t opcode) {
    switch (opcode & 0x0F) {
      case 0x4:
        return Fetch();
      case 0x5:
        return ReadDirect(Fetch());
      case 0x6:
      case 0x7:
        return ReadIndirect(ReadReg(opcode & 1));
      default:
        return ReadReg(opcode & 7);
    }
  }

  bool ReadBit(uint8_t bit) { return (ReadDirect(ByteOfBit(bit)) & MaskOfBit(bit)) != 0; }

  // Bit writes read the whole byte first, as the chip does.
  void WriteBit(uint8_t bit, bool value) {
    const uint8_t address = ByteOfBit(bit);
    const uint8_t old = ReadDirect(address);
    WriteDirect(address,
                static_cast<uint8_t>(value ? old | MaskOfBit(bit) : old & ~MaskOfBit(bit)));
  }

  void JumpRelative(bool taken) {
    const int8_t offset = static_cast<int8_t>(Fetch());
    if (taken) pc = static_cast<uint16_t>(pc + offset);
  }

  void CompareAndJump(uint8_t left, uint8_t right) {
    SetCarry(left < right);
    JumpRelative(left != right);
  }

  // MOVX @Ri: P2 supplies the high address byte, as on a board with paged
  // external memory.
  uint16_t PagedAddress(uint8_t opcode) {
    return static_cast<uint16_t>((sfrs[sfr::P2] << 8) | ReadReg(opcode & 1));
  }

  // --- Row 0x ---

  void Ajmp(uint8_t opcode) {
    const uint8_t low = Fetch();
    pc = AbsoluteTarget(pc, opcode, low);
  }

  void Ljmp() { pc = Fetch16(); }

  void RotateRight() { Acc() = static_cast<uint8_t>((Acc() >> 1) | (Acc() << 7)); }

  void IncrementA() { ++Acc(); }

  void IncrementDirect() {
    const uint8_t a = Fetch();
    WriteDirect(a, static_cast<uint8_t>(ReadDirect(a) + 1));
  }

  void IncrementIndirect(uint8_t opcode) {
    const uint8_t a = ReadReg(opcode & 1);
    WriteIndirect(a, static_cast<uint8_t>(ReadIndirect(a) + 1));
  }

  void IncrementRegister(uint8_t opcode) {
    const uint8_t a = RegisterAddress(opcode & 7);
    WriteIram(a, static_cast<uint8_t>(ReadIram(a) + 1));
  }

  // --- Row 1x ---

  void Jbc() {
    const uint8_t bit = Fetch();
    const uint8_t address = ByteOfBit(bit);
    const uint8_t value = ReadDirect(address);
    const bool set = value & MaskOfBit(bit);
    if (set) WriteDirect(address, static_cast<uint8_t>(value & ~MaskOfBit(bit)));
    JumpRelative(set);
  }

  void Acall(uint8_t opcode) {
    const uint8_t low = Fetch();
    Call(AbsoluteTarget(pc, opcode, low));
  }

  void Lcall() {
    const uint16_t target = Fetch16();
    Call(target);
  }

  void RotateRightCarry() {
    const bool out = Acc() & 0x01;
    Acc() = static_cast<uint8_t>((Acc() >> 1) | (Carry() ? 0x80 : 0));
    SetCarry(out);
  }

  void DecrementA() { --Acc(); }

  void DecrementDirect() {
    const uint8_t a = Fetch();
    WriteDirect(a, static_cast<uint8_t>(ReadDirect(a) - 1));
  }

  void DecrementIndirect(uint8_t opcode) {
    const uint8_t a = ReadReg(opcode & 1);
    WriteIndirect(a, static_cast<uint8_t>(ReadIndirect(a) - 1));
  }

  void DecrementRegister(uint8_t opcode) {
    const uint8_t a = RegisterAddress(opcode & 7);
    WriteIram(a, static_cast<uint8_t>(ReadIram(a) - 1));
  }

  // --- Rows 2x and 3x ---

  void JumpIfBit(bool set) { JumpRelative(ReadBit(Fetch()) == set); }

  void Ret() {
    const uint8_t high = Pop();
    pc = static_cast<uint16_t>((high << 8) | Pop());
  }

  void RotateLeft() { Acc() = static_cast<uint8_t>((Acc() << 1) | (Acc() >> 7)); }

  void Add(uint8_t opcode) {
    Acc() = alu::Add(Acc(), SourceOperand(opcode), false, sfrs[sfr::PSW]);
  }

  // RETI leaves the higher level in service first.
  void Reti() {
    Ret();
    core.m.inService &= (core.m.inService & 2) ? 1 : 0;
    core.m.holdOff = true;
    Access::InterruptReturned();
  }

  void RotateLeftCarry() {
    const bool out = Acc() & 0x80;
    Acc() = static_cast<uint8_t>((Acc() << 1) | (Carry() ? 1 : 0));
    SetCarry(out);
  }

  void AddWithCarry(uint8_t opcode) {
    Acc() = alu::Add(Acc(), SourceOperand(opcode), Carry(), sfrs[sfr::PSW]);
  }

  // --- Rows 4x to 6x: ORL, ANL, XRL ---

  template <uint8_t (*Logic)(uint8_t, uint8_t)>
  void LogicToDirectFromA() {
    const uint8_t a = Fetch();
    WriteDirect(a, Logic(ReadDirect(a), Acc()));
  }

  template <uint8_t (*Logic)(uint8_t, uint8_t)>
  void LogicToDirectImmediate() {
    const uint8_t a = Fetch();
    const uint8_t data = Fetch();
    WriteDirect(a, Logic(ReadDirect(a), data));
  }

  template <uint8_t (*Logic)(uint8_t, uint8_t)>
  void LogicToA(uint8_t opcode) {
    Acc() = Logic(Acc(), SourceOperand(opcode));
  }

  // --- Row 7x ---

  void JumpIndirect() { pc = static_cast<uint16_t>(Dptr() + Acc()); }

  void MoveDirectImmediate() {
    const uint8_t a = Fetch();
    WriteDirect(a, Fetch());
  }

  void MoveIndirectImmediate(uint8_t opcode) { WriteIndirect(ReadReg(opcode & 1), Fetch()); }

  // --- Row 8x ---

  void MovcFromPc() { Acc() = core.m.code[static_cast<uint16_t>(pc + Acc())]; }

  // By zero, A and B keep their values, which the chip leaves undefined.
  void Divide() {
    uint8_t& flags = sfrs[sfr::PSW];
    const uint8_t divisor = sfrs[sfr::B];
    flags = static_cast<uint8_t>(flags & ~(psw::CY | psw::OV));
    if (divisor == 0) {
      flags |= psw::OV;
      return;
    }
    const uint8_t quotient = static_cast<uint8_t>(Acc() / divisor);
    sfrs[sfr::B] = static_cast<uint8_t>(Acc() % divisor);
    Acc() = quotient;
  }

  void MoveDirectDirect() {
    const uint8_t source = Fetch();
    const uint8_t target = Fetch();
    WriteDirect(target, ReadDirect(source));
  }

  void MoveDirectIndirect(uint8_t opcode) {
    const uint8_t a = Fetch();
    WriteDirect(a, ReadIndirect(ReadReg(opcode & 1)));
  }

  void MoveDirectRegister(uint8_t opcode) {
    const uint8_t a = Fetch();
    WriteDirect(a, ReadReg(opcode & 7));
  }

  // --- Row 9x ---

  void MoveDptrImmediate() {
    sfrs[sfr::DPH] = Fetch();
    sfrs[sfr::DPL] = Fetch();
  }

  void MovcFromDptr() { Acc() = core.m.code[static_cast<uint16_t>(Dptr() + Acc())]; }

  void SubtractWithBorrow(uint8_t opcode) {
    Acc() = alu::Subtract(Acc(), SourceOperand(opcode), Carry(), sfrs[sfr::PSW]);
  }

  // --- Row Ax ---

  void IncrementDptr() {
    const uint16_t dptr = static_cast<uint16_t>(Dptr() + 1);
    sfrs[sfr::DPH] = static_cast<uint8_t>(dptr >> 8);
    sfrs[sfr::DPL] = static_cast<uint8_t>(dptr);
  }

  void Multiply() {
    uint8_t& flags = sfrs[sfr::PSW];
    const unsigned product = Acc() * sfrs[sfr::B];
    Acc() = static_cast<uint8_t>(product);
    sfrs[sfr::B] = static_cast<uint8_t>(product >> 8);
    flags = static_cast<uint8_t>((flags & ~(psw::CY | psw::OV)) | (product > 0xFF ? psw::OV : 0));
  }

  void MoveIndirectDirect(uint8_t opcode) {
    const uint8_t a = Fetch();
    WriteIndirect(ReadReg(opcode & 1), ReadDirect(a));
  }

  void MoveRegisterDirect(uint8_t opcode) { WriteReg(opcode & 7, ReadDirect(Fetch())); }

  // --- Row Bx ---

  void ComplementBit() {
    const uint8_t bit = Fetch();
    const uint8_t address = ByteOfBit(bit);
    WriteDirect(address, ReadDirect(address) ^ MaskOfBit(bit));
  }

  void CompareAImmediate() {
    const uint8_t data = Fetch();
    CompareAndJump(Acc(), data);
  }

  void CompareADirect() {
    const uint8_t value = ReadDirect(Fetch());
    CompareAndJump(Acc(), value);
  }

  void CompareIndirectImmediate(uint8_t opcode) {
    const uint8_t data = Fetch();
    CompareAndJump(ReadIndirect(ReadReg(opcode & 1)), data);
  }

  void CompareRegisterImmediate(uint8_t opcode) {
    const uint8_t data = Fetch();
    CompareAndJump(ReadReg(opcode & 7), data);
  }

  // --- Row Cx ---

  // SP moves before the operand is read, as the data sheet orders it.
  void PushDirect() {
    const uint8_t a = Fetch();
    const uint8_t sp = static_cast<uint8_t>(sfrs[sfr::SP] + 1);
    sfrs[sfr::SP] = sp;
    WriteIndirect(sp, ReadDirect(a));
  }

  void SwapNibbles() { Acc() = static_cast<uint8_t>((Acc() << 4) | (Acc() >> 4)); }

  void ExchangeDirect() {
    const uint8_t a = Fetch();
    const uint8_t value = ReadDirect(a);
    WriteDirect(a, Acc());
    Acc() = value;
  }

  void ExchangeIndirect(uint8_t opcode) {
    const uint8_t a = ReadReg(opcode & 1);
    const uint8_t value = ReadIndirect(a);
    WriteIndirect(a, Acc());
    Acc() = value;
  }

  void ExchangeRegister(uint8_t opcode) {
    const uint8_t a = RegisterAddress(opcode & 7);
    const uint8_t value = ReadIram(a);
    WriteIram(a, Acc());
    Acc() = value;
  }

  // --- Row Dx ---

  void PopDirect() {
    const uint8_t a = Fetch();
    WriteDirect(a, Pop());
  }

  void DecimalAdjust() { Acc() = alu::DecimalAdjust(Acc(), sfrs[sfr::PSW]); }

  void DecrementDirectAndJump() {
    const uint8_t a = Fetch();
    const uint8_t value = static_cast<uint8_t>(ReadDirect(a) - 1);
    WriteDirect(a, value);
    JumpRelative(value != 0);
  }

  void ExchangeDigit(uint8_t opcode) {
    const uint8_t a = ReadReg(opcode & 1);
    const uint8_t value = ReadIndirect(a);
    WriteIndirect(a, static_cast<uint8_t>((value & 0xF0) | (Acc() & 0x0F)));
    Acc() = static_cast<uint8_t>((Acc() & 0xF0) | (value & 0x0F));
  }

  void DecrementRegisterAndJump(uint8_t opcode) {
    const uint8_t a = RegisterAddress(opcode & 7);
    const uint8_t value = static_cast<uint8_t>(ReadIram(a) - 1);
    WriteIram(a, value);
    JumpRelative(value != 0);
  }
};

#undef CASE_RI
#undef CASE_RN
#undef CASE_OPERANDS
