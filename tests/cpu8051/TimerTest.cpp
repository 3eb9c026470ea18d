// Timers 0 and 1 in each mode, run for a number of one-cycle NOPs, and the
// counters on T0/T1, which count falling edges of the port bit.
#include "CoreFixture.h"

namespace {

constexpr int TCON = 0x88, TMOD = 0x89, TL0 = 0x8A, TL1 = 0x8B, TH0 = 0x8C, TH1 = 0x8D, P3 = 0xB0;

// Each case gives the cells set first, the number of NOPs and the cells expected afterwards. In
// mode 2, TL1 goes from 0xFF to the reload value 0x80, then 0x81 and 0x82, and TF1 turns TCON from
// 0x40 into 0xC0. With timer 0 split, TR1 drives TH0 from 0 to 1, while timer 1 wraps from 0xFFFF
// to 0 and leaves TCON as it was.
const NopCase kCases[] = {
    {"mode 0 carries from five TL bits and keeps the upper three",
     {{TMOD, 0x00}, {TL0, 0xFF}, {TH0, 0x00}, {TCON, 0x10}},
     1,
     {{TL0, 0xE0}, {TH0, 0x01}, {TCON, 0x10}}},
    {"mode 0 overflows at 13 bits",
     {{TMOD, 0x00}, {TL0, 0x1F}, {TH0, 0xFF}, {TCON, 0x10}},
     1,
     {{TL0, 0x00}, {TH0, 0x00}, {TCON, 0x30}}},
    {"mode 1 overflows at 16 bits",
     {{TMOD, 0x01}, {TL0, 0xFE}, {TH0, 0xFF}, {TCON, 0x10}},
     3,
     {{TL0, 0x01}, {TH0, 0x00}, {TCON, 0x30}}},
    {"mode 2 reloads TL from TH",
     {{TMOD, 0x20}, {TL1, 0xFF}, {TH1, 0x80}, {TCON, 0x40}},
     3,
     {{TL1, 0x82}, {TH1, 0x80}, {TCON, 0xC0}}},
    {"mode 3 splits timer 0 into TL0 on TR0 and TH0 on TR1",
     {{TMOD, 0x03}, {TL0, 0xFF}, {TH0, 0xFF}, {TCON, 0x50}},
     1,
     {{TL0, 0x00}, {TH0, 0x00}, {TCON, 0xF0}}},
    {"mode 3 TH0 stands without TR1",
     {{TMOD, 0x03}, {TL0, 0xFF}, {TH0, 0xFF}, {TCON, 0x10}},
     1,
     {{TL0, 0x00}, {TH0, 0xFF}, {TCON, 0x30}}},
    {"timer 1 in mode 3 holds its count",
     {{TMOD, 0x30}, {TL1, 0x10}, {TCON, 0x40}},
     5,
     {{TL1, 0x10}, {TCON, 0x40}}},
    {"timer 1 runs without TF1 while timer 0 is split",
     {{TMOD, 0x13}, {TL1, 0xFF}, {TH1, 0xFF}, {TH0, 0x00}, {TCON, 0x40}},
     1,
     {{TL1, 0x00}, {TH1, 0x00}, {TH0, 0x01}, {TCON, 0x40}}},
    {"GATE stops the timer while INT0 is low",
     {{TMOD, 0x09}, {TL0, 0x00}, {P3, 0xFB}, {TCON, 0x11}},
     4,
     {{TL0, 0x00}}},
    {"GATE lets the timer run while INT0 is high",
     {{TMOD, 0x09}, {TL0, 0x00}, {TCON, 0x10}},
     4,
     {{TL0, 0x04}}},
    {"TR0 clear stops timer 0", {{TMOD, 0x01}, {TL0, 0x00}, {TCON, 0x00}}, 4, {{TL0, 0x00}}},
};

class TimerTest : public CoreFixture, public ::testing::WithParamInterface<NopCase> {};

TEST_P(TimerTest, CountsMachineCycles) { Check(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Modes, TimerTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<NopCase>& info) {
                           // Test names may hold only letters, digits and underscores, so the
                           // index stands in for the case's descriptive name.
                           return "case" + std::to_string(info.index);
                         });

// The pin sequence 1,0,0,1,1,0,1,0 on T0 and T1 has three falling edges
// and two rising ones.
TEST_F(CoreFixture, CountersCountFallingEdgesOnly) {
  const bool levels[] = {true, false, false, true, true, false, true, false};
  Load(std::vector<uint8_t>(16, 0x00), 0x100);
  // Both timers are 16-bit counters on their pins, and both run.
  Set({{TMOD, 0x55}, {TCON, 0x50}});
  for (bool high : levels) {
    // 0xCF clears bits 4 and 5 together, so T0 and T1 see the same levels.
    Set({{P3, high ? 0xFFu : 0xCFu}});
    cpu.Step();
  }
  // The last level is itself a falling edge, and the 8051 shows the new count in the cycle after
  // the one that detects it.
  cpu.Step();
  EXPECT_EQ(Get(TL0), 3u);
  EXPECT_EQ(Get(TL1), 3u);
}

TEST_F(CoreFixture, CounterSeesTheProgramsOwnPortWrites) {
  // The pin is high after reset, so the first CLR is already a falling edge and the second CLR
  // makes two. The NOP gives the last edge a cycle to be counted in.
  Load({0xC2, 0xB4, 0xD2, 0xB4, 0xC2, 0xB4, 0x00}, 0x100);  // CLR P3.4, SETB P3.4, CLR P3.4, NOP
  Set({{TMOD, 0x05}, {TCON, 0x10}});
  StepTimes(4);
  EXPECT_EQ(Get(TL0), 2u);
}

}  // namespace
