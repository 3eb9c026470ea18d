// When the interrupt system takes a request, as the data sheet times it:
// polled one cycle after it is raised, two cycles for the call, hold-off
// after RETI and IE/IP writes, high priority first.
#include "CoreFixture.h"

namespace {

constexpr int PSW = 0xD0, SP = 0x81, TCON = 0x88, IE = 0xA8, IP = 0xB8, P3 = 0xB0, SCON = 0x98;
constexpr uint8_t NOP = 0x00;

class InterruptTest : public CoreFixture {
 protected:
  void SetUp() override { Set({{SP, 0x30}}); }
  // The instructions executed until timer 0's vector, or 0 if not within count.
  unsigned StepsUntilTimer0(unsigned count) {
    for (unsigned i = 1; i <= count; ++i) {
      cpu.Step();
      if (cpu.State().pc == 0x000B) return i;
    }
    return 0;
  }
};

TEST_F(InterruptTest, RequestRaisedByAnInstructionIsTakenAfterTheNextOne) {
  Load({0xD2, 0x8D, NOP, NOP}, 0x200);  // SETB TF0
  Set({{IE, 0x82}});
  EXPECT_EQ(cpu.Step(), 1u);
  EXPECT_EQ(cpu.State().pc, 0x202);
  EXPECT_EQ(cpu.Step(), 1u + 2u) << "the NOP and the two-cycle call";
  EXPECT_EQ(cpu.State().pc, 0x000B);
  EXPECT_EQ(clock, 4u);
  EXPECT_EQ(Get(TCON) & 0x20, 0u) << "TF0 is cleared by the call";
  EXPECT_EQ(Get(0x31), 0x03u);
  EXPECT_EQ(Get(0x32), 0x02u);
}

// A timer that overflows before the last cycle of a two-cycle instruction
// is polled at its end; in the last cycle, only after the next one.
TEST_F(InterruptTest, OverflowInTheFirstCycleIsPolledAtTheEndOfTheSameInstruction) {
  struct Row {
    std::vector<uint8_t> code;
    uint8_t tl0;
    unsigned instructions;
  };
  const Row rows[] = {
      {{0x80, 0x00, NOP, NOP}, 0xFF, 1},  // SJMP to the next: overflow in cycle 1 of 2
      {{0x80, 0x00, NOP, NOP}, 0xFE, 2},  // overflow in cycle 2 of 2
      {{NOP, NOP, NOP}, 0xFF, 2},         // a one-cycle instruction
  };
  for (const Row& row : rows) {
    cpu.Reset();
    Load(row.code, 0x200);
    Set({{SP, 0x30}, {0x89, 0x01}, {0x8A, row.tl0}, {0x8C, 0xFF}, {TCON, 0x10}, {IE, 0x82}});
    EXPECT_EQ(StepsUntilTimer0(4), row.instructions) << "TL0 " << int(row.tl0);
  }
}

TEST_F(InterruptTest, WritesToIeAndIpAndRetiHoldOffOneMoreInstruction) {
  const std::vector<uint8_t> holders[] = {
      {0xD2, 0xAF},        // SETB EA
      {0x75, 0xB8, 0x00},  // MOV IP,#0
      {0x43, 0xA8, 0x00},  // ORL IE,#0
  };
  for (const std::vector<uint8_t>& holder : holders) {
    cpu.Reset();
    std::vector<uint8_t> code(1, NOP);
    for (uint8_t byte : holder) code.push_back(byte);
    code.push_back(NOP);
    Load(code, 0x200);
    Set({{SP, 0x30}, {TCON, 0x20}, {IE, holder[1] == 0xAF ? 0x02u : 0x82u}});
    cpu.Step();
    cpu.Step();
    EXPECT_EQ(cpu.State().pc, 0x201 + holder.size()) << "not taken right after the write";
    cpu.Step();
    EXPECT_EQ(cpu.State().pc, 0x000B);
  }

  cpu.Reset();
  Load({0x32}, 0x000B);  // RETI, with TF0 requested again
  Load({NOP, NOP}, 0x200);
  Set({{SP, 0x32}, {0x31, 0x00}, {0x32, 0x02}, {TCON, 0x20}, {IE, 0x82}});
  cpu.State().inService = 1;
  cpu.State().sampledRequests = 0x02;
  cpu.State().pc = 0x000B;
  cpu.Step();
  EXPECT_EQ(cpu.State().pc, 0x200);
  cpu.Step();
  EXPECT_EQ(cpu.State().pc, 0x000B) << "one main instruction ran between";
}

TEST_F(InterruptTest, HighPriorityIsTakenFirstAndNestsInsideLow) {
  Load({NOP, NOP}, 0x000B);
  Load({NOP, NOP, NOP, NOP}, 0x200);
  Set({{TCON, 0xA0}, {IE, 0x8A}, {IP, 0x08}});  // TF0 low, TF1 high, both pending
  cpu.Step();
  cpu.Step();
  EXPECT_EQ(cpu.State().pc, 0x001B) << "timer 1 (high) before timer 0 (low)";

  cpu.Reset();
  Load({NOP, NOP, NOP, NOP}, 0x200);
  Set({{SP, 0x30}, {TCON, 0x20}, {IE, 0x8A}, {IP, 0x08}});
  cpu.Step();
  cpu.Step();
  ASSERT_EQ(cpu.State().pc, 0x000B);
  Set({{TCON, 0x80}});  // timer 1 (high) while the low handler runs
  cpu.Step();
  cpu.Step();
  EXPECT_EQ(cpu.State().pc, 0x001B);
  Set({{TCON, 0x20}});  // timer 0 again: low cannot interrupt high
  StepTimes(3);
  EXPECT_GT(cpu.State().pc, 0x001B);
}

TEST_F(InterruptTest, LevelTriggeredRequestFollowsThePin) {
  Load({NOP, NOP, NOP, NOP}, 0x200);
  Set({{P3, 0xFB}});  // INT0 low, IT0 = 0: level
  cpu.Step();
  EXPECT_NE(Get(TCON) & 0x02, 0u);
  Set({{P3, 0xFF}});
  cpu.Step();
  EXPECT_EQ(Get(TCON) & 0x02, 0u) << "IE0 clears when the pin goes high again";

  Set({{P3, 0xFB}, {IE, 0x81}});
  StepTimes(2);
  EXPECT_EQ(cpu.State().pc, 0x0003);
  EXPECT_NE(Get(TCON) & 0x02, 0u) << "the call leaves a level request standing";
}

TEST_F(InterruptTest, EdgeTriggeredRequestLatchesUntilTheCall) {
  Load({NOP, NOP, NOP, NOP, NOP}, 0x200);
  Set({{TCON, 0x04}});  // IT1: edge
  cpu.Step();
  Set({{P3, 0xF7}});
  cpu.Step();
  Set({{P3, 0xFF}});
  cpu.Step();
  EXPECT_NE(Get(TCON) & 0x08, 0u) << "IE1 stays set after the pin returns high";
  Set({{IE, 0x84}});
  StepTimes(2);
  EXPECT_EQ(cpu.State().pc, 0x0013);
  EXPECT_EQ(Get(TCON) & 0x08, 0u);
}

TEST_F(InterruptTest, SerialFlagsAreLeftForTheHandler) {
  Load({NOP, NOP, NOP}, 0x200);
  Set({{SCON, 0x02}, {IE, 0x90}, {PSW, 0x00}});
  StepTimes(2);
  EXPECT_EQ(cpu.State().pc, 0x0023);
  EXPECT_EQ(Get(SCON), 0x02u);
}

}  // namespace
