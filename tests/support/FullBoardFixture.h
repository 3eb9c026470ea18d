// The full board loaded into a fresh host, with ways to look at its display
// and to count what it asks of the host.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "BoardFixture.h"
#include "FullBoardLayout.h"
#include "FullBoardResources.h"
#include "SegmentProbe.h"
#include "SevenSegReader.h"

constexpr uint8_t kP0 = 0x80, kP1 = 0x90, kP2 = 0xA0, kP3 = 0xB0;

// The P2 value that selects one digit: its line low, P2.7 the leftmost.
constexpr uint8_t SelectDigit(int digit) { return static_cast<uint8_t>(~(0x80 >> digit)); }

class FullBoardFixture : public BoardFixture {
 protected:
  void SetUp() override {
    BoardFixture::SetUp();
    LoadBoard("Trevalon.dll");
  }

  size_t Count(const std::string& line) const {
    const std::vector<std::string> log = CallLog();
    return static_cast<size_t>(std::count(log.begin(), log.end(), line));
  }
  size_t RefreshRequests() const { return Count("AgsiUpdateWindows()"); }

  HWND DisplayWindow() const { return GetDlgItem(record->window, IDC_FULLBOARD_DISPLAY); }
  // The segment bytes the display shows now, leftmost first.
  std::vector<uint8_t> DigitsShown() const {
    return SevenSegReader::Digits(WindowPixels(DisplayWindow()));
  }
  HWND LedColumn() const { return GetDlgItem(record->window, IDC_LED_COLUMN); }

  // Each digit shows its byte of the eight given, leftmost first.
  void ExpectDigits(const uint8_t (&digits)[8], const std::string& where) {
    WindowPixels pixels(DisplayWindow());
    const segprobe::Display display{pixels, 8};
    for (int digit = 0; digit < 8; ++digit) display.ExpectShows(digit, digits[digit], where);
  }

  // Keypad key k = 4 * row + column, at its centre.
  void PressPadKey(int k) { Press(fullboard::kKeys[k].centre.x, fullboard::kKeys[k].centre.y); }
  void ReleasePadKey(int k) { Release(fullboard::kKeys[k].centre.x, fullboard::kKeys[k].centre.y); }

  // What the program reads from P3 after driving it with the given value.
  uint8_t ReadP3After(uint8_t driven) {
    host.ProgramWrite(kP3, driven);
    return ReadP3();
  }

  // A tick of the run-state timer while the program runs: the clock moves.
  void RunningTick() {
    host.SetRunning(true);
    host.AdvanceClock(1000);
    Tick();
  }

  // The program shows one byte on one digit: segments on P0, then the
  // digit's select line low on P2. Without
  // cycles between them the writes come in one instant of the clock.
  void ShowOnDigit(int digit, uint8_t segments, uint64_t cycles = 0) {
    WriteAfter(cycles, kP0, segments);
    WriteAfter(cycles, kP2, SelectDigit(digit));
  }

  // A program's write, the given machine cycles after its last one.
  void WriteAfter(uint64_t cycles, uint8_t sfr, uint8_t value) {
    host.SetRunning(true);
    host.AdvanceClock(cycles);
    host.ProgramWrite(sfr, value);
  }
};
