// Display scans as programs write them, against every kind of refresh
// timing: whenever the display is looked at, it shows the figures the
// program means, in whatever order the program writes segments and selects.
#include <random>

#include "FullBoardFixture.h"

namespace {

enum class Order { kSegmentsFirst, kSelectFirst, kBlankFirst };

// Shows the figures 1, 2, 3... on the leftmost digits.
struct ScanProgram {
  const char* name;
  Order order;
  int digits;
  uint64_t betweenWrites;  // machine cycles from one write of a digit to its next
  uint64_t perDigit;       // from a digit's last write to the next digit's first
};

// A tight loop leaves its writes a few cycles apart; a delay loop holds each
// digit for a millisecond or two. In each, a digit carries its own segments
// longer than its neighbour's, as it must for a real display to look right.
const ScanProgram kPrograms[] = {
    {"P0 then P2", Order::kSegmentsFirst, 8, 2, 9},
    {"P0 then P2, 1 ms a digit", Order::kSegmentsFirst, 8, 2, 1000},
    {"P2 then P0", Order::kSelectFirst, 8, 2, 9},
    {"P2 then P0, 1 ms a digit", Order::kSelectFirst, 8, 3, 1000},
    {"blank first", Order::kBlankFirst, 8, 2, 9},
    {"blank first, delays between the writes", Order::kBlankFirst, 8, 300, 1000},
    {"P0 then P2, four digits", Order::kSegmentsFirst, 4, 2, 9},
    {"P2 then P0, five digits, 2 ms a digit", Order::kSelectFirst, 5, 2, 2000},
    {"one digit", Order::kSegmentsFirst, 1, 2, 9},
};

enum class Refreshes { kOwnRequestsOnly, kPeriodic, kRandomInstants };
const char* const kRefreshNames[] = {"the board's own requests only", "the host's periodic refresh",
                                     "refreshes at random instants"};

constexpr uint64_t kRunCycles = 60000;  // 60 ms of a 12 MHz chip
// A period that is no multiple of any scan, so its refreshes fall at every
// phase of a scan cycle in turn.
constexpr uint64_t kRefreshPeriod = 2003;

struct Write {
  uint64_t after;  // cycles since the previous write
  uint8_t sfr, value;
};

std::vector<Write> OneCycle(const ScanProgram& program) {
  std::vector<Write> writes;
  for (int digit = 0; digit < program.digits; ++digit) {
    const Write segments = {program.betweenWrites, kP0, kSegments[digit + 1]};
    const Write select = {program.betweenWrites, kP2, SelectDigit(digit)};
    const size_t first = writes.size();
    if (program.order == Order::kBlankFirst) writes.push_back({0, kP2, 0xFF});
    if (program.order == Order::kSelectFirst) {
      writes.insert(writes.end(), {select, segments});
    } else {
      writes.insert(writes.end(), {segments, select});
    }
    writes[first].after = program.perDigit;
  }
  return writes;
}

std::vector<uint8_t> Meant(const ScanProgram& program) {
  std::vector<uint8_t> digits(kSegments + 1, kSegments + 1 + program.digits);
  digits.resize(8, kBlank);
  return digits;
}

class DisplayScan : public FullBoardFixture {
 protected:
  // As the board simulator starts: the plug-in loaded, the chip's reset,
  // the board opened, and a poll that finds the clock standing before the
  // program runs.
  void OpenBeforeTheProgramStarts() {
    host.Reset();
    LoadBoard("Trevalon.dll");
    hooks.SetCallLogging(false);  // tens of thousands of writes
    host.ResetPorts();
    Toggle();
    Tick();
  }

  void Play(const std::vector<Write>& writes, int times = 1) {
    for (int i = 0; i < times; ++i) {
      for (const Write& write : writes) WriteAfter(write.after, write.sfr, write.value);
    }
  }

  size_t Requests() const { return host.Boards().RefreshRequestCount(); }

  // Runs the program, looking at the display at each instant the timing
  // gives once the first two scan cycles are through; with the host
  // refreshing, each look follows a refresh.
  void Run(const ScanProgram& program, Refreshes refreshes) {
    const std::vector<Write> cycle = OneCycle(program);
    uint64_t cycleLength = 0;
    for (const Write& write : cycle) cycleLength += write.after;
    const uint64_t settled = 2 * cycleLength;
    std::mt19937 random(7);
    auto nextLook = [&](uint64_t now) {
      if (refreshes != Refreshes::kRandomInstants) return now + kRefreshPeriod;
      return now + 1 + random() % (2 * kRefreshPeriod);
    };
    uint64_t look = nextLook(0);
    int looks = 0;
    for (uint64_t now = 0; now < kRunCycles;) {
      for (const Write& write : cycle) {
        uint64_t gap = write.after;
        while (now + gap >= look) {
          host.AdvanceClock(look - now);
          gap -= look - now;
          now = look;
          if (refreshes != Refreshes::kOwnRequestsOnly) host.Boards().UpdateWindows();
          if (now >= settled) {
            ++looks;
            ASSERT_EQ(DigitsShown(), Meant(program)) << "at cycle " << now;
          }
          look = nextLook(now);
        }
        WriteAfter(gap, write.sfr, write.value);
        now += gap;
      }
    }
    EXPECT_GT(looks, 10);
  }
};

TEST_F(DisplayScan, EveryScanShowsWhatItMeansWheneverTheDisplayIsLookedAt) {
  for (const ScanProgram& program : kPrograms) {
    for (Refreshes refreshes :
         {Refreshes::kOwnRequestsOnly, Refreshes::kPeriodic, Refreshes::kRandomInstants}) {
      SCOPED_TRACE(std::string(program.name) + ", " + kRefreshNames[static_cast<int>(refreshes)]);
      OpenBeforeTheProgramStarts();
      Run(program, refreshes);
    }
  }
}

// Requests come while the digits first show, at most two for each (a ghost
// of the neighbour's segments before its own selection completes), and
// never again while nothing changes.
TEST_F(DisplayScan, AScanOfUnchangingDigitsAsksOnlyWhileTheyFirstShow) {
  for (const ScanProgram& program : kPrograms) {
    SCOPED_TRACE(program.name);
    OpenBeforeTheProgramStarts();
    const size_t start = Requests();
    Play(OneCycle(program), 2);
    const size_t first = Requests() - start;
    EXPECT_GE(first, static_cast<size_t>(program.digits));
    EXPECT_LE(first, 2u * program.digits);
    Play(OneCycle(program), 20);
    EXPECT_EQ(Requests() - start, first);
  }
}

// Segments written once, then the digits selected one after another.
TEST_F(DisplayScan, SelectsAloneAskOnlyWhileTheDigitsFirstShow) {
  OpenBeforeTheProgramStarts();
  WriteAfter(5, kP0, kSegments[5]);
  std::vector<Write> selects;
  for (int digit = 0; digit < 8; ++digit) selects.push_back({20, kP2, SelectDigit(digit)});
  const size_t start = Requests();
  Play(selects, 2);
  EXPECT_EQ(Requests() - start, 8u);
  Play(selects, 20);
  EXPECT_EQ(Requests() - start, 8u);
  EXPECT_EQ(DigitsShown(), std::vector<uint8_t>(8, kSegments[5]));
}

TEST_F(DisplayScan, EachChangeOfADigitAsksOnce) {
  OpenBeforeTheProgramStarts();
  std::vector<Write> cycle = OneCycle(kPrograms[1]);  // P0 then P2, 1 ms a digit
  Play(cycle, 3);
  const size_t start = Requests();
  cycle[6].value = kSegments[0];  // the fourth digit's segments
  Play(cycle, 3);
  EXPECT_EQ(Requests() - start, 1u);
  std::vector<uint8_t> shown = Meant(kPrograms[1]);
  shown[3] = kSegments[0];
  EXPECT_EQ(DigitsShown(), shown);
}

// A digit left selected follows new segments within a span of 20 ms; a
// program that keeps rewriting them costs a request a span at most.
TEST_F(DisplayScan, ADigitLeftSelectedFollowsItsSegmentsWithinTwentyMilliseconds) {
  OpenBeforeTheProgramStarts();
  WriteAfter(5, kP0, kSegments[1]);
  WriteAfter(5, kP2, SelectDigit(0));
  Play({{1000, kP0, kSegments[1]}}, 30);
  EXPECT_EQ(DigitsShown()[0], kSegments[1]);
  const size_t start = Requests();
  Play({{1000, kP0, kSegments[2]}}, 20);
  EXPECT_EQ(Requests() - start, 1u);
  EXPECT_EQ(DigitsShown()[0], kSegments[2]);

  const size_t flickering = Requests();
  // 3 stays on for 7 cycles at a time, 4 for 5; 120 ms of it.
  Play({{5, kP0, kSegments[3]}, {7, kP0, kSegments[4]}}, 10000);
  EXPECT_LE(Requests() - flickering, 7u);
  EXPECT_EQ(DigitsShown()[0], kSegments[3]);
}

// A program that stops scanning some digits: they go dark once 100 ms pass
// without their selection, with a request of the board's own.
TEST_F(DisplayScan, DigitsNoLongerScannedGoDarkAfterAHundredMilliseconds) {
  OpenBeforeTheProgramStarts();
  const ScanProgram eight = kPrograms[1], four = {"", Order::kSegmentsFirst, 4, 2, 1000};
  Play(OneCycle(eight), 3);
  Play(OneCycle(four), 23);  // 92 ms
  EXPECT_EQ(DigitsShown(), Meant(eight)) << "still lit";
  const size_t start = Requests();
  Play(OneCycle(four), 3);
  EXPECT_GE(Requests() - start, 1u);
  EXPECT_LE(Requests() - start, 4u);
  EXPECT_EQ(DigitsShown(), Meant(four));
}

// What the old board got wrong: a window opened while the scan runs shows
// every digit at once, not only the selected one.
TEST_F(DisplayScan, ABoardOpenedWhileTheProgramScansShowsEveryDigitAtOnce) {
  host.ResetPorts();
  Play(OneCycle(kPrograms[0]), 50);
  Toggle();
  EXPECT_EQ(DigitsShown(), Meant(kPrograms[0]));
}

}  // namespace
