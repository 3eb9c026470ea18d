// What the eye makes of the multiplexed display. A program lights one digit
// at a time (segments on P0, the digit's select line low on P2) and between
// its writes a digit can carry its neighbour's segments for a moment; a real
// display looks right because each digit shows what was on its segments for
// most of the time it was selected. This keeps, for every digit, how long
// each segment byte was on while the digit was selected, so that a refresh,
// whenever it comes, shows what a person would see.
#pragma once

#include <cstdint>

constexpr int kDigitCount = 8;
constexpr uint8_t kBlankDigit = 0xFF;  // every segment and the point dark

// The host's clock counts machine cycles; the boards' crystal is 12 MHz, one
// machine cycle a microsecond.
constexpr uint64_t kClockPerMs = 1000;
// A digit is judged over its latest selection or the latest 20 ms of it,
// whichever is shorter. A digit that stays selected is judged again every
// half of that, so it shows a new byte within 20 ms.
constexpr uint64_t kEyeSpan = 20 * kClockPerMs;
constexpr uint64_t kHalfSpan = kEyeSpan / 2;
// A digit not selected at all within this time is dark.
constexpr uint64_t kDarkAfter = 100 * kClockPerMs;

class DisplayPersistence {
 public:
  // The program wrote P0 or P2 at the given clock. Each returns true when
  // what a digit shows changed, so that the board asks for a refresh.
  bool OnSegments(uint64_t now, uint8_t segments);
  bool OnSelect(uint64_t now, uint8_t select);

  // The program stopped scanning: from now on digits not selected are dark.
  // True when a digit went dark by it.
  bool StopScan();
  // The program scans again; true if it had stopped.
  bool RestartScan();

  // Brings every digit up to the clock and sets what each shows, as a
  // refresh at that instant sees it.
  void Compose(uint64_t now);
  // Index 0 is the leftmost digit.
  const uint8_t* Digits() const { return shown; }

 private:
  // How long each segment byte was on during one half span.
  struct OnTimes {
    uint32_t of[256] = {};
    uint8_t timed[256] = {};  // the bytes whose time is not 0, to clear them again
    uint16_t timedCount = 0;

    void Add(uint8_t segments, uint32_t time);
    void Clear();
  };

  struct DigitTrace {
    OnTimes halves[2];  // the half span in progress and the one before it
    int current = 0;
    uint64_t halfStart = 0;
    uint64_t lastSelected = 0;        // the clock when its latest selection began or ended
    bool onRecord = false;            // the selection in progress has time on record
    uint8_t completed = kBlankDigit;  // what its latest completed selection showed
    bool hasCompleted = false;
  };

  bool Selected(int digit) const { return !(select & (0x80u >> digit)); }
  bool Account(uint64_t now);
  bool AccountSelected(unsigned lines, uint64_t now, uint64_t elapsed);
  void BeginSelection(DigitTrace& trace, uint64_t now);
  void BeginHalf(DigitTrace& trace, uint64_t now);
  void CompleteSelection(int digit);
  uint8_t HeldLongest(int digit) const;
  uint8_t HeldLongestOfMany(int digit, const OnTimes& older, const OnTimes& newer) const;
  bool Announce(int digit, uint64_t now);
  // Whether a digit may have gone dark since the last look.
  bool DarkCheckDue(uint64_t now) const { return now - darkCheckFrom >= darkCheckWait; }
  bool CheckDarkIfDue(uint64_t now) { return DarkCheckDue(now) && CheckDark(now); }
  bool CheckDark(uint64_t now);
  void NoteWrite(uint64_t now);
  uint8_t Shows(int digit, uint64_t now) const;

  // At load the ports read 0, so every digit is selected and lit.
  uint8_t segments = 0;
  uint8_t select = 0;
  uint64_t accountedTo = 0;  // on-times are counted up to this clock
  // After the clock went back, a digit may be dark by a selection ahead of
  // the clock and lit again once the clock gets there, so refreshes look at
  // every digit until all those selections are dark for good.
  uint64_t clockBackWindowEnd = 0;
  uint64_t lastWrite = 0;
  uint64_t writeBefore = 0;    // the clock of the write before the last
  uint64_t darkCheckFrom = 0;  // the last look for digits gone dark, and the wait to the next
  uint64_t darkCheckWait = 0;
  bool stopped = false;
  bool unselectedStale = false;  // the scan restarted: they show the stop until a refresh
  DigitTrace traces[kDigitCount];
  uint8_t shown[kDigitCount] = {kBlankDigit, kBlankDigit, kBlankDigit, kBlankDigit,
                                kBlankDigit, kBlankDigit, kBlankDigit, kBlankDigit};
};
