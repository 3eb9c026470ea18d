// The serial port against the data sheet: when TI and RI rise in each mode
// and at each baud clock, SM2 and RB8, REN, SBUF's two registers, what is
// lost and what waits, and the interrupt. Programs set the port up with
// their own instructions, as the clock sources follow SCON and PCON writes.
//
// Times are the first instruction boundary (a value of the clock) at which
// the flag shows. A flag that rises at the start of cycle c shows at c + 1.
#include <deque>
#include <tuple>

#include "CoreFixture.h"

namespace {

constexpr int TMOD = 0x89, TL1 = 0x8B, TH1 = 0x8D, SCON = 0x98, SBUF = 0x99, IE = 0xA8, SP = 0x81,
              ACC = 0xE0, T2CON = 0xC8, RCAP2L = 0xCA, RCAP2H = 0xCB, TL2 = 0xCC, TH2 = 0xCD;
constexpr uint8_t TI = 0x02, RI = 0x01, RB8 = 0x04;

// MOV PCON,#pcon; MOV SCON,#scon; SETB TR1: cycles 0 to 4, timer 1 counting
// from cycle 5.
std::vector<uint8_t> PortSetup(uint8_t pcon, uint8_t scon) {
  return {0x75, 0x87, pcon, 0x75, 0x98, scon, 0xD2, 0x8E};
}

std::vector<uint8_t> Then(std::vector<uint8_t> code, const std::vector<uint8_t>& more) {
  for (uint8_t byte : more) code.push_back(byte);
  return code;
}

// Then `nops` NOPs and MOV SBUF,A, whose one cycle is the write cycle,
// 5 + nops.
std::vector<uint8_t> SendAfter(uint8_t pcon, uint8_t scon, unsigned nops) {
  return Then(Then(PortSetup(pcon, scon), std::vector<uint8_t>(nops, 0x00)), {0xF5, 0x99});
}

class ScriptedLink : public SerialLink {
 public:
  void Transmitted(uint16_t frame) override { sent.push_back(frame); }
  bool NextFrame(uint16_t& frame) override {
    if (waiting.empty()) return false;
    frame = waiting.front();
    waiting.pop_front();
    return true;
  }
  std::deque<uint16_t> waiting;
  std::vector<uint16_t> sent;
};

class SerialTest : public CoreFixture {
 protected:
  SerialTest() { cpu.AttachSerial(&link); }
  ~SerialTest() override { cpu.AttachSerial(nullptr); }

  // A reset of the chip, with the clock from 0 again.
  void Restart() {
    clock = 0;
    cpu.Reset();
  }

  // Steps until the SCON bits show, or to the limit; returns the clock.
  uint64_t ClockWhenSet(uint8_t bits, uint64_t limit = 20000) {
    while (!(Get(SCON) & bits) && clock < limit) cpu.Step();
    return clock;
  }

  ScriptedLink link;
};

// Timer 1 in mode 2 overflowing every cycle from cycle 5 (TH1 = TL1 = 0xFF):
// with SMOD, a tick per cycle and a rollover of the transmitter's counter
// in cycles 20, 36, 52...; without, the divide-by-2 stage passes every
// second overflow, ticks in cycles 6, 8, 10... and rollovers in 36, 68...
const std::vector<Cell> kFastTimer1 = {{TMOD, 0x20}, {TH1, 0xFF}, {TL1, 0xFF}};

struct SendCase {
  const char* name;
  std::vector<Cell> timers;
  std::vector<uint8_t> code;
  uint64_t tiShows;
};

const SendCase kSendCases[] = {
    // The write cycle is 7; TI at the start of the tenth cycle after it.
    {"mode 0: ten cycles after the write cycle", {}, SendAfter(0x00, 0x00, 2), 18},
    // The 10th rollover after the write (cycle 5): 20 + 9 * 16.
    {"mode 1 with SMOD", kFastTimer1, SendAfter(0x80, 0x40, 0), 165},
    // Written 16 cycles later, 15 cycles sooner: the 10th after cycle 21 is
    // in 36 + 9 * 16, the frame timed by the counter, not by the write.
    {"mode 1 timed by the counter", kFastTimer1, SendAfter(0x80, 0x40, 16), 181},
    // 36 + 9 * 32.
    {"mode 1 without SMOD", kFastTimer1, SendAfter(0x00, 0x40, 0), 325},
    // Eleven bits: 20 + 10 * 16.
    {"mode 3 with SMOD", kFastTimer1, SendAfter(0x80, 0xC0, 0), 181},
    // The oscillator ticks 3 times a cycle from the SCON write's end (4):
    // 3 * (c - 3) reaches 11 * 16 in cycle 62, the first rollover after
    // the write being in cycle 9.
    {"mode 2: fosc/64", {}, SendAfter(0x00, 0x80, 0), 63},
    // 6 * (c - 3) >= 176 in cycle 33.
    {"mode 2 with SMOD: fosc/32", {}, SendAfter(0x80, 0x80, 0), 34},
    // Timer 1 in mode 1 from 0xFFFF overflows in cycle 5, then every 65536
    // cycles: the 16 overflows of a bit take longer than the case allows.
    {"mode 1 on a slow timer 1",
     {{TMOD, 0x10}, {TH1, 0xFF}, {TL1, 0xFF}},
     SendAfter(0x80, 0x40, 0),
     20000},
    // Timer 1 in mode 3 stands still: no clock, no TI.
    {"mode 1 on timer 1 in mode 3",
     {{TMOD, 0x30}, {TH1, 0xFF}, {TL1, 0xFF}},
     SendAfter(0x80, 0x40, 0),
     20000},
    // Timer 0 split (mode 3) takes TF1, yet timer 1 still clocks the port.
    {"mode 1 while timer 0 is in mode 3",
     {{TMOD, 0x23}, {TH1, 0xFF}, {TL1, 0xFF}},
     SendAfter(0x80, 0x40, 0),
     165},
};

class SendTiming : public SerialTest, public ::testing::WithParamInterface<SendCase> {};

TEST_P(SendTiming, TiRisesWhereTheDataSheetPutsIt) {
  const SendCase& c = GetParam();
  Load(c.code);
  Set(c.timers);
  EXPECT_EQ(ClockWhenSet(TI), c.tiShows) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Modes, SendTiming, ::testing::ValuesIn(kSendCases),
                         [](const ::testing::TestParamInfo<SendCase>& info) {
                           return "case" + std::to_string(info.index);
                         });

// Timer 1 counting falling edges on its pin clocks the port as well: the
// program sends, then toggles P3.5 every three cycles, a falling edge every
// six; with SMOD, a bit is 16 edges, and the frame's 10 rollovers come
// after 9 to 10 bits of edges.
TEST_F(SerialTest, Timer1CountingEdgesIsABaudClock) {
  for (bool toggling : {true, false}) {
    Restart();
    // CPL P3.5; SJMP back to it (or to itself: no edges)
    Load(Then(SendAfter(0x80, 0x40, 0), {0xB2, 0xB5, 0x80, uint8_t(toggling ? 0xFC : 0xFE)}));
    Set({{TMOD, 0x60}, {TH1, 0xFF}, {TL1, 0xFF}});
    const uint64_t shows = ClockWhenSet(TI, 3000);
    if (toggling) {
      EXPECT_GT(shows, 6 + 9 * 16 * 6u);
      EXPECT_LE(shows, 6 + 10 * 16 * 6 + 6u);
    } else {
      EXPECT_GE(shows, 3000u) << "no edges, no clock";
    }
  }
}

// Back to back, each frame written as soon as TI is seen, frames follow
// each other at the bit clock: 10 or 11 bit times apart, as far as a
// two-cycle poll of TI can tell.
TEST_F(SerialTest, FramesWrittenAtTiFollowAtTheBitRate) {
  struct Row {
    uint8_t pcon, scon, th1;
    unsigned cyclesApart;
  };
  const Row rows[] = {
      {0x80, 0x40, 0xFF, 160},      // 16 cycles a bit
      {0x00, 0x40, 0xFD, 960},      // 3 cycles an overflow, 32 overflows a bit
      {0x00, 0xC0, 0xFE, 11 * 64},  // 2 * 32 cycles a bit, eleven bits
  };
  for (const Row& row : rows) {
    Restart();
    // CLR TI; MOV SBUF,A; JNB TI,$; SJMP back
    Load(Then(PortSetup(row.pcon, row.scon),
              {0xC2, 0x99, 0xF5, 0x99, 0x30, 0x99, 0xFD, 0x80, 0xF7}));
    Set({{TMOD, 0x20}, {TH1, row.th1}, {TL1, row.th1}});
    const uint64_t first = ClockWhenSet(TI);
    while (Get(SCON) & TI) cpu.Step();
    const double apart = static_cast<double>(ClockWhenSet(TI, first + 4 * row.cyclesApart) - first);
    EXPECT_NEAR(apart, row.cyclesApart, 1) << "TH1 " << int(row.th1);
  }
}

// A port that is busy receiving steps its counter cycle by cycle; an idle
// one catches up when the frame is written. Both must agree.
TEST_F(SerialTest, IdleAndBusyTransmitterCountTheSame) {
  uint64_t shows[2];
  for (int receiving = 0; receiving < 2; ++receiving) {
    Restart();
    if (receiving) link.waiting = {0x100 | 'x'};
    Load(SendAfter(0x80, receiving ? 0x50 : 0x40, 40));
    Set(kFastTimer1);
    shows[receiving] = ClockWhenSet(TI);
  }
  EXPECT_EQ(shows[0], shows[1]);
  EXPECT_EQ(shows[0], 52 + 9 * 16 + 1u) << "the 10th rollover after the write in cycle 45";
}

TEST_F(SerialTest, SentFrameCarriesTb8InModesTwoAndThree) {
  const struct {
    uint8_t scon;
    uint16_t frame;
  } rows[] = {{0x88, 0x155}, {0x80, 0x055}, {0xC8, 0x155}, {0x40, 0x155}, {0x00, 0x055}};
  for (const auto& row : rows) {
    Restart();
    link.sent.clear();
    Load(SendAfter(0x80, row.scon, 0));
    Set(kFastTimer1);
    Set({{ACC, 0x55}});
    ClockWhenSet(TI);
    ASSERT_EQ(link.sent.size(), 1u);
    EXPECT_EQ(link.sent[0], row.frame) << "SCON " << std::hex << int(row.scon);
  }
}

TEST_F(SerialTest, SbufReadsTheLastFrameReceivedNotTheOneSent) {
  link.waiting = {0x100 | 'A'};
  Load(PortSetup(0x80, 0x50));
  Set(kFastTimer1);
  ClockWhenSet(RI);
  // MOV SBUF,#0x55; MOV A,SBUF
  Load({0x75, 0x99, 0x55, 0xE5, 0x99}, cpu.State().pc);
  StepTimes(2);
  EXPECT_EQ(Get(0xE0), unsigned('A'));
  ClockWhenSet(TI);
  ASSERT_EQ(link.sent.size(), 1u);
  EXPECT_EQ(link.sent[0] & 0xFF, 0x55);
}

struct ReceiveCase {
  const char* name;
  std::vector<Cell> timers;
  uint8_t pcon, scon;
  uint64_t riShows;
};

const ReceiveCase kReceiveCases[] = {
    // REN = 1, RI = 0 from cycle 4 on; RI at the start of its tenth cycle.
    {"mode 0", {}, 0x00, 0x10, 14},
    // The start bit at the first tick, in cycle 5, one tick a cycle: the
    // last shift 9.5 bits (152 ticks) later.
    {"mode 1 with SMOD", kFastTimer1, 0x80, 0x50, 5 + 152 + 1},
    // Ticks in even cycles (every second overflow): the first in cycle 6.
    {"mode 1 without SMOD", kFastTimer1, 0x00, 0x50, 6 + 2 * 152 + 1},
    // The ninth data bit's middle, 9.5 bits after the start bit too.
    {"mode 3 with SMOD", kFastTimer1, 0x80, 0xD0, 5 + 152 + 1},
    // Six ticks a cycle, the start bit at the first of cycle 4: tick 152 is
    // in cycle 4 + 152 / 6.
    {"mode 2 with SMOD", {}, 0x80, 0x90, 4 + 25 + 1},
};

class ReceiveTiming : public SerialTest, public ::testing::WithParamInterface<ReceiveCase> {};

TEST_P(ReceiveTiming, RiRisesWhereTheDataSheetPutsIt) {
  const ReceiveCase& c = GetParam();
  link.waiting = {0x100 | 'Z'};
  Load(PortSetup(c.pcon, c.scon));
  Set(c.timers);
  EXPECT_EQ(ClockWhenSet(RI), c.riShows) << c.name;
  EXPECT_EQ(Get(SBUF), unsigned('Z'));
}

INSTANTIATE_TEST_SUITE_P(Modes, ReceiveTiming, ::testing::ValuesIn(kReceiveCases),
                         [](const ::testing::TestParamInfo<ReceiveCase>& info) {
                           return "case" + std::to_string(info.index);
                         });

// SM2 refuses a frame whose bit after the data (the stop bit in mode 1,
// the ninth in modes 2 and 3) is 0; RB8 takes that bit otherwise.
TEST_F(SerialTest, Sm2AndRb8) {
  struct Row {
    uint8_t scon;  // REN and the mode and SM2
    uint16_t frame;
    bool received;
    bool rb8;
  };
  const Row rows[] = {
      {0x50, 0x041, true, false}, {0x50, 0x141, true, true},   {0x70, 0x041, false, false},
      {0x70, 0x141, true, true},  {0xD0, 0x041, true, false},  {0xF0, 0x041, false, false},
      {0xF0, 0x141, true, true},  {0xB0, 0x041, false, false},
  };
  for (const Row& row : rows) {
    Restart();
    link.waiting = {row.frame};
    Load(PortSetup(0x80, row.scon));
    Set(kFastTimer1);
    ClockWhenSet(RI, 400);
    EXPECT_EQ((Get(SCON) & RI) != 0, row.received) << std::hex << int(row.scon) << " " << row.frame;
    EXPECT_EQ((Get(SCON) & RB8) != 0, row.rb8) << std::hex << int(row.scon) << " " << row.frame;
    EXPECT_EQ(Get(SBUF), row.received ? 0x41u : 0u);
    EXPECT_TRUE(link.waiting.empty()) << "a refused frame is gone, as on the line";
  }
}

TEST_F(SerialTest, NothingArrivesWhileRenIsClear) {
  link.waiting = {0x100 | 'A'};
  Load(PortSetup(0x80, 0x40));
  Set(kFastTimer1);
  EXPECT_EQ(ClockWhenSet(RI, 2000), 2000u);
  EXPECT_EQ(link.waiting.size(), 1u) << "the frame waits for the receiver";
  Load({0xD2, 0x9C}, cpu.State().pc);  // SETB REN
  ClockWhenSet(RI);
  EXPECT_EQ(Get(SBUF), unsigned('A'));
}

// The line sends the next frame only once RI is cleared, so nothing is lost.
TEST_F(SerialTest, NextFrameWaitsUntilRiIsCleared) {
  link.waiting = {0x100 | 'A', 0x100 | 'B'};
  Load(PortSetup(0x80, 0x50));
  Set(kFastTimer1);
  ClockWhenSet(RI);
  StepTimes(1000);
  EXPECT_EQ(Get(SBUF), unsigned('A'));
  EXPECT_EQ(link.waiting.size(), 1u);
  Load({0xC2, 0x98}, cpu.State().pc);  // CLR RI
  cpu.Step();
  const uint64_t cleared = clock;
  EXPECT_EQ(ClockWhenSet(RI) - cleared, 153u) << "a start bit at the next tick, then 152 ticks";
  EXPECT_EQ(Get(SBUF), unsigned('B'));
}

// A frame that completes while RI is set (here by the program, mid-frame)
// is lost, as the data sheet says.
TEST_F(SerialTest, FrameCompletingWhileRiIsSetIsLost) {
  link.waiting = {0x100 | 'A'};
  Load(PortSetup(0x80, 0x50));
  Set(kFastTimer1);
  StepTimes(10);
  EXPECT_TRUE(link.waiting.empty()) << "the frame is on the line";
  Set({{SCON, 0x51}});
  StepTimes(400);
  EXPECT_EQ(Get(SBUF), 0u);
}

TEST_F(SerialTest, InputArrivingLaterIsTakenOnceTheCoreIsTold) {
  Load(PortSetup(0x80, 0x50));
  Set(kFastTimer1);
  StepTimes(200);
  link.waiting = {0x100 | 'L'};
  StepTimes(200);
  EXPECT_EQ(Get(SCON) & RI, 0u) << "the link said it had nothing; the core does not ask again";
  cpu.SerialInputArrived();
  ClockWhenSet(RI);
  EXPECT_EQ(Get(SBUF), unsigned('L'));
}

// ES and EA: TI or RI calls 0x23, and the call leaves both flags set.
TEST_F(SerialTest, SerialInterruptAtVector0x23) {
  link.waiting = {0x100 | 'A'};
  Load(PortSetup(0x80, 0x50), 0x100);  // clear of the vector
  Set(kFastTimer1);
  Set({{SP, 0x30}, {IE, 0x90}});
  while (cpu.State().pc != 0x23 && clock < 1000) cpu.Step();
  EXPECT_EQ(cpu.State().pc, 0x23);
  EXPECT_EQ(clock, 5 + 152 + 1 + 1 + 2u)
      << "latched at the boundary after RI, taken after one more instruction and the call";
  EXPECT_EQ(Get(SCON) & RI, RI);
}

TEST_F(SerialTest, Timer2ClocksThePortOnThe8052) {
  cpu.SetChip(kChip8052);
  // RCAP2 = 0xFFF0: timer 2 overflows every 16 states (six a cycle) from
  // cycle 0, and the counter rolls over every 16 overflows. It counts them
  // from the PCON write on, when TCLK first chooses timer 2: overflow n
  // falls in state 16n, and rollover m at overflow 16m, in cycle
  // (256m - 1) / 6: the 10th in cycle 426.
  Load(SendAfter(0x00, 0x40, 0));
  Set({{RCAP2H, 0xFF}, {RCAP2L, 0xF0}, {TH2, 0xFF}, {TL2, 0xF0}, {T2CON, 0x34}});
  EXPECT_EQ(ClockWhenSet(TI), 427u);
  EXPECT_EQ(Get(T2CON) & 0x80, 0u) << "no TF2 in baud-rate mode";
}

// Where a trace sees frames on the line: from the SBUF write's end to the
// cycle TI rises in, from the start bit to the last shift; a frame sent
// again in mid-flight is a new frame, and a reset ends the frames on the
// line.
TEST_F(SerialTest, TapSeesEachFrameFromItsStartToItsFlag) {
  struct Tap : SerialTap {
    void FrameBegins(Line line, uint8_t byte, uint64_t cycle) override {
      seen.push_back({line, byte, cycle});
    }
    void FrameEnds(Line line, uint64_t cycle) override { seen.push_back({line, -1, cycle}); }
    std::vector<std::tuple<Line, int, uint64_t>> seen;
  } tap;
  using Seen = std::vector<std::tuple<SerialTap::Line, int, uint64_t>>;
  cpu.SetSerialTap(&tap);

  Load(SendAfter(0x00, 0x00, 2));  // mode 0: the write in cycle 7
  Set({{ACC, 'a'}});
  ClockWhenSet(TI);
  EXPECT_EQ(tap.seen, (Seen{{SerialTap::kOut, 'a', 8}, {SerialTap::kOut, -1, 17}}));

  Restart();
  tap.seen.clear();
  link.waiting = {0x100 | 'b'};
  // Mode 1 with SMOD: the start bit in cycle 5. SJMP $ after the setup.
  Load(Then(PortSetup(0x80, 0x50), {0x80, 0xFE}));
  Set(kFastTimer1);
  ClockWhenSet(RI);
  EXPECT_EQ(tap.seen, (Seen{{SerialTap::kIn, 'b', 5}, {SerialTap::kIn, -1, 5 + 152}}));

  Restart();
  tap.seen.clear();
  // MOV SBUF,#'c'; MOV SBUF,#'d', in mode 1 with SMOD
  Load(Then(PortSetup(0x80, 0x40), {0x75, 0x99, 'c', 0x75, 0x99, 'd', 0x80, 0xFE}));
  Set(kFastTimer1);
  StepTimes(5);
  cpu.Reset();
  EXPECT_EQ(
      tap.seen,
      (Seen{{SerialTap::kOut, 'c', 7}, {SerialTap::kOut, 'd', 9}, {SerialTap::kOut, -1, clock}}));
  cpu.SetSerialTap(nullptr);
}

TEST_F(SerialTest, T2conIsNoClockOnThe8051) {
  Load(SendAfter(0x00, 0x40, 0));
  Set({{RCAP2H, 0xFF}, {RCAP2L, 0xF0}, {TH2, 0xFF}, {TL2, 0xF0}, {T2CON, 0x34}});
  EXPECT_EQ(ClockWhenSet(TI, 3000), 3000u) << "timer 1 is stopped, and there is no timer 2";
  EXPECT_EQ(Get(TL2), 0xF0u);
}

}  // namespace
