// Turns code memory back into instructions in the syntax of SDCC's 8051
// assembler, so that a listing of code assembles to the same bytes.
#pragma once

#include <cstdint>
#include <string>

#include "IntelHex.h"
#include "SfrNames.h"

class SymbolTable;

struct Instruction {
  uint16_t address = 0;
  uint8_t length = 1;    // 1 to 3 bytes
  std::string mnemonic;  // ".db" for the one opcode the 8051 leaves undefined
  std::string operands;  // e.g. "P1,#0xfe"; empty when there are none
};

// What operands are named after: the chip's SFRs and bits, and the
// program's code and internal RAM symbols where there are any.
struct OperandNames {
  Chip chip = kChip8051;
  const SymbolTable* symbols = nullptr;
};

// The instruction that starts at address. Its operand bytes and targets
// wrap past 0xFFFF to 0x0000, as the program counter does.
Instruction Disassemble(const CodeImage& code, uint16_t address, const OperandNames& names = {});

// The instruction as a listing line shows it: the address, the bytes and the
// instruction in columns ("0062  E5 90     mov   a,P1").
std::string ListingLine(const CodeImage& code, const Instruction& instruction);
