// The full board's port model through our host: refresh requests of the
// display and LED traffic, the digits a refresh composes, the scan-idle
// countdown and the keypad's answer to P3 reads.
#include "FullBoardFixture.h"

namespace {

using Access = std::pair<uint8_t, uint8_t>;  // SFR written by the program, value

struct RefreshCase {
  const char* name;
  std::vector<Access> writes;
  size_t requests;
};

// The eight digits scanned once: segments on P0, then that digit's select.
std::vector<Access> ScanCycle(uint8_t firstSegments) {
  std::vector<Access> writes;
  for (int digit = 0; digit < 8; ++digit) {
    writes.push_back({kP0, static_cast<uint8_t>(firstSegments + digit)});
    writes.push_back({kP2, static_cast<uint8_t>(~(0x80 >> digit))});
  }
  return writes;
}

std::vector<Access> Joined(std::vector<Access> a, const std::vector<Access>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

using FullBoardPorts = FullBoardFixture;

TEST_F(FullBoardPorts, RefreshIsRequestedOnlyForChanges) {
  const RefreshCase cases[] = {
      {"P1 written twice with a new value", {{kP1, 0x55}, {kP1, 0x55}}, 1},
      {"P1 written with the value it had at load", {{kP1, 0x00}}, 0},
      {"P1 changing each time", {{kP1, 1}, {kP1, 2}, {kP1, 1}}, 3},
      {"only P0", {{kP0, 1}, {kP0, 2}, {kP0, 3}, {kP0, 4}}, 0},
      {"only P2", {{kP2, 0x7F}, {kP2, 0xBF}, {kP2, 0x00}}, 1},
      {"a first P0 of 0xFF still counts", {{kP0, 0xFF}, {kP2, 0x7F}}, 1},
      {"unchanged digits scanned twice", Joined(ScanCycle(0x10), ScanCycle(0x10)), 8},
      {"new digits in the second cycle", Joined(ScanCycle(0x10), ScanCycle(0x20)), 16},
  };
  for (const RefreshCase& c : cases) {
    host.Reset();
    hooks.SetCallLogging(true);
    LoadBoard("Trevalon.dll");
    hooks.ClearCallLog();
    for (const Access& write : c.writes) host.ProgramWrite(write.first, write.second);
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

// Unselected digits keep their segments while the scan runs and go blank
// once the board believes it stopped.
TEST_F(FullBoardPorts, UnselectedDigitsKeepOrBlankByRunState) {
  const uint8_t two = 0xA4;
  const uint8_t allTwo[8] = {two, two, two, two, two, two, two, two};
  const uint8_t blank[8] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
  for (bool running : {true, false}) {
    host.Reset();
    LoadBoard("Trevalon.dll");
    Toggle();
    host.ProgramWrite(kP0, two);
    host.ProgramWrite(kP2, 0x00);
    ExpectDigits(allTwo, "P2 = 0x00 selects every digit");
    if (running) RunningTick();
    host.ProgramWrite(kP2, 0xFF);
    host.Boards().UpdateWindows();
    ExpectDigits(running ? allTwo : blank, running ? "P2 = 0xFF running" : "P2 = 0xFF stopped");
  }
}

TEST_F(FullBoardPorts, StoppedScanLeavesOnlyTheSelectedDigitAfterThreeTicks) {
  const uint8_t figures[8] = {0xC0, 0xF9, 0xA4, 0xB0, 0x99, 0x92, 0x82, 0xF8};  // 0 to 7
  Toggle();
  ShowOnDigit(0, figures[0]);
  RunningTick();  // the scan is seen to run
  for (int digit = 0; digit < 8; ++digit) ShowOnDigit(digit, figures[digit]);
  ExpectDigits(figures, "while scanning");

  hooks.ClearCallLog();
  RunningTick();
  RunningTick();
  EXPECT_EQ(RefreshRequests(), 0u) << "two ticks after the last P0 write";
  RunningTick();
  EXPECT_EQ(RefreshRequests(), 1u) << "the third tick";
  const uint8_t lastOnly[8] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, figures[7]};
  ExpectDigits(lastOnly, "after the third tick");

  // The countdown runs on below zero: no more requests, and the board counts
  // as running again, so a refresh keeps the unselected rightmost digit.
  for (int tick = 0; tick < 4; ++tick) RunningTick();
  EXPECT_EQ(RefreshRequests(), 1u) << "later ticks";
  host.ProgramWrite(kP2, 0x7F);
  host.Boards().UpdateWindows();
  const uint8_t ends[8] = {figures[7], 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, figures[7]};
  ExpectDigits(ends, "refresh after the countdown went below zero");

  // A new P0 write arms the countdown again.
  host.ProgramWrite(kP0, figures[7]);
  hooks.ClearCallLog();
  RunningTick();
  RunningTick();
  RunningTick();
  EXPECT_EQ(RefreshRequests(), 1u) << "three ticks after a new P0 write";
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
