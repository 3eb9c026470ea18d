// The instruction set: one case per opcode or per group of opcodes that
// differ only in their register, in the order of the opcode table. The
// layout is the table's, one line per opcode where it fits.
// clang-format off
#include "Alu.h"
#include "Cpu8051.h"

#define CASE_RI(base) case base: case base + 1
#define CASE_RN(base)                                                       \
  case base: case base + 1: case base + 2: case base + 3: case base + 4: \
  case base + 5: case base + 6: case base + 7
#define CASE_OPERANDS(base) case base + 4: case base + 5: CASE_RI(base + 6): CASE_RN(base + 8)
#define CASE_AJMP                                                          \
  case 0x01: case 0x21: case 0x41: case 0x61: case 0x81: case 0xA1: case 0xC1: case 0xE1
#define CASE_ACALL                                                         \
  case 0x11: case 0x31: case 0x51: case 0x71: case 0x91: case 0xB1: case 0xD1: case 0xF1

namespace {

inline uint8_t ByteOfBit(uint8_t bit) {
  return bit < 0x80 ? static_cast<uint8_t>(0x20 + (bit >> 3)) : static_cast<uint8_t>(bit & 0xF8);
}

inline uint8_t MaskOfBit(uint8_t bit) { return static_cast<uint8_t>(1u << (bit & 7)); }

// The 2 KiB page of the next instruction, with 11 bits from the opcode and
// its operand.
inline uint16_t AbsoluteTarget(uint16_t pc, uint8_t opcode, uint8_t low) {
  return static_cast<uint16_t>((pc & 0xF800) | ((opcode & 0xE0) << 3) | low);
}

}  // namespace

// Immediate, direct, @Ri or Rn, chosen by the low nibble of an arithmetic or
// logic opcode (4, 5, 6-7, 8-F).
uint8_t Cpu8051::SourceOperand(uint8_t opcode) {
  switch (opcode & 0x0F) {
    case 0x4: return Fetch();
    case 0x5: return ReadDirect(Fetch());
    case 0x6: case 0x7: return ReadIndirect(Reg(opcode & 1));
    default: return Reg(opcode & 7);
  }
}

bool Cpu8051::ReadBit(uint8_t bit) { return (ReadDirect(ByteOfBit(bit)) & MaskOfBit(bit)) != 0; }

// Bit writes read the whole byte first, as the chip does.
void Cpu8051::WriteBit(uint8_t bit, bool value) {
  const uint8_t address = ByteOfBit(bit);
  const uint8_t old = ReadDirect(address);
  WriteDirect(address, static_cast<uint8_t>(value ? old | MaskOfBit(bit) : old & ~MaskOfBit(bit)));
}

void Cpu8051::JumpRelative(bool taken) {
  const int8_t offset = static_cast<int8_t>(Fetch());
  if (taken) m.pc = static_cast<uint16_t>(m.pc + offset);
}

void Cpu8051::CompareAndJump(uint8_t left, uint8_t right) {
  SetCarry(left < right);
  JumpRelative(left != right);
}

void Cpu8051::Execute(uint8_t op) {
  uint8_t& acc = sfrs[sfr::ACC];
  uint8_t& flags = sfrs[sfr::PSW];
  switch (op) {
    case 0x00: break;  // NOP
    CASE_AJMP: {       // AJMP addr11
      const uint8_t low = Fetch();
      m.pc = AbsoluteTarget(m.pc, op, low);
      break;
    }
    CASE_ACALL: {  // ACALL addr11
      const uint8_t low = Fetch();
      Call(AbsoluteTarget(m.pc, op, low));
      break;
    }
    case 0x02: m.pc = Fetch16(); break;  // LJMP addr16
    case 0x12: {                         // LCALL addr16
      const uint16_t target = Fetch16();
      Call(target);
      break;
    }
    case 0x03: acc = static_cast<uint8_t>((acc >> 1) | (acc << 7)); break;  // RR A
    case 0x13: {                                                            // RRC A
      const bool out = acc & 0x01;
      acc = static_cast<uint8_t>((acc >> 1) | (Carry() ? 0x80 : 0));
      SetCarry(out);
      break;
    }
    case 0x23: acc = static_cast<uint8_t>((acc << 1) | (acc >> 7)); break;  // RL A
    case 0x33: {                                                            // RLC A
      const bool out = acc & 0x80;
      acc = static_cast<uint8_t>((acc << 1) | (Carry() ? 1 : 0));
      SetCarry(out);
      break;
    }
    case 0x04: ++acc; break;  // INC A
    case 0x05: {              // INC direct
      const uint8_t a = Fetch();
      WriteDirect(a, static_cast<uint8_t>(ReadDirect(a) + 1));
      break;
    }
    CASE_RI(0x06): {  // INC @Ri
      const uint8_t a = Reg(op & 1);
      WriteIndirect(a, static_cast<uint8_t>(ReadIndirect(a) + 1));
      break;
    }
    CASE_RN(0x08): ++Reg(op & 7); break;  // INC Rn
    case 0x14: --acc; break;              // DEC A
    case 0x15: {                          // DEC direct
      const uint8_t a = Fetch();
      WriteDirect(a, static_cast<uint8_t>(ReadDirect(a) - 1));
      break;
    }
    CASE_RI(0x16): {  // DEC @Ri
      const uint8_t a = Reg(op & 1);
      WriteIndirect(a, static_cast<uint8_t>(ReadIndirect(a) - 1));
      break;
    }
    CASE_RN(0x18): --Reg(op & 7); break;  // DEC Rn
    case 0x10: {                          // JBC bit, rel
      const uint8_t bit = Fetch();
      const uint8_t address = ByteOfBit(bit);
      const uint8_t value = ReadDirect(address);
      const bool set = value & MaskOfBit(bit);
      if (set) WriteDirect(address, static_cast<uint8_t>(value & ~MaskOfBit(bit)));
      JumpRelative(set);
      break;
    }
    case 0x20: JumpRelative(ReadBit(Fetch())); break;   // JB bit, rel
    case 0x30: JumpRelative(!ReadBit(Fetch())); break;  // JNB bit, rel
    case 0x40: JumpRelative(Carry()); break;            // JC rel
    case 0x50: JumpRelative(!Carry()); break;           // JNC rel
    case 0x60: JumpRelative(acc == 0); break;           // JZ rel
    case 0x70: JumpRelative(acc != 0); break;           // JNZ rel
    case 0x80: JumpRelative(true); break;               // SJMP rel
    case 0x22:                                          // RET
    case 0x32: {                                        // RETI
      const uint8_t high = Pop();
      m.pc = static_cast<uint16_t>((high << 8) | Pop());
      if (op == 0x32) {
        m.inService &= (m.inService & 2) ? 1 : 0;
        m.holdOff = true;
      }
      break;
    }
    CASE_OPERANDS(0x20): acc = alu::Add(acc, SourceOperand(op), false, flags); break;     // ADD A, src
    CASE_OPERANDS(0x30): acc = alu::Add(acc, SourceOperand(op), Carry(), flags); break;   // ADDC A, src
    CASE_OPERANDS(0x90): acc = alu::Subtract(acc, SourceOperand(op), Carry(), flags); break;  // SUBB A, src
    CASE_OPERANDS(0x40): acc |= SourceOperand(op); break;  // ORL A, src
    CASE_OPERANDS(0x50): acc &= SourceOperand(op); break;  // ANL A, src
    CASE_OPERANDS(0x60): acc ^= SourceOperand(op); break;  // XRL A, src
    case 0x42: {                                            // ORL direct, A
      const uint8_t a = Fetch();
      WriteDirect(a, ReadDirect(a) | acc);
      break;
    }
    case 0x43: {  // ORL direct, #data
      const uint8_t a = Fetch();
      const uint8_t data = Fetch();
      WriteDirect(a, ReadDirect(a) | data);
      break;
    }
    case 0x52: {  // ANL direct, A
      const uint8_t a = Fetch();
      WriteDirect(a, ReadDirect(a) & acc);
      break;
    }
    case 0x53: {  // ANL direct, #data
      const uint8_t a = Fetch();
      const uint8_t data = Fetch();
      WriteDirect(a, ReadDirect(a) & data);
      break;
    }
    case 0x62: {  // XRL direct, A
      const uint8_t a = Fetch();
      WriteDirect(a, ReadDirect(a) ^ acc);
      break;
    }
    case 0x63: {  // XRL direct, #data
      const uint8_t a = Fetch();
      const uint8_t data = Fetch();
      WriteDirect(a, ReadDirect(a) ^ data);
      break;
    }
    case 0x72: SetCarry(Carry() | ReadBit(Fetch())); break;   // ORL C, bit
    case 0xA0: SetCarry(Carry() | !ReadBit(Fetch())); break;  // ORL C, /bit
    case 0x82: SetCarry(Carry() & ReadBit(Fetch())); break;   // ANL C, bit
    case 0xB0: SetCarry(Carry() & !ReadBit(Fetch())); break;  // ANL C, /bit
    case 0xA2: SetCarry(ReadBit(Fetch())); break;             // MOV C, bit
    case 0x92: WriteBit(Fetch(), Carry()); break;             // MOV bit, C
    case 0xB2: {                                              // CPL bit
      const uint8_t bit = Fetch();
      const uint8_t address = ByteOfBit(bit);
      WriteDirect(address, ReadDirect(address) ^ MaskOfBit(bit));
      break;
    }
    case 0xC2: WriteBit(Fetch(), false); break;  // CLR bit
    case 0xD2: WriteBit(Fetch(), true); break;   // SETB bit
    case 0xB3: SetCarry(!Carry()); break;        // CPL C
    case 0xC3: SetCarry(false); break;           // CLR C
    case 0xD3: SetCarry(true); break;            // SETB C
    case 0x73: m.pc = static_cast<uint16_t>(Dptr() + acc); break;  // JMP @A+DPTR
    case 0x83: acc = m.code[static_cast<uint16_t>(m.pc + acc)]; break;  // MOVC A, @A+PC
    case 0x93: acc = m.code[static_cast<uint16_t>(Dptr() + acc)]; break;  // MOVC A, @A+DPTR
    case 0x74: acc = Fetch(); break;                                    // MOV A, #data
    case 0x75: {                                                        // MOV direct, #data
      const uint8_t a = Fetch();
      WriteDirect(a, Fetch());
      break;
    }
    CASE_RI(0x76): WriteIndirect(Reg(op & 1), Fetch()); break;  // MOV @Ri, #data
    CASE_RN(0x78): Reg(op & 7) = Fetch(); break;                // MOV Rn, #data
    case 0x85: {                                                // MOV direct, direct
      const uint8_t source = Fetch();
      const uint8_t target = Fetch();
      WriteDirect(target, ReadDirect(source));
      break;
    }
    CASE_RI(0x86): {  // MOV direct, @Ri
      const uint8_t a = Fetch();
      WriteDirect(a, ReadIndirect(Reg(op & 1)));
      break;
    }
    CASE_RN(0x88): {  // MOV direct, Rn
      const uint8_t a = Fetch();
      WriteDirect(a, Reg(op & 7));
      break;
    }
    CASE_RI(0xA6): {  // MOV @Ri, direct
      const uint8_t a = Fetch();
      WriteIndirect(Reg(op & 1), ReadDirect(a));
      break;
    }
    CASE_RN(0xA8): Reg(op & 7) = ReadDirect(Fetch()); break;  // MOV Rn, direct
    case 0xE5: acc = ReadDirect(Fetch()); break;              // MOV A, direct
    CASE_RI(0xE6): acc = ReadIndirect(Reg(op & 1)); break;    // MOV A, @Ri
    CASE_RN(0xE8): acc = Reg(op & 7); break;                  // MOV A, Rn
    case 0xF5: WriteDirect(Fetch(), acc); break;              // MOV direct, A
    CASE_RI(0xF6): WriteIndirect(Reg(op & 1), acc); break;    // MOV @Ri, A
    CASE_RN(0xF8): Reg(op & 7) = acc; break;                  // MOV Rn, A
    case 0x90:                                                // MOV DPTR, #data16
      sfrs[sfr::DPH] = Fetch();
      sfrs[sfr::DPL] = Fetch();
      break;
    case 0xA3: {  // INC DPTR
      const uint16_t dptr = static_cast<uint16_t>(Dptr() + 1);
      sfrs[sfr::DPH] = static_cast<uint8_t>(dptr >> 8);
      sfrs[sfr::DPL] = static_cast<uint8_t>(dptr);
      break;
    }
    case 0x84: {  // DIV AB; by zero A and B keep their values, which the chip leaves undefined
      const uint8_t divisor = sfrs[sfr::B];
      flags = static_cast<uint8_t>(flags & ~(psw::CY | psw::OV));
      if (divisor == 0) {
        flags |= psw::OV;
      } else {
        const uint8_t quotient = static_cast<uint8_t>(acc / divisor);
        sfrs[sfr::B] = static_cast<uint8_t>(acc % divisor);
        acc = quotient;
      }
      break;
    }
    case 0xA4: {  // MUL AB
      const unsigned product = acc * sfrs[sfr::B];
      acc = static_cast<uint8_t>(product);
      sfrs[sfr::B] = static_cast<uint8_t>(product >> 8);
      flags = static_cast<uint8_t>((flags & ~(psw::CY | psw::OV)) | (product > 0xFF ? psw::OV : 0));
      break;
    }
    case 0xA5: break;  // reserved: the data sheet defines no operation; taken as a one-byte NOP
    case 0xB4: {       // CJNE A, #data, rel
      const uint8_t data = Fetch();
      CompareAndJump(acc, data);
      break;
    }
    case 0xB5: {  // CJNE A, direct, rel
      const uint8_t value = ReadDirect(Fetch());
      CompareAndJump(acc, value);
      break;
    }
    CASE_RI(0xB6): {  // CJNE @Ri, #data, rel
      const uint8_t data = Fetch();
      CompareAndJump(ReadIndirect(Reg(op & 1)), data);
      break;
    }
    CASE_RN(0xB8): {  // CJNE Rn, #data, rel
      const uint8_t data = Fetch();
      CompareAndJump(Reg(op & 7), data);
      break;
    }
    case 0xC0: {  // PUSH direct: SP moves first, as the data sheet orders it
      const uint8_t a = Fetch();
      const uint8_t sp = static_cast<uint8_t>(sfrs[sfr::SP] + 1);
      sfrs[sfr::SP] = sp;
      WriteIndirect(sp, ReadDirect(a));
      break;
    }
    case 0xD0: {  // POP direct
      const uint8_t a = Fetch();
      WriteDirect(a, Pop());
      break;
    }
    case 0xC4: acc = static_cast<uint8_t>((acc << 4) | (acc >> 4)); break;  // SWAP A
    case 0xC5: {                                                            // XCH A, direct
      const uint8_t a = Fetch();
      const uint8_t value = ReadDirect(a);
      WriteDirect(a, acc);
      acc = value;
      break;
    }
    CASE_RI(0xC6): {  // XCH A, @Ri
      const uint8_t a = Reg(op & 1);
      const uint8_t value = ReadIndirect(a);
      WriteIndirect(a, acc);
      acc = value;
      break;
    }
    CASE_RN(0xC8): {  // XCH A, Rn
      const uint8_t value = Reg(op & 7);
      Reg(op & 7) = acc;
      acc = value;
      break;
    }
    CASE_RI(0xD6): {  // XCHD A, @Ri
      const uint8_t a = Reg(op & 1);
      const uint8_t value = ReadIndirect(a);
      WriteIndirect(a, static_cast<uint8_t>((value & 0xF0) | (acc & 0x0F)));
      acc = static_cast<uint8_t>((acc & 0xF0) | (value & 0x0F));
      break;
    }
    case 0xD4: acc = alu::DecimalAdjust(acc, flags); break;  // DA A
    case 0xD5: {                                             // DJNZ direct, rel
      const uint8_t a = Fetch();
      const uint8_t value = static_cast<uint8_t>(ReadDirect(a) - 1);
      WriteDirect(a, value);
      JumpRelative(value != 0);
      break;
    }
    CASE_RN(0xD8): {  // DJNZ Rn, rel
      uint8_t& r = Reg(op & 7);
      JumpRelative(--r != 0);
      break;
    }
    case 0xE4: acc = 0; break;      // CLR A
    case 0xF4: acc = ~acc; break;   // CPL A
    case 0xE0: acc = m.xram[Dptr()]; break;  // MOVX A, @DPTR
    case 0xF0: m.xram[Dptr()] = acc; break;  // MOVX @DPTR, A
    // MOVX @Ri: P2 supplies the high address byte, as on a board with paged
    // external memory.
    CASE_RI(0xE2): acc = m.xram[(sfrs[sfr::P2] << 8) | Reg(op & 1)]; break;  // MOVX A, @Ri
    CASE_RI(0xF2): m.xram[(sfrs[sfr::P2] << 8) | Reg(op & 1)] = acc; break;  // MOVX @Ri, A
  }
}
