// The demo programs on their boards, run by the board simulator: what the
// boards show and what the programs see of keys and pulses.
#include "BoardSimFixture.h"

namespace {

int DecimalShown(const std::vector<uint8_t>& digits, int first, int count) {
  int value = 0;
  for (int i = first; i < first + count; ++i) {
    int figure = -1;
    for (int d = 0; d < 10; ++d) {
      if (digits[i] == kSegments[d]) figure = d;
    }
    if (figure < 0) return -1;
    value = value * 10 + figure;
  }
  return value;
}

TEST_F(BoardSimFixture, FourKeyDemoLightsThePairOfLedsOfEachHeldKey) {
  Start("Quennet.dll", "demos\\quennet-demo.hex");
  RunFor(0.2);
  EXPECT_EQ(Sfr(0x90), 0xFF);
  EXPECT_EQ(LedsShown(), 0xFF);
  RunFor(0.4, {{"P3.3", 0.1, 1.0}, {"P3.5", 0.1, 0.3}});  // P3.3 still held at the end
  EXPECT_EQ(Sfr(0x90), 0xF3);
  EXPECT_EQ(LedsShown(), 0xF3);
  RunFor(0.2, {{"P3.2", 0.0, 0.3}, {"P3.3", 0.1, 0.1}});
  EXPECT_EQ(LedsShown(), 0xFC);
}

// The board is open before the program starts; every digit shows, also the
// ones that never change (the blank key, the pulse count, the counter's
// leading zeros).
TEST_F(BoardSimFixture, FullBoardDemoShowsEveryDigitAndRunsTheLight) {
  Start("Trevalon.dll", "demos\\trevalon-demo.hex");
  RunFor(2.05);
  std::vector<uint8_t> digits = DigitsShown();
  EXPECT_EQ(digits[0], kBlank);  // no key pressed yet
  EXPECT_EQ(digits[1], kBlank);
  EXPECT_EQ(DecimalShown(digits, 2, 2), 0);  // no pulses
  int counter = DecimalShown(digits, 4, 4);  // a count every 100 ms
  EXPECT_GE(counter, 19);
  EXPECT_LE(counter, 21);
  uint8_t leds = LedsShown();
  EXPECT_EQ(leds, Sfr(0x90));
  int lit = 0;
  for (int led = 0; led < 8; ++led) lit += !(leds & (1 << led));
  EXPECT_EQ(lit, 1);
}

TEST_F(BoardSimFixture, FullBoardDemoShowsTheLastKeyPressed) {
  Start("Trevalon.dll", "demos\\trevalon-demo.hex");
  RunFor(0.5);
  const char* labels[] = {"5", "0", "F", "A"};
  const uint8_t shown[] = {kSegments[5], kSegments[0], 0x8E, 0x88};
  for (int i = 0; i < 4; ++i) {
    RunFor(0.4, {{labels[i], 0.1, 0.2}});
    EXPECT_EQ(DigitsShown()[0], shown[i]) << labels[i];
  }
}

TEST_F(BoardSimFixture, FullBoardDemoCountsThePulseSource) {
  Start("Trevalon.dll", "demos\\trevalon-demo.hex");
  // The source steps every other 250 ms tick and counts on the way down:
  // switched on at 0.1 s, it has fallen three times by 3.2 s.
  RunFor(3.2, {{"PULSE", 0.1, 0.1}});
  EXPECT_EQ(DecimalShown(DigitsShown(), 2, 2), 3);
}

// Reset gives the ports 0xFF: the LEDs go dark at once, the digits once the
// stopped simulation's poll finds the clock standing.
TEST_F(BoardSimFixture, ResetDarkensTheLedsAndTheDisplay) {
  Start("Trevalon.dll", "demos\\trevalon-demo.hex");
  RunFor(0.5);
  ASSERT_NE(LedsShown(), 0xFF);
  ASSERT_NE(DigitsShown(), std::vector<uint8_t>(8, kBlank));
  simulation->Reset();
  EXPECT_EQ(LedsShown(), 0xFF);
  Tick();
  Tick();
  EXPECT_EQ(DigitsShown(), std::vector<uint8_t>(8, kBlank));
}

// A program that drives neither the LEDs nor the display, loaded in place of
// the demo, leaves nothing of the demo's picture.
TEST_F(BoardSimFixture, AnotherProgramLoadedLeavesNothingOfTheDemosPicture) {
  Start("Trevalon.dll", "demos\\trevalon-demo.hex");
  RunFor(0.5);
  std::string message;
  ASSERT_TRUE(simulation->LoadProgram("demos\\quennet-demo.hex", message)) << message;
  RunFor(0.2);
  EXPECT_EQ(LedsShown(), 0xFF);
  EXPECT_EQ(DigitsShown(), std::vector<uint8_t>(8, kBlank));
}

}  // namespace
