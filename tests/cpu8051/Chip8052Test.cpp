// What the 8052 has beyond the 8051: timer 2 in its modes with its
// interrupt, and the upper 128 bytes of internal RAM, reached only
// indirectly and by the stack. The 8051 has neither.
#include "CoreFixture.h"

namespace {

constexpr int P1 = 0x90, SP = 0x81, IE = 0xA8, T2CON = 0xC8, RCAP2L = 0xCA, RCAP2H = 0xCB,
              TL2 = 0xCC, TH2 = 0xCD;
constexpr uint8_t TF2 = 0x80, EXF2 = 0x40;

class Chip8052Test : public CoreFixture {
 protected:
  Chip8052Test() { cpu.SetChip(kChip8052); }
};

const NopCase kTimer2Cases[] = {
    {"auto-reload: the overflow reloads from RCAP2 and sets TF2",
     {{RCAP2H, 0x12}, {RCAP2L, 0x34}, {TH2, 0xFF}, {TL2, 0xFE}, {T2CON, 0x04}},
     3,
     {{TH2, 0x12}, {TL2, 0x35}, {T2CON, 0x84}}},
    {"capture: counts on through 0 and sets TF2",
     {{RCAP2H, 0x12}, {RCAP2L, 0x34}, {TH2, 0xFF}, {TL2, 0xFF}, {T2CON, 0x05}},
     2,
     {{TH2, 0x00}, {TL2, 0x01}, {T2CON, 0x85}, {RCAP2H, 0x12}, {RCAP2L, 0x34}}},
    {"TR2 clear: no count", {{TH2, 0x00}, {TL2, 0x10}, {T2CON, 0x00}}, 4, {{TL2, 0x10}}},
    {"baud-rate mode: six counts a cycle, reloads, no TF2",
     {{RCAP2H, 0xFF}, {RCAP2L, 0xF0}, {TH2, 0xFF}, {TL2, 0xF0}, {T2CON, 0x34}},
     3,
     {{TH2, 0xFF}, {TL2, 0xF2}, {T2CON, 0x34}}},
    {"counter: no edges on T2, no counts",
     {{TH2, 0x00}, {TL2, 0x00}, {T2CON, 0x06}},
     4,
     {{TL2, 0x00}}},
};

class Timer2Modes : public Chip8052Test, public ::testing::WithParamInterface<NopCase> {};

TEST_P(Timer2Modes, CountAsTheDataSheetSays) { Check(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Modes, Timer2Modes, ::testing::ValuesIn(kTimer2Cases),
                         [](const ::testing::TestParamInfo<NopCase>& info) {
                           return "case" + std::to_string(info.index);
                         });

// A falling edge on T2EX (P1.1) with EXEN2 sets EXF2 in every mode; it
// captures in capture mode and reloads in auto-reload mode, whether or not
// the timer runs.
TEST_F(Chip8052Test, T2exEdgeCapturesOrReloads) {
  struct Row {
    uint8_t t2con;
    unsigned th2, tl2, rcap2h, rcap2l;
  };
  const Row rows[] = {
      {0x09, 0x56, 0x78, 0x56, 0x78},  // capture: RCAP2 takes the count
      {0x08, 0x12, 0x34, 0x12, 0x34},  // auto-reload: the count takes RCAP2
      {0x38, 0x56, 0x78, 0x12, 0x34},  // baud-rate mode: EXF2 only
  };
  for (const Row& row : rows) {
    cpu.Reset();
    Load({0xC2, 0x91, 0x00}, 0x100);  // CLR P1.1: the edge is seen at the next start
    Set({{RCAP2H, 0x12}, {RCAP2L, 0x34}, {TH2, 0x56}, {TL2, 0x78}, {T2CON, row.t2con}});
    StepTimes(2);
    EXPECT_EQ(Get(T2CON), row.t2con | EXF2);
    EXPECT_EQ(Get(TH2), row.th2) << std::hex << int(row.t2con);
    EXPECT_EQ(Get(TL2), row.tl2) << std::hex << int(row.t2con);
    EXPECT_EQ(Get(RCAP2H), row.rcap2h) << std::hex << int(row.t2con);
    EXPECT_EQ(Get(RCAP2L), row.rcap2l) << std::hex << int(row.t2con);
  }
}

TEST_F(Chip8052Test, CounterCountsFallingEdgesOnT2) {
  // CLR P1.0, SETB P1.0, CLR P1.0, NOP: two falling edges.
  Load({0xC2, 0x90, 0xD2, 0x90, 0xC2, 0x90, 0x00}, 0x100);
  Set({{T2CON, 0x06}});
  StepTimes(4);
  EXPECT_EQ(Get(TL2), 2u);
}

// TF2 or EXF2 with ET2 (IE.5) calls 0x2B; the call clears neither.
TEST_F(Chip8052Test, Timer2InterruptAtVector0x2B) {
  for (uint8_t flag : {TF2, EXF2}) {
    cpu.Reset();
    Load({0x00, 0x00, 0x00}, 0x100);
    Set({{SP, 0x30}, {IE, 0xA0}, {T2CON, flag}});
    StepTimes(2);
    EXPECT_EQ(cpu.State().pc, 0x2B) << int(flag);
    EXPECT_EQ(Get(T2CON), flag);
  }
}

TEST_F(CoreFixture, The8051HasNoTimer2) {
  Load({0x00, 0x00, 0x00, 0x00}, 0x100);
  Set({{SP, 0x30}, {IE, 0xA0}, {TH2, 0xFF}, {TL2, 0xFF}, {T2CON, 0x84}});
  StepTimes(3);
  EXPECT_EQ(cpu.State().pc, 0x103) << "no interrupt from T2CON's flags";
  EXPECT_EQ(Get(TL2), 0xFFu) << "TL2 is plain storage";
}

// MOV R0,#0x90; MOV @R0,#0x5A; MOV 0x90,#0x33; MOV A,@R0
const std::vector<uint8_t> kUpperRam = {0x78, 0x90, 0x76, 0x5A, 0x75, 0x90, 0x33, 0xE6};

TEST_F(Chip8052Test, UpperRamIsReachedIndirectlyAndDirectAddressesStaySfrs) {
  Load(kUpperRam, 0x100);
  StepTimes(4);
  EXPECT_EQ(cpu.State().iram[0x90], 0x5Au);
  EXPECT_EQ(Get(P1), 0x33u);
  EXPECT_EQ(Get(0xE0), 0x5Au);
}

TEST_F(CoreFixture, The8051HasNoUpperRam) {
  Load(kUpperRam, 0x100);
  StepTimes(4);
  EXPECT_EQ(cpu.State().iram[0x90], 0u);
  EXPECT_EQ(Get(0xE0), 0xFFu) << "an indirect read above 0x7F reaches nothing";
}

// LCALL to a RET with SP at 0xF0: the return address goes above 0x7F.
TEST_F(Chip8052Test, StackRunsIntoUpperRam) {
  Load({0x12, 0x02, 0x00}, 0x100);
  Load({0x22}, 0x200);
  Set({{SP, 0xF0}});
  cpu.State().pc = 0x100;
  cpu.Step();
  EXPECT_EQ(cpu.State().iram[0xF1], 0x03u);
  EXPECT_EQ(cpu.State().iram[0xF2], 0x01u);
  cpu.Step();
  EXPECT_EQ(cpu.State().pc, 0x103);
  EXPECT_EQ(Get(SP), 0xF0u);
}

}  // namespace
