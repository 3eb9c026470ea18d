// The programs compared with s51 must together execute every opcode but the
// reserved 0xA5, and each must reach its halt loop within its steps, or the
// comparison leaves instructions unchecked.
#include <gtest/gtest.h>

#include <bitset>
#include <memory>

#include "Cpu8051.h"
#include "IntelHex.h"
#include "TestPrograms.h"

namespace {

TEST(ProgramCoverageTest, TestProgramsHaltAndExecuteEveryDefinedOpcode) {
  std::bitset<256> executed;
  for (const TestProgram& program : kTestPrograms) {
    auto image = std::make_unique<CodeImage>();
    image->fill(0);
    const HexLoadResult loaded = LoadIntelHexFile(program.path, *image);
    ASSERT_TRUE(loaded.ok) << loaded.message;
    SfrBus bus;
    auto cpu = std::make_unique<Cpu8051>(bus);
    cpu->SetChip(program.chip);
    cpu->LoadCode(image->data(), image->size());
    for (uint64_t i = 0; i < program.steps; ++i) {
      executed.set(cpu->State().code[cpu->State().pc]);
      cpu->Step();
    }
    const uint16_t pc = cpu->State().pc;
    EXPECT_TRUE(image->at(pc) == 0x80 && image->at(static_cast<uint16_t>(pc + 1)) == 0xFE)
        << program.path << " is not in its halt loop after " << program.steps << " steps";
  }
  std::string missing;
  for (unsigned opcode = 0; opcode < 256; ++opcode) {
    if (opcode != 0xA5 && !executed[opcode]) missing += " " + std::to_string(opcode);
  }
  EXPECT_EQ(missing, "") << "opcodes (decimal) no test program executes";
}

}  // namespace
