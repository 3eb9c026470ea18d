// The disassembler against the data sheet's instruction set: operand forms,
// lengths, targets (relative, 2 KiB page, wrapping at 64 KiB), and the names
// it gives SFRs, bits and the program's symbols.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Disassembler.h"
#include "SymbolTable.h"

namespace {

struct Row {
  std::vector<uint8_t> bytes;
  uint16_t address;
  const char* text;  // mnemonic and operands, one space between
};

std::string Text(const Instruction& instruction) {
  return instruction.operands.empty() ? instruction.mnemonic
                                      : instruction.mnemonic + " " + instruction.operands;
}

class DisassemblerTest : public ::testing::Test {
 protected:
  DisassemblerTest() : code(std::make_unique<CodeImage>()) { code->fill(0); }

  void Check(const std::vector<Row>& rows, const OperandNames& names) {
    for (const Row& row : rows) {
      for (size_t i = 0; i < row.bytes.size(); ++i) {
        (*code)[(row.address + i) & 0xFFFF] = row.bytes[i];
      }
      const Instruction instruction = Disassemble(*code, row.address, names);
      EXPECT_EQ(Text(instruction), row.text) << "at " << row.address;
      EXPECT_EQ(instruction.length, row.bytes.size()) << row.text;
      EXPECT_EQ(instruction.address, row.address) << row.text;
    }
  }

  std::unique_ptr<CodeImage> code;
};

TEST_F(DisassemblerTest, OperandFormsAndLengths) {
  Check({{{0x00}, 0, "nop"},
         {{0x03}, 0, "rr a"},
         {{0x84}, 0, "div ab"},
         {{0x73}, 0, "jmp @a+dptr"},
         {{0x83}, 0, "movc a,@a+pc"},
         {{0xE0}, 0, "movx a,@dptr"},
         {{0xF3}, 0, "movx @r1,a"},
         {{0x0E}, 0, "inc r6"},
         {{0x26}, 0, "add a,@r0"},
         {{0xD7}, 0, "xchd a,@r1"},
         {{0x24, 0x80}, 0, "add a,#0x80"},
         {{0x76, 0x05}, 0, "mov @r0,#0x05"},
         {{0x43, 0x30, 0x0F}, 0, "orl 0x30,#0x0f"},
         {{0x90, 0x12, 0x34}, 0, "mov dptr,#0x1234"},
         {{0x85, 0x80, 0x90}, 0, "mov P1,P0"},  // source first in the bytes
         {{0xA6, 0x31}, 0, "mov @r0,0x31"},
         {{0x89, 0x31}, 0, "mov 0x31,r1"},
         {{0xC0, 0xE0}, 0, "push ACC"},
         {{0xD0, 0xD0}, 0, "pop PSW"},
         {{0xA5}, 0, ".db 0xa5"}},
        {});
}

TEST_F(DisassemblerTest, JumpTargets) {
  Check({{{0x02, 0x12, 0x34}, 0x0000, "ljmp 0x1234"},
         {{0x01, 0x23}, 0x0000, "ajmp 0x0023"},
         {{0xF1, 0xFF}, 0x1234, "acall 0x17ff"},
         // The page is that of the next instruction, here across a boundary.
         {{0xE1, 0x05}, 0x07FE, "ajmp 0x0f05"},
         {{0x80, 0xFE}, 0x0100, "sjmp 0x0100"},
         {{0x40, 0x80}, 0x0010, "jc 0xff92"},
         {{0x70, 0x7F}, 0xFFF0, "jnz 0x0071"},
         {{0xB4, 0x12, 0xFD}, 0x0040, "cjne a,#0x12,0x0040"},
         {{0xB5, 0xF0, 0x10}, 0x0040, "cjne a,B,0x0053"},
         {{0xBE, 0x05, 0x00}, 0x0040, "cjne r6,#0x05,0x0043"},
         {{0xB7, 0x05, 0x00}, 0x0040, "cjne @r1,#0x05,0x0043"},
         {{0xD5, 0x82, 0xFD}, 0x0040, "djnz DPL,0x0040"},
         {{0xDF, 0xFE}, 0x0040, "djnz r7,0x0040"},
         {{0x10, 0x8C, 0xFD}, 0x0200, "jbc TR0,0x0200"},
         // Operand bytes past the end of code memory come from its start.
         {{0x12, 0xAB, 0xCD}, 0xFFFF, "lcall 0xabcd"}},
        {});
}

TEST_F(DisassemblerTest, SfrAndBitNamesFollowTheChip) {
  const std::vector<Row> both = {
      {{0xE5, 0x90}, 0, "mov a,P1"},
      {{0xE5, 0x30}, 0, "mov a,0x30"},
      {{0xE5, 0xC0}, 0, "mov a,0xc0"},  // no SFR there
      {{0xD2, 0x8C}, 0, "setb TR0"},
      {{0xA2, 0xE7}, 0, "mov c,ACC.7"},  // ACC's bits have no names of their own
      {{0x92, 0xB2}, 0, "mov P3.2,c"},   // port pins are written as port and bit
      {{0xB0, 0xD7}, 0, "anl c,/CY"},
      {{0xA0, 0x97}, 0, "orl c,/P1.7"},
      {{0xC2, 0xD1}, 0, "clr PSW.1"},
      {{0xD2, 0x01}, 0, "setb 0x01"},  // a bit in internal RAM
      {{0xB2, 0xC3}, 0, "cpl 0xc3"},   // a bit of no SFR
  };
  Check(both, {kChip8051});
  Check(both, {kChip8052});
  Check({{{0xE5, 0xC8}, 0, "mov a,0xc8"},
         {{0xF5, 0xCD}, 0, "mov 0xcd,a"},
         {{0xD2, 0xCF}, 0, "setb 0xcf"},
         {{0xD2, 0xAD}, 0, "setb IE.5"}},
        {kChip8051});
  Check({{{0xE5, 0xC8}, 0, "mov a,T2CON"},
         {{0xF5, 0xCD}, 0, "mov TH2,a"},
         {{0x75, 0xCA, 0x00}, 0, "mov RCAP2L,#0x00"},
         {{0xD2, 0xCF}, 0, "setb TF2"},
         {{0xC2, 0xC8}, 0, "clr CPRL2"},
         {{0xC2, 0xC9}, 0, "clr CT2"},
         {{0xD2, 0xAD}, 0, "setb ET2"},
         {{0xD2, 0xBD}, 0, "setb PT2"}},
        {kChip8052});
}

TEST_F(DisassemblerTest, SymbolsNameCodeTargetsAndInternalRam) {
  SymbolTable symbols;
  symbols.Add(SymbolSpace::kCode, "_main", 0x0082);
  symbols.Add(SymbolSpace::kCode, "_main_alias", 0x0082);
  symbols.Add(SymbolSpace::kData, "_counter", 0x08);
  symbols.Add(SymbolSpace::kXdata, "_buffer", 0x0090);
  Check({{{0x12, 0x00, 0x82}, 0x0000, "lcall _main"},
         {{0x80, 0x80}, 0x0100, "sjmp _main"},
         {{0x41, 0x82}, 0x0000, "ajmp 0x0282"},
         {{0xF5, 0x08}, 0x0000, "mov _counter,a"},
         {{0x05, 0x90}, 0x0000, "inc P1"},                  // an SFR, whatever the symbols say
         {{0x90, 0x00, 0x82}, 0x0000, "mov dptr,#0x0082"},  // a number could be anything
         {{0x74, 0x08}, 0x0000, "mov a,#0x08"}},
        {kChip8051, &symbols});
}

}  // namespace
