// A core on its own SFR bus, with helpers to place code and to
// set or check machine locations named by one number.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "Cpu8051.h"

// Direct addresses 0x00-0xFF (RAM below 0x80, SFRs above), or kPc.
constexpr int kPc = 0x100;

struct Cell {
  int where;
  unsigned value;
};

// A row of a table: the locations set, the one-cycle NOPs run, and the
// locations then checked.
struct NopCase {
  const char* name;
  std::vector<Cell> before;
  unsigned nops;
  std::vector<Cell> after;
};

class CoreFixture : public ::testing::Test {
 protected:
  CoreFixture() : cpu(bus) {}

  // Places code at origin and points PC at it.
  void Load(const std::vector<uint8_t>& code, uint16_t origin = 0);
  void Set(const std::vector<Cell>& cells);
  unsigned Get(int where) const;
  void StepTimes(unsigned count);
  // Runs the NOPs at 0x100 and checks the locations.
  void Check(const NopCase& row);

  SfrBus bus;
  uint8_t* const sfrs = bus.sfr;
  uint64_t& clock = bus.clock;
  Cpu8051 cpu;
};
