// The full board's port model through our host: the LEDs and their refresh
// requests, what a refresh shows on a host whose clock stands, the scan's
// stop and its return, and the keypad's answer to P3 reads. (The display
// under running programs: DisplayScanTest.)
#include "FullBoardFixture.h"

namespace {

using FullBoardPorts = FullBoardFixture;

TEST_F(FullBoardPorts, LedsAskForARefreshOnlyWhenP1Changes) {
  const struct {
    const char* name;
    std::vector<uint8_t> writes;
    size_t requests;
  } cases[] = {
      {"P1 written twice with a new value", {0x55, 0x55}, 1},
      {"P1 written with the value it had at load", {0x00}, 0},
      {"P1 changing each time", {1, 2, 1}, 3},
  };
  for (const auto& c : cases) {
    host.Reset();
    hooks.SetCallLogging(true);
    LoadBoard("Trevalon.dll");
    for (uint8_t p1 : c.writes) host.ProgramWrite(kP1, p1);
    EXPECT_EQ(RefreshRequests(), c.requests) << c.name;
  }
}

TEST_F(FullBoardPorts, FirstRefreshShowsEveryLedAndSegmentLit) {
  Toggle();
  const uint8_t allLit[8] = {};
  ExpectDigits(allLit, "before any port access");
  WindowPixels leds(GetDlgItem(record->window, IDC_LED_COLUMN));
  for (int row = 0; row < 8; ++row) {
    EXPECT_EQ(leds.At(16, 15 + 30 * row), segprobe::kLit) << "LED P1." << row;
  }
}

TEST_F(FullBoardPorts, LedsFollowP1) {
  Toggle();
  host.ProgramWrite(kP1, 0x0F);
  WindowPixels leds(GetDlgItem(record->window, IDC_LED_COLUMN));
  for (int row = 0; row < 8; ++row) {
    const COLORREF lens = leds.At(16, 15 + 30 * row);
    EXPECT_EQ(lens, row < 4 ? RGB(255, 255, 255) : segprobe::kLit) << "LED P1." << row;
  }
}

// A host whose clock stands through the writes: nothing has time on record,
// so a refresh gives the selected digits P0 as it is, and the others keep
// what they show.
TEST_F(FullBoardPorts, OnAStandingClockARefreshShowsTheSelectedDigitsAsP0Is) {
  Toggle();
  host.ProgramWrite(kP0, kSegments[2]);
  host.ProgramWrite(kP2, 0x00);
  host.Boards().UpdateWindows();
  EXPECT_EQ(DigitsShown(), std::vector<uint8_t>(8, kSegments[2])) << "P2 = 0x00 selects all";
  for (int digit = 0; digit < 8; ++digit) {
    ShowOnDigit(digit, kSegments[digit]);
    host.Boards().UpdateWindows();
  }
  EXPECT_EQ(DigitsShown(), std::vector<uint8_t>(kSegments, kSegments + 8));
}

class ScanStop : public FullBoardFixture {
 protected:
  // Eight digits scanned for a while, a millisecond each, until the
  // program leaves the rightmost selected.
  void Scan() {
    host.ResetPorts();
    Toggle();
    for (int cycle = 0; cycle < 5; ++cycle) {
      for (int digit = 0; digit < 8; ++digit) ShowOnDigit(digit, kSegments[digit], 1000);
    }
    host.AdvanceClock(1000);
    ASSERT_EQ(DigitsShown(), Figures());
    hooks.ClearCallLog();
  }
  static std::vector<uint8_t> Figures() { return {kSegments, kSegments + 8}; }
  static std::vector<uint8_t> OnlyTheRightmost() {
    std::vector<uint8_t> digits(8, kBlank);
    digits[7] = kSegments[7];
    return digits;
  }
};

// The program runs on without writing P0: from the third tick the digits
// not selected are dark, with one request; the next P0 write brings them
// back with one request of the board's own, while 100 ms have not passed.
TEST_F(ScanStop, ThreeTicksWithoutP0LeaveOnlyTheSelectedDigit) {
  Scan();
  RunningTick();
  RunningTick();
  EXPECT_EQ(RefreshRequests(), 0u) << "two ticks after the last P0 write";
  RunningTick();
  EXPECT_EQ(RefreshRequests(), 1u) << "the third tick";
  EXPECT_EQ(DigitsShown(), OnlyTheRightmost());
  for (int tick = 0; tick < 4; ++tick) RunningTick();
  EXPECT_EQ(RefreshRequests(), 1u) << "later ticks";
  WriteAfter(5, kP2, 0x7F);  // a select alone does not end the stop
  EXPECT_EQ(DigitsShown()[7], kBlank);

  hooks.ClearCallLog();
  WriteAfter(5, kP0, kSegments[0]);
  EXPECT_EQ(RefreshRequests(), 1u) << "the scan runs again";
  EXPECT_EQ(DigitsShown(), Figures());
}

// The simulation stands still mid-scan: besides the poll's refresh the
// board asks for one when the digits not selected go dark. Running again,
// the first P0 write brings them back.
TEST_F(ScanStop, AStandingClockLeavesOnlyTheSelectedDigit) {
  Scan();
  RunningTick();  // the poll sees the clock move
  hooks.ClearCallLog();
  Tick();
  EXPECT_EQ(RefreshRequests(), 2u) << "the poll's, and the board's for the digits gone dark";
  EXPECT_EQ(DigitsShown(), OnlyTheRightmost());

  hooks.ClearCallLog();
  WriteAfter(5, kP0, kSegments[0]);
  EXPECT_EQ(RefreshRequests(), 1u);
  EXPECT_EQ(DigitsShown(), Figures());
}

TEST_F(FullBoardPorts, IdleTicksDoNothingBeforeTheFirstP0Write) {
  Toggle();
  hooks.ClearCallLog();
  for (int tick = 0; tick < 5; ++tick) RunningTick();
  EXPECT_EQ(RefreshRequests(), 0u);
}

struct KeypadCase {
  std::vector<int> pressed;
  uint8_t driven;  // what the program wrote to P3
  uint8_t read;    // what it then reads
};

TEST_F(FullBoardPorts, PressedKeysOfDrivenRowsPullTheirColumnsLow) {
  const KeypadCase cases[] = {
      {{}, 0x0F, 0x0F},       // every row driven, nothing pressed
      {{0}, 0x7F, 0x77},      // "F": row P3.7, column P3.3
      {{0}, 0xBF, 0xBF},      // its row not driven: no answer
      {{4, 6}, 0xBF, 0xB5},   // "B" and "9" in one driven row
      {{0, 5}, 0x3F, 0x33},   // "F" and "A" in two driven rows
      {{3, 15}, 0x6F, 0x6E},  // "C" and "0", two rows driven, same column
      {{15}, 0xEF, 0xEE},     // "0": bottom row P3.4, column P3.0
  };
  Toggle();
  for (const KeypadCase& c : cases) {
    for (int k : c.pressed) PressPadKey(k);
    hooks.ClearCallLog();
    EXPECT_EQ(ReadP3After(c.driven), c.read) << "driven 0x" << std::hex << int(c.driven);
    size_t answering = 0;
    for (int k : c.pressed) answering += !(c.driven & (0x80 >> (k / 4)));
    EXPECT_EQ(CallsOf("AgsiWriteSFR").size(), answering) << "one write per answering key";
    for (int k : c.pressed) ReleasePadKey(k);
  }
}

}  // namespace
