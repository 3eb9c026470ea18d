// The core's runs, which pass quiet stretches without the per-instruction
// housekeeping, against the same core a step at a time, each step with all
// of it: after slices of random lengths, with pins toggled between slices
// and by the watches inside them, the two machines must agree in every
// part of their state, and their watches and serial lines must have seen
// the same things at the same cycles.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <deque>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "Cpu8051.h"
#include "IntelHex.h"

namespace {

// What the test's board does at its watches.
enum class Board {
  kNone,
  // The full board's keypad: a key pulls its column line (P3.0..P3.3) low
  // while the program drives its row line (P3.4..P3.7) low.
  kKeypad,
  // The four-key board's: each read of P3 writes P3.2..P3.5 from the keys.
  kKeys,
  // Every eighth write of P0 or P1 flips INT0 (P3.2) and T2EX (P1.1).
  kInterrupter,
  // As no board would: each read of P1 changes ACC, so that what the rest
  // of the instruction shows must be what a step shows.
  kAccWriter,
};

// SFR bits flipped between slices: pins, or flags a board writes.
struct Toggled {
  uint8_t sfr;
  uint8_t bits;
};

struct QuietCase {
  const char* name;
  std::string program;
  Chip chip;
  Board board;
  std::vector<uint8_t> readWatches;
  std::vector<uint8_t> writeWatches;
  std::vector<Toggled> toggled;
  bool serialInput;  // letters arrive between slices
  bool halts;        // ends in a loop on itself: its last slice outlasts the longest stretch
};

const std::string kPrograms = TEST_PROGRAM_DIR;

// clang-format off
const QuietCase kCases[] = {
    // name, program, chip, board, SFRs watched read and written, SFR bits
    // toggled, serial input, halts
    {"C mix with a timer interrupt", BENCH_MIX_HEX, kChip8051, Board::kNone,
     {}, {0x90}, {}, false, false},
    {"full board's demo", DEMO_HEX, kChip8051, Board::kKeypad,
     {0xB0}, {0x80, 0x90, 0xA0}, {{0xB0, 0x10}}, false, false},
    {"pins flipped by a board", kPrograms + "/board_pins.ihx", kChip8051, Board::kInterrupter,
     {0xB0}, {0x90}, {{0xB0, 0x3C}}, false, false},
    {"pins written at every read", kPrograms + "/board_pins.ihx", kChip8051, Board::kKeys,
     {0xB0}, {0x90}, {{0xB0, 0x30}}, false, false},
    {"timer 0 and TCON watched, flags set from outside", kPrograms + "/board_pins.ihx", kChip8051,
     Board::kNone, {0x8A, 0x88}, {0x88, 0x8C}, {{0xB0, 0x3C}, {0x88, 0xA2}}, false, false},
    {"ACC and PSW watched", BENCH_MIX_HEX, kChip8051, Board::kNone,
     {0xD0}, {0xE0, 0xD0}, {}, false, false},
    {"ACC written by a board", kPrograms + "/board_pins.ihx", kChip8051, Board::kAccWriter,
     {0x90}, {0x90}, {{0xB0, 0x3C}}, false, false},
    {"timer 2 on its pins", kPrograms + "/timer2_pins.ihx", kChip8052, Board::kInterrupter,
     {}, {0x80, 0xA0}, {{0xB0, 0x04}, {0x90, 0x03}}, false, false},
    {"serial port idling on timers 1 and 2", kPrograms + "/serial_ticker.ihx", kChip8052,
     Board::kNone, {}, {0x90}, {}, true, false},
    {"serial echo, mode 0", kPrograms + "/serial_echo_mode0.ihx", kChip8051, Board::kNone,
     {}, {}, {}, true, false},
    {"serial echo, mode 1", kPrograms + "/serial_echo_mode1.ihx", kChip8051, Board::kNone,
     {}, {}, {}, true, false},
    {"serial echo, mode 2", kPrograms + "/serial_echo_mode2.ihx", kChip8051, Board::kNone,
     {}, {}, {}, true, false},
    {"printf on timer 2", kPrograms + "/printf_timer2.hex", kChip8052, Board::kNone,
     {}, {}, {}, false, true},
    {"timer 2 with its pins driven by the program", kPrograms + "/timer2.ihx", kChip8052,
     Board::kNone, {}, {}, {}, false, true},
    {"timers polled", kPrograms + "/timers.ihx", kChip8051, Board::kNone,
     {0xB0}, {0x90}, {{0xB0, 0x30}}, false, true},
    {"interrupt priorities", kPrograms + "/interrupts.ihx", kChip8051, Board::kNone,
     {}, {}, {{0xB0, 0x0C}}, false, true},
};
// clang-format on

// One thing a watch or the serial line saw, with the SFRs at the time.
struct Sight {
  char what;       // R before a read, W after a write, T a frame sent, N one taken in
  uint16_t value;  // the SFR's address, or the frame
  uint64_t clock;
  std::array<uint8_t, 0x80> sfrs;

  bool operator==(const Sight& other) const {
    return what == other.what && value == other.value && clock == other.clock && sfrs == other.sfrs;
  }
};

std::string Describe(const Sight& sight) {
  std::ostringstream text;
  text << sight.what << " 0x" << std::hex << sight.value << " at cycle " << std::dec << sight.clock
       << ", SFRs";
  for (unsigned i = 0; i < sight.sfrs.size(); ++i) {
    text << ' ' << std::hex << unsigned(sight.sfrs[i]);
  }
  return text.str();
}

class Machine : private SfrObserver, private SerialLink {
 public:
  Machine(const QuietCase& row, const CodeImage& code) : row(row), cpu(bus, this) {
    for (uint8_t sfr : row.readWatches) bus.readWatched[sfr] = true;
    for (uint8_t sfr : row.writeWatches) bus.writeWatched[sfr] = true;
    cpu.SetChip(row.chip);
    cpu.LoadCode(code.data(), code.size());
    cpu.AttachSerial(this);
  }

  // As a board's window handler does between slices, through the host.
  void OutsideWrite(uint8_t sfr, uint8_t value, uint8_t mask) {
    bus.sfr[sfr] = static_cast<uint8_t>((bus.sfr[sfr] & ~mask) | (value & mask));
    ++bus.outsideWrites;
  }
  void Arrive(uint8_t byte) {
    input.push_back(byte);
    cpu.SerialInputArrived();
  }

  const QuietCase& row;
  SfrBus bus;
  Cpu8051 cpu;
  std::vector<Sight> sights;
  std::deque<uint8_t> input;
  uint16_t keys = 0;  // one bit per key of the board

 private:
  void Note(char what, uint16_t value) {
    Sight sight{what, value, bus.clock, {}};
    std::memcpy(sight.sfrs.data(), bus.sfr + 0x80, sight.sfrs.size());
    sights.push_back(sight);
  }

  void BeforeRead(uint8_t sfr) override {
    Note('R', sfr);
    if (row.board == Board::kAccWriter && sfr == 0x90) {
      OutsideWrite(0xE0, static_cast<uint8_t>(bus.sfr[0xE0] + 1), 0xFF);
    }
    if (sfr != 0xB0) return;
    if (row.board == Board::kKeypad) {
      for (int line = 0; line < 4; ++line) {
        if (bus.sfr[0xB0] & (0x10 << line)) continue;
        for (int column = 0; column < 4; ++column) {
          if (keys & (1u << (4 * line + column))) OutsideWrite(0xB0, 0, 1u << column);
        }
      }
    } else if (row.board == Board::kKeys) {
      for (int key = 0; key < 4; ++key) {
        OutsideWrite(0xB0, (keys & (1u << key)) ? 0x00 : 0xFF, 0x04 << key);
      }
    }
  }

  void AfterWrite(uint8_t sfr) override {
    Note('W', sfr);
    if (row.board == Board::kInterrupter && (sfr == 0x80 || sfr == 0x90) && ++writes % 8 == 0) {
      OutsideWrite(0xB0, static_cast<uint8_t>(~bus.sfr[0xB0]), 0x04);
      OutsideWrite(0x90, static_cast<uint8_t>(~bus.sfr[0x90]), 0x02);
    }
  }

  void Transmitted(uint16_t frame) override { Note('T', frame); }
  bool NextFrame(uint16_t& frame) override {
    if (input.empty()) return false;
    frame = static_cast<uint16_t>(input.front() | kNinthBit);
    input.pop_front();
    Note('N', frame);
    return true;
  }

  unsigned writes = 0;
};

std::unique_ptr<Machine> MakeMachine(const QuietCase& row) {
  auto code = std::make_unique<CodeImage>();
  code->fill(0);
  const HexLoadResult loaded = LoadIntelHexFile(row.program, *code);
  EXPECT_TRUE(loaded.ok) << row.program << ": " << loaded.message;
  return std::make_unique<Machine>(row, *code);
}

template <class Array>
std::string FirstDifference(const char* name, const Array& a, const Array& b) {
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i] != b[i]) {
      std::ostringstream text;
      text << name << "[0x" << std::hex << i << "]: 0x" << unsigned(a[i]) << " run, 0x"
           << unsigned(b[i]) << " stepped";
      return text.str();
    }
  }
  return "";
}

// Empty when the machine run and the machine stepped agree.
std::string Differences(const Machine& run, const Machine& stepped) {
  const MachineState& a = run.cpu.State();
  const MachineState& b = stepped.cpu.State();
  std::ostringstream text;
  if (run.bus.clock != stepped.bus.clock) {
    text << "clock " << run.bus.clock << " run, " << stepped.bus.clock << " stepped; ";
  }
  if (a.pc != b.pc) text << "PC " << a.pc << " run, " << b.pc << " stepped; ";
  const auto latches = [](const MachineState& state) {
    std::ostringstream latch;
    latch << std::hex << "in service " << unsigned(state.inService) << ", sampled "
          << unsigned(state.sampledRequests) << ", P3 " << unsigned(state.lastP3) << ", P1 "
          << unsigned(state.lastP1) << (state.holdOff ? ", held off" : "");
    return latch.str();
  };
  if (latches(a) != latches(b)) text << latches(a) << " run, " << latches(b) << " stepped; ";
  std::array<uint8_t, 0x80> sfrsA, sfrsB;
  std::memcpy(sfrsA.data(), run.bus.sfr + 0x80, 0x80);
  std::memcpy(sfrsB.data(), stepped.bus.sfr + 0x80, 0x80);
  for (const std::string& difference :
       {FirstDifference("SFR 0x80+", sfrsA, sfrsB), FirstDifference("IRAM", a.iram, b.iram),
        FirstDifference("XRAM", a.xram, b.xram)}) {
    if (!difference.empty()) text << difference << "; ";
  }
  if (run.input != stepped.input) text << "input taken differs; ";
  const size_t seen = std::min(run.sights.size(), stepped.sights.size());
  for (size_t i = 0; i < seen; ++i) {
    if (!(run.sights[i] == stepped.sights[i])) {
      text << "sight " << i << ": " << Describe(run.sights[i]) << " run, "
           << Describe(stepped.sights[i]) << " stepped; ";
      break;
    }
  }
  if (run.sights.size() != stepped.sights.size()) {
    text << run.sights.size() << " sights run, " << stepped.sights.size() << " stepped; ";
  }
  return text.str();
}

enum class Slice { kRun, kRunSteps, kStep };

// The stepped machine's runs: what the core's Run and RunSteps do, a step
// at a time.
void StepThrough(Cpu8051& cpu, const uint64_t& clock, Slice slice, uint64_t length) {
  switch (slice) {
    case Slice::kRun: {
      const uint64_t end = clock + length;
      while (clock < end) cpu.Step();
      break;
    }
    case Slice::kRunSteps:
      for (uint64_t i = 0; i < length; ++i) cpu.Step();
      break;
    case Slice::kStep:
      cpu.Step();
      break;
  }
}

void RunThrough(Cpu8051& cpu, Slice slice, uint64_t length) {
  switch (slice) {
    case Slice::kRun:
      cpu.Run(length);
      break;
    case Slice::kRunSteps:
      cpu.RunSteps(length);
      break;
    case Slice::kStep:
      cpu.Step();
      break;
  }
}

TEST(QuietRunTest, RunsAgreeWithStepsAfterEverySlice) {
  constexpr int kSlices = 600;
  // Longer than the longest quiet stretch.
  constexpr uint64_t kLongSlice = (1u << 24) + 12345;
  for (const QuietCase& row : kCases) {
    SCOPED_TRACE(row.name);
    std::unique_ptr<Machine> run = MakeMachine(row);
    std::unique_ptr<Machine> stepped = MakeMachine(row);
    std::mt19937 random(20261219);
    std::uniform_real_distribution<double> chance(0.0, 1.0);
    std::vector<Toggled> bits;
    for (const Toggled& toggled : row.toggled) {
      for (unsigned bit = 0; bit < 8; ++bit) {
        if (toggled.bits & (1u << bit)) bits.push_back({toggled.sfr, uint8_t(1u << bit)});
      }
    }
    for (int n = 0; n <= kSlices; ++n) {
      const double pick = chance(random);
      const bool last = n == kSlices && row.halts;
      const Slice slice = last || pick < 0.5 ? Slice::kRun
                          : pick < 0.8       ? Slice::kRunSteps
                                             : Slice::kStep;
      // Lengths spread evenly over their logarithms: short slices as often
      // as long ones.
      const uint64_t length =
          last ? kLongSlice : static_cast<uint64_t>(std::exp(chance(random) * 10.8));
      RunThrough(run->cpu, slice, length);
      StepThrough(stepped->cpu, stepped->bus.clock, slice, length);
      const std::string differences = Differences(*run, *stepped);
      if (!differences.empty()) {
        ADD_FAILURE() << "after slice " << n << " (" << int(slice) << ", " << length
                      << "): " << differences;
        break;
      }
      run->sights.clear();
      stepped->sights.clear();
      // Between slices, as a board's window handler or a terminal would.
      if (!bits.empty() && chance(random) < 0.3) {
        const Toggled bit = bits[random() % bits.size()];
        for (Machine* machine : {run.get(), stepped.get()}) {
          machine->OutsideWrite(bit.sfr, static_cast<uint8_t>(~machine->bus.sfr[bit.sfr]),
                                bit.bits);
        }
      }
      if (chance(random) < 0.1) {
        const uint16_t key = static_cast<uint16_t>(1u << (random() % 16));
        run->keys ^= key;
        stepped->keys ^= key;
      }
      if (row.serialInput && chance(random) < 0.1) {
        const uint8_t letter = static_cast<uint8_t>('a' + random() % 26);
        run->Arrive(letter);
        stepped->Arrive(letter);
      }
    }
  }
}

}  // namespace
