#include "Disassembler.h"

#include <cstdio>
#include <vector>

#include "SymbolTable.h"

namespace {

// The opcode map, one row per high nibble. Columns 0-5 are one opcode each;
// column 6 stands for the two opcodes x6-x7 (@R0, @R1) and column 7 for the
// eight x8-xF (R0-R7). Operand fields, filled from the instruction's bytes:
//   {d1} {d2}  direct address in byte 1 or 2    {i1} {i2}  immediate byte
//   {i16}      immediate word in bytes 1-2      {b1}       bit address
//   {r1} {r2}  relative target from byte 1 or 2 {a11} {a16} absolute target
//   {i} {n}    register number from the opcode's low bits
// clang-format off
const char* const kOpcodeMap[16][8] = {
  /* 0x */ {"nop", "ajmp {a11}", "ljmp {a16}", "rr a", "inc a", "inc {d1}",
            "inc @r{i}", "inc r{n}"},
  /* 1x */ {"jbc {b1},{r2}", "acall {a11}", "lcall {a16}", "rrc a", "dec a", "dec {d1}",
            "dec @r{i}", "dec r{n}"},
  /* 2x */ {"jb {b1},{r2}", "ajmp {a11}", "ret", "rl a", "add a,#{i1}", "add a,{d1}",
            "add a,@r{i}", "add a,r{n}"},
  /* 3x */ {"jnb {b1},{r2}", "acall {a11}", "reti", "rlc a", "addc a,#{i1}", "addc a,{d1}",
            "addc a,@r{i}", "addc a,r{n}"},
  /* 4x */ {"jc {r1}", "ajmp {a11}", "orl {d1},a", "orl {d1},#{i2}", "orl a,#{i1}", "orl a,{d1}",
            "orl a,@r{i}", "orl a,r{n}"},
  /* 5x */ {"jnc {r1}", "acall {a11}", "anl {d1},a", "anl {d1},#{i2}", "anl a,#{i1}", "anl a,{d1}",
            "anl a,@r{i}", "anl a,r{n}"},
  /* 6x */ {"jz {r1}", "ajmp {a11}", "xrl {d1},a", "xrl {d1},#{i2}", "xrl a,#{i1}", "xrl a,{d1}",
            "xrl a,@r{i}", "xrl a,r{n}"},
  /* 7x */ {"jnz {r1}", "acall {a11}", "orl c,{b1}", "jmp @a+dptr", "mov a,#{i1}",
            "mov {d1},#{i2}", "mov @r{i},#{i1}", "mov r{n},#{i1}"},
  /* 8x */ {"sjmp {r1}", "ajmp {a11}", "anl c,{b1}", "movc a,@a+pc", "div ab", "mov {d2},{d1}",
            "mov {d1},@r{i}", "mov {d1},r{n}"},
  /* 9x */ {"mov dptr,#{i16}", "acall {a11}", "mov {b1},c", "movc a,@a+dptr", "subb a,#{i1}",
            "subb a,{d1}", "subb a,@r{i}", "subb a,r{n}"},
  /* Ax */ {"orl c,/{b1}", "ajmp {a11}", "mov c,{b1}", "inc dptr", "mul ab", ".db 0xa5",
            "mov @r{i},{d1}", "mov r{n},{d1}"},
  /* Bx */ {"anl c,/{b1}", "acall {a11}", "cpl {b1}", "cpl c", "cjne a,#{i1},{r2}",
            "cjne a,{d1},{r2}", "cjne @r{i},#{i1},{r2}", "cjne r{n},#{i1},{r2}"},
  /* Cx */ {"push {d1}", "ajmp {a11}", "clr {b1}", "clr c", "swap a", "xch a,{d1}",
            "xch a,@r{i}", "xch a,r{n}"},
  /* Dx */ {"pop {d1}", "acall {a11}", "setb {b1}", "setb c", "da a", "djnz {d1},{r2}",
            "xchd a,@r{i}", "djnz r{n},{r1}"},
  /* Ex */ {"movx a,@dptr", "ajmp {a11}", "movx a,@r{i}", "movx a,@r{i}", "clr a", "mov a,{d1}",
            "mov a,@r{i}", "mov a,r{n}"},
  /* Fx */ {"movx @dptr,a", "acall {a11}", "movx @r{i},a", "movx @r{i},a", "cpl a", "mov {d1},a",
            "mov @r{i},a", "mov r{n},a"},
};
// clang-format on

const char* Pattern(uint8_t opcode) {
  const unsigned low = opcode & 0x0F;
  const unsigned column = low >= 8 ? 7 : low >= 6 ? 6 : low;
  return kOpcodeMap[opcode >> 4][column];
}

// The fields of a pattern, without their braces.
std::vector<std::string> FieldsOf(const std::string& pattern) {
  std::vector<std::string> fields;
  for (size_t open = pattern.find('{'); open != std::string::npos;
       open = pattern.find('{', open + 1)) {
    fields.push_back(pattern.substr(open + 1, pattern.find('}', open) - open - 1));
  }
  return fields;
}

// An instruction ends with the last operand byte its fields read: byte 2
// for {d2} {i2} {r2} and the words {i16} {a16}, byte 1 for the other
// numbered fields.
uint8_t LengthOf(const std::string& pattern) {
  uint8_t length = 1;
  for (const std::string& field : FieldsOf(pattern)) {
    const char last = field.back();
    if (last == '2' || last == '6') length = 3;
    if (last == '1' && length < 2) length = 2;
  }
  return length;
}

std::string Hex(unsigned value, int digits) {
  char text[8];
  std::snprintf(text, sizeof text, "0x%0*x", digits, value);
  return text;
}

class OperandWriter {
 public:
  OperandWriter(const uint8_t* bytes, const Instruction& instruction, const OperandNames& names)
      : bytes(bytes), instruction(instruction), names(names) {}

  std::string Field(const std::string& field) const {
    const uint8_t opcode = bytes[0];
    if (field == "d1") return Direct(bytes[1]);
    if (field == "d2") return Direct(bytes[2]);
    if (field == "i1") return Hex(bytes[1], 2);
    if (field == "i2") return Hex(bytes[2], 2);
    if (field == "i16") return Hex(Word(), 4);
    if (field == "b1") return Bit(bytes[1]);
    if (field == "r1") return Relative(bytes[1]);
    if (field == "r2") return Relative(bytes[2]);
    if (field == "a16") return Code(Word());
    if (field == "a11") return Code((Next() & 0xF800) | ((opcode & 0xE0) << 3) | bytes[1]);
    if (field == "i") return std::to_string(opcode & 1);
    return std::to_string(opcode & 7);  // "n"
  }

 private:
  unsigned Word() const { return (bytes[1] << 8) | bytes[2]; }
  unsigned Next() const { return (instruction.address + instruction.length) & 0xFFFF; }

  std::string Relative(uint8_t offset) const {
    return Code((Next() + static_cast<int8_t>(offset)) & 0xFFFF);
  }

  std::string Code(unsigned address) const {
    return Symbol(SymbolSpace::kCode, address, Hex(address, 4));
  }

  std::string Direct(uint8_t address) const {
    if (address < 0x80) return Symbol(SymbolSpace::kData, address, Hex(address, 2));
    const char* name = SfrNameAt(address, names.chip);
    return name ? name : Hex(address, 2);
  }

  // Bits in internal RAM and those with no name stay numbers.
  std::string Bit(uint8_t address) const {
    const std::string name = BitNameAt(address, names.chip);
    return name.empty() ? Hex(address, 2) : name;
  }

  std::string Symbol(SymbolSpace space, unsigned address, const std::string& number) const {
    if (!names.symbols) return number;
    const std::string* name = names.symbols->NameAt(space, static_cast<uint16_t>(address));
    return name ? *name : number;
  }

  const uint8_t* bytes;
  const Instruction& instruction;
  const OperandNames& names;
};

}  // namespace

Instruction Disassemble(const CodeImage& code, uint16_t address, const OperandNames& names) {
  Instruction instruction;
  instruction.address = address;
  const std::string pattern = Pattern(code[address]);
  instruction.length = LengthOf(pattern);
  uint8_t bytes[3];
  for (unsigned i = 0; i < 3; ++i) bytes[i] = code[(address + i) & 0xFFFF];

  const size_t space = pattern.find(' ');
  instruction.mnemonic = pattern.substr(0, space);
  if (space == std::string::npos) return instruction;
  const OperandWriter writer(bytes, instruction, names);
  for (size_t i = space + 1; i < pattern.size(); ++i) {
    if (pattern[i] != '{') {
      instruction.operands += pattern[i];
      continue;
    }
    const size_t close = pattern.find('}', i);
    instruction.operands += writer.Field(pattern.substr(i + 1, close - i - 1));
    i = close;
  }
  return instruction;
}

std::string ListingLine(const CodeImage& code, const Instruction& instruction) {
  std::string bytes;
  for (unsigned i = 0; i < instruction.length; ++i) {
    char byte[4];
    std::snprintf(byte, sizeof byte, "%02X", code[(instruction.address + i) & 0xFFFF]);
    bytes += (i ? " " : "") + std::string(byte);
  }
  std::string text = instruction.mnemonic;
  if (!instruction.operands.empty()) {
    text.resize(6, ' ');
    text += instruction.operands;
  }
  char address[8];
  std::snprintf(address, sizeof address, "%04X  ", instruction.address);
  bytes.resize(10, ' ');
  return address + bytes + text;
}
