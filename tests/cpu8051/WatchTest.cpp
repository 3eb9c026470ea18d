// Which program accesses reach the host's observer, in which order, and
// that a read callback's value is what the program reads; and what an
// access watcher, which stops on data use, is told.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "Cpu8051.h"

namespace {

// Runs single 8051 instructions on a real core and compares the accesses it reports, written as
// short text logs, with the expected ones. Two reporting paths are covered: an observer given to
// the core's constructor, called for SFRs flagged in the bus, and a watcher attached afterwards,
// told of accesses in several memory spaces. The observer's read callback runs before the core
// takes the value, so it can change the shared SFR array first. Both logs grow by appending, so
// each case needs an emptied or new one.
class RecordingObserver : public SfrObserver {
 public:
  void BeforeRead(uint8_t address) override {
    Note('R', address);
    if (address == 0x90) sfrs[0x90] = readValue;
  }
  void AfterWrite(uint8_t address) override { Note('W', address); }

  std::string log;
  uint8_t* sfrs = nullptr;
  uint8_t readValue = 0;

 private:
  // Appends a letter and two hex digits, space-separated, so a read then a write of 0x90 gives
  // "R90 W90".
  void Note(char kind, uint8_t address) {
    static const char kHex[] = "0123456789ABCDEF";
    if (!log.empty()) log += ' ';
    log += kind;
    log += kHex[address >> 4];
    log += kHex[address & 0xF];
  }
};

class WatchTest : public ::testing::Test {
 protected:
  // Members are built in declaration order, so the bus and observer exist before the core that
  // receives them, and outlive it.
  WatchTest() : cpu(bus, &observer) {
    observer.sfrs = sfrs;
    // P2 (0xA0) is left out so that a row can show an unflagged SFR staying silent.
    for (int address : {0x90, 0xB0, 0xE0}) {
      bus.readWatched[address] = bus.writeWatched[address] = true;
    }
  }
  // Executes one instruction from address 0. Registers, RAM and SFRs carry over from earlier
  // calls; only the log is cleared.
  std::string Run(const std::vector<uint8_t>& code) {
    for (size_t i = 0; i < code.size(); ++i) cpu.State().code[i] = code[i];
    cpu.State().pc = 0;
    observer.log.clear();
    cpu.Step();
    return observer.log;
  }

  SfrBus bus;
  uint8_t* const sfrs = bus.sfr;
  RecordingObserver observer;
  Cpu8051 cpu;
};

TEST_F(WatchTest, ReportsDirectAndBitAccessesOfWatchedSfrs) {
  struct Row {
    const char* name;
    std::vector<uint8_t> code;
    const char* log;
  };
  // Logs name the whole byte: bit address 0xB4 is bit 4 of 0xB0, so SETB P3.4 gives "RB0 WB0".
  const Row rows[] = {
      {"MOV A,P1", {0xE5, 0x90}, "R90"},
      {"MOV P1,#data", {0x75, 0x90, 0x12}, "W90"},
      {"MOV P1,P3", {0x85, 0xB0, 0x90}, "RB0 W90"},
      {"ANL P1,#data", {0x53, 0x90, 0x0F}, "R90 W90"},
      {"ORL P1,A", {0x42, 0x90}, "R90 W90"},
      {"INC P1", {0x05, 0x90}, "R90 W90"},
      {"DJNZ P1,rel", {0xD5, 0x90, 0x00}, "R90 W90"},
      {"XCH A,P1", {0xC5, 0x90}, "R90 W90"},
      {"CPL P1.0", {0xB2, 0x90}, "R90 W90"},
      {"SETB P3.4", {0xD2, 0xB4}, "RB0 WB0"},
      {"MOV P1.1,C", {0x92, 0x91}, "R90 W90"},
      {"JB P3.2,rel", {0x20, 0xB2, 0x00}, "RB0"},
      {"MOV C,P1.7", {0xA2, 0x97}, "R90"},
      {"JBC P1.0 (set)", {0x10, 0x90, 0x00}, "R90 W90"},
      {"PUSH P1", {0xC0, 0x90}, "R90"},
      {"POP P1", {0xD0, 0x90}, "W90"},
      {"CJNE A,P1,rel", {0xB5, 0x90, 0x00}, "R90"},
      {"MOV A,ACC by address", {0xE5, 0xE0}, "RE0"},
      {"ADD A,#data uses ACC implicitly", {0x24, 0x01}, ""},
      {"MOV 30h,A touches no SFR", {0xF5, 0x30}, ""},
      {"MOV P2,#data is not watched", {0x75, 0xA0, 0x00}, ""},
  };
  for (const Row& row : rows) {
    sfrs[0x90] = 0xFF;
    // The callback puts this in P1 before each read, so JBC finds its bit set and makes its write.
    observer.readValue = 0xFF;
    EXPECT_EQ(Run(row.code), row.log) << row.name;
  }
}

TEST_F(WatchTest, ProgramReadsWhatTheReadCallbackWrote) {
  sfrs[0x90] = 0xFF;
  observer.readValue = 0x5A;
  Run({0xE5, 0x90});  // MOV A,P1
  EXPECT_EQ(sfrs[0xE0], 0x5A);

  sfrs[0x90] = 0xFF;
  observer.readValue = 0x0F;
  Run({0x63, 0x90, 0xFF});  // XRL P1,#0FFh: the read half sees the callback's bits
  // 0x0F ^ 0xFF is 0xF0; the old latch value 0xFF would have given 0x00.
  EXPECT_EQ(sfrs[0x90], 0xF0);
}

// The bus's flags alone call nothing: there is no one to call.
TEST(WatchFlags, WithoutAnObserverTheCoreRunsPastThem) {
  SfrBus bus;
  bus.readWatched[0x90] = bus.writeWatched[0x90] = true;
  auto cpu = std::make_unique<Cpu8051>(bus);
  cpu->State().code[0] = 0x05;  // INC P1
  cpu->State().code[1] = 0x90;
  cpu->Step();
  // P1 is 0xFF after reset, so the increment wraps to zero.
  EXPECT_EQ(bus.sfr[0x90], 0x00);
}

// With an access watcher, every access the program makes to internal RAM,
// to an SFR by its address and to external RAM, in the order made.
class AccessLog : public AccessWatcher {
 public:
  void Accessed(MemorySpace space, uint16_t address, bool write) override {
    // Indexed by the enum's value, so the names must keep the order of MemorySpace.
    static const char* const kSpaces[] = {"iram", "sfr", "xdata"};
    char entry[32];
    std::snprintf(entry, sizeof entry, "%s%s:%X:%c", text.empty() ? "" : " ",
                  kSpaces[static_cast<int>(space)], address, write ? 'w' : 'r');
    text += entry;
  }
  std::string text;
};

TEST(AccessWatch, ReportsEveryDataAccessOfAnInstruction) {
  struct Row {
    const char* name;
    std::vector<uint8_t> code;
    const char* log;
  };
  const Row rows[] = {
      {"MOV A,R5", {0xED}, "iram:5:r"},
      {"INC R0", {0x08}, "iram:0:r iram:0:w"},
      {"MOV @R1,A", {0xF7}, "iram:1:r iram:40:w"},
      {"MOV 30h,31h", {0x85, 0x31, 0x30}, "iram:31:r iram:30:w"},
      {"SETB 00h (bit of 20h)", {0xD2, 0x00}, "iram:20:r iram:20:w"},
      {"CLR TI", {0xC2, 0x99}, "sfr:98:r sfr:98:w"},
      {"ADD A,#1 (ACC by implication)", {0x24, 0x01}, ""},
      {"PUSH ACC", {0xC0, 0xE0}, "sfr:E0:r iram:8:w"},
      {"MOVX A,@DPTR", {0xE0}, "xdata:1234:r"},
      {"MOVX @R0,A (P2 the page)", {0xF2}, "iram:0:r xdata:FF40:w"},
      {"LCALL (the stack)", {0x12, 0x01, 0x00}, "iram:8:w iram:9:w"},
      {"MOV A,@R1 past the 8051's RAM", {0xE7}, "iram:1:r"},
  };
  for (const Row& row : rows) {
    // A new bus and core for each row keep SP at its reset value 7, so the first push lands at 8.
    SfrBus bus;
    auto cpu = std::make_unique<Cpu8051>(bus);
    AccessLog log;
    cpu->SetAccessWatcher(&log);
    for (size_t i = 0; i < row.code.size(); ++i) cpu->State().code[i] = row.code[i];
    cpu->State().iram[0] = 0x40;
    // The row's name selects R1: "past" points it at 0x90, above the 8051's 128 bytes, where only
    // the read of R1 itself is logged.
    cpu->State().iram[1] = std::string(row.name).find("past") != std::string::npos ? 0x90 : 0x40;
    bus.sfr[0x82] = 0x34;  // DPTR 1234h
    bus.sfr[0x83] = 0x12;
    cpu->Step();
    EXPECT_EQ(log.text, row.log) << row.name;
  }
}

}  // namespace
