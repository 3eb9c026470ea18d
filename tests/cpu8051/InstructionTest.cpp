// Instructions against the data sheet: code, state before, state after and
// machine cycles. Includes the places where s51 departs from the chip.
#include "CoreFixture.h"

namespace {

// SFR addresses double as cell numbers: in the table, numbers below 0x80 are internal RAM, these
// are SFRs, and kPc is the program counter.
constexpr int ACC = 0xE0, B = 0xF0, PSW = 0xD0, SP = 0x81, DPL = 0x82, DPH = 0x83;
// P0 and P1 also act as witnesses: their addresses equal the indirect addresses 0x80 and 0x90, so
// a push or @R0 write that wrongly reached an SFR would change them.
constexpr int P0 = 0x80, P1 = 0x90, TCON = 0x88;

struct InstructionCase {
  // Also becomes the test's name, so it must stay unique after its punctuation is replaced.
  const char* name;
  // Execution starts here too, as no row sets kPc beforehand. Code loaded at 0xFFFF continues at
  // 0x0000.
  uint16_t origin;
  std::vector<uint8_t> code;
  std::vector<Cell> before;
  // Cells not listed go uncompared, so a row that must prove something unchanged repeats it here,
  // as DIV by zero does with A and B.
  std::vector<Cell> after;
  // Instructions, not cycles. Rows with 2 use the second instruction to read back what the first
  // did.
  unsigned steps;
  uint64_t cycles;
};

// The PSW values combine CY 0x80, AC 0x40, RS0 0x08, OV 0x04 and P 0x01, where P is set for an odd
// number of ones in ACC. Thus 0x7F + 1 = 0x80 gives AC, OV and P: 0x45. Jumps count from the
// following instruction: AJMP at 0x07FE takes its upper five bits from 0x0800, giving 0x0823.
const InstructionCase kCases[] = {
    {"ADD sets OV and AC but not CY", 0, {0x24, 0x01}, {{ACC, 0x7F}}, {{ACC, 0x80}, {PSW, 0x45}, {kPc, 2}}, 1, 1},
    {"ADD carries out of bit 7", 0, {0x24, 0x01}, {{ACC, 0xFF}}, {{ACC, 0x00}, {PSW, 0xC0}}, 1, 1},
    {"ADDC adds the carry; two negatives overflow", 0, {0x34, 0x80}, {{ACC, 0x80}, {PSW, 0x80}},
     {{ACC, 0x01}, {PSW, 0x85}}, 1, 1},
    {"SUBB borrows through both nibbles", 0, {0x94, 0x01}, {{ACC, 0x00}}, {{ACC, 0xFF}, {PSW, 0xC0}}, 1, 1},
    {"SUBB with a borrow in overflows", 0, {0x94, 0x00}, {{ACC, 0x80}, {PSW, 0x80}},
     {{ACC, 0x7F}, {PSW, 0x45}}, 1, 1},
    {"DA corrects both nibbles and sets CY", 0, {0xD4}, {{ACC, 0x9A}}, {{ACC, 0x00}, {PSW, 0x80}}, 1, 1},
    {"DA uses AC for the low nibble", 0, {0xD4}, {{ACC, 0x15}, {PSW, 0x40}}, {{ACC, 0x1B}, {PSW, 0x40}}, 1, 1},
    {"DA keeps a CY from the addition", 0, {0xD4}, {{ACC, 0x32}, {PSW, 0xC0}}, {{ACC, 0x98}, {PSW, 0xC1}}, 1, 1},
    {"MUL overflows into B", 0, {0xA4}, {{ACC, 0x80}, {B, 0x02}, {PSW, 0x80}},
     {{ACC, 0x00}, {B, 0x01}, {PSW, 0x04}}, 1, 4},
    {"DIV gives quotient and remainder", 0, {0x84}, {{ACC, 0xFB}, {B, 0x12}, {PSW, 0x80}},
     {{ACC, 0x0D}, {B, 0x11}, {PSW, 0x01}}, 1, 4},
    {"DIV by zero sets OV and keeps A and B", 0, {0x84}, {{ACC, 0x42}, {B, 0x00}, {PSW, 0x80}},
     {{ACC, 0x42}, {B, 0x00}, {PSW, 0x04}}, 1, 4},
    {"SETB RS0 moves R0 to bank 1 at once", 0, {0xD2, 0xD3, 0xE8}, {{0x00, 0x11}, {0x08, 0x5A}},
     {{ACC, 0x5A}, {PSW, 0x08}}, 2, 2},
    {"P follows ACC after a whole PSW write", 0, {0x75, 0xD0, 0x00}, {{ACC, 0x01}}, {{PSW, 0x01}}, 1, 2},
    {"MOVC @A+DPTR wraps past 0xFFFF", 0, {0x93, 0xAB}, {{DPH, 0xFF}, {DPL, 0xFF}, {ACC, 0x02}},
     {{ACC, 0xAB}, {kPc, 1}}, 1, 2},
    {"MOVC @A+PC wraps past 0xFFFF", 0xFFFF, {0x83, 0x00, 0x11, 0x22, 0x33, 0xCD}, {{ACC, 0x04}},
     {{ACC, 0xCD}, {kPc, 0}}, 1, 2},
    {"indirect access above 0x7F reaches neither RAM nor SFR", 0, {0x76, 0x55, 0xE6},
     {{0x00, 0x90}, {P1, 0xFF}}, {{P1, 0xFF}, {ACC, 0xFF}}, 2, 2},
    {"PUSH above 0x7F is lost", 0, {0xC0, 0xE0}, {{SP, 0x7F}, {ACC, 0x12}, {P0, 0xFF}},
     {{SP, 0x80}, {P0, 0xFF}}, 1, 2},
    {"AJMP from the end of a block lands in the next block", 0x07FE, {0x01, 0x23}, {}, {{kPc, 0x0823}}, 1, 2},
    {"ACALL pushes the return address low byte first", 0x0100, {0x11, 0x50}, {{SP, 0x07}},
     {{kPc, 0x0050}, {SP, 0x09}, {0x08, 0x02}, {0x09, 0x01}}, 1, 2},
    {"reserved A5 is a one-cycle no-op", 0, {0xA5}, {{ACC, 0x3C}}, {{ACC, 0x3C}, {PSW, 0x00}, {kPc, 1}}, 1, 1},
    {"JBC clears a set SFR bit and jumps", 0, {0x10, 0x8D, 0x05}, {{TCON, 0x20}}, {{TCON, 0x00}, {kPc, 8}}, 1, 2},
    {"CJNE sets CY when less and jumps", 0, {0xB4, 0x50, 0x10}, {{ACC, 0x40}}, {{PSW, 0x81}, {kPc, 0x13}}, 1, 2},
    {"DJNZ direct falls through at zero", 0, {0xD5, 0x30, 0xFD}, {{0x30, 0x01}}, {{0x30, 0x00}, {kPc, 3}}, 1, 2},
    {"MOV direct,direct names the source first", 0, {0x85, 0x31, 0x30}, {{0x31, 0x77}},
     {{0x30, 0x77}, {0x31, 0x77}}, 1, 2},
    {"XCHD swaps the low nibbles", 0, {0xD6}, {{0x00, 0x30}, {0x30, 0x5A}, {ACC, 0x12}},
     {{ACC, 0x1A}, {0x30, 0x52}, {PSW, 0x01}}, 1, 1},
    {"RLC moves bit 7 into CY", 0, {0x33}, {{ACC, 0x80}}, {{ACC, 0x00}, {PSW, 0x80}}, 1, 1},
    {"JMP @A+DPTR", 0, {0x73}, {{DPH, 0x10}, {DPL, 0x00}, {ACC, 0x10}}, {{kPc, 0x1010}}, 1, 2},
    {"POP SP takes the popped value", 0, {0xD0, 0x81}, {{SP, 0x30}, {0x30, 0x50}}, {{SP, 0x50}}, 1, 2},
    {"PUSH SP pushes the incremented SP", 0, {0xC0, 0x81}, {{SP, 0x30}}, {{SP, 0x31}, {0x31, 0x31}}, 1, 2},
};

// CoreFixture already brings the test base class, so the parameter comes from the interface alone;
// TestWithParam would add a second base. Each row gets a fresh fixture.
class InstructionTest : public CoreFixture, public ::testing::WithParamInterface<InstructionCase> {};

TEST_P(InstructionTest, MatchesDataSheet) {
  const InstructionCase& c = GetParam();
  Load(c.code, c.origin);
  Set(c.before);
  StepTimes(c.steps);
  for (const Cell& cell : c.after) {
    // EXPECT rather than ASSERT, so one run reports every differing cell and still checks the
    // cycles.
    EXPECT_EQ(Get(cell.where), cell.value) << "at location 0x" << std::hex << cell.where;
  }
  // The total over the row's steps: SETB and MOV A,R0 take one cycle each, so that row expects 2.
  EXPECT_EQ(clock, c.cycles);
}

INSTANTIATE_TEST_SUITE_P(Instructions, InstructionTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<InstructionCase>& info) {
                           std::string name;
                           for (const char* p = info.param.name; *p; ++p) {
                             // GoogleTest rejects spaces and punctuation in test names, so "MOVC
                             // @A+PC" becomes "MOVC__A_PC". The cast is needed because isalnum is
                             // undefined for negative char values.
                             name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                           }
                           return name;
                         });

}  // namespace
