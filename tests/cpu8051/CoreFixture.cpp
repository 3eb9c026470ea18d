/*
 * Places code and values straight in the core's memory and SFR array, steps the core and reads the
 * results back. Set and Get share one numbering, in which kPc lies just past the direct addresses.
 */
#include "CoreFixture.h"

void CoreFixture::Load(const std::vector<uint8_t>& code, uint16_t origin) {
  uint16_t address = origin;
  // The 16-bit address wraps from 0xFFFF to 0.
  for (uint8_t byte : code) cpu.State().code[address++] = byte;
  cpu.State().pc = origin;
}

void CoreFixture::Set(const std::vector<Cell>& cells) {
  for (const Cell& cell : cells) {
    if (cell.where == kPc) {
      cpu.State().pc = static_cast<uint16_t>(cell.value);
    } else if (cell.where < 0x80) {
      cpu.State().iram[cell.where] = static_cast<uint8_t>(cell.value);
    } else {
      sfrs[cell.where] = static_cast<uint8_t>(cell.value);
    }
  }
}

unsigned CoreFixture::Get(int where) const {
  if (where == kPc) return cpu.State().pc;
  return where < 0x80 ? cpu.State().iram[where] : sfrs[where];
}

void CoreFixture::Check(const NopCase& row) {
  Load(std::vector<uint8_t>(row.nops, 0x00), 0x100);
  // Set comes after Load, so a row's own kPc cell overrides the start at 0x100.
  Set(row.before);
  StepTimes(row.nops);
  for (const Cell& cell : row.after) {
    EXPECT_EQ(Get(cell.where), cell.value) << row.name << ", at 0x" << std::hex << cell.where;
  }
}

void CoreFixture::StepTimes(unsigned count) {
  for (unsigned i = 0; i < count; ++i) cpu.Step();
}
