// The disassembly the machine window shows: a stretch of the program in
// listing lines, each code symbol on a row of its own before the
// instruction it names. It follows the program counter, keeping its rows
// while the counter moves within them, so that the view stays still as a
// loop runs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Disassembler.h"

struct CodeRow {
  uint16_t address;
  bool label;  // a symbol's row, before the instruction at the same address
  std::string text;
};

class CodeView {
 public:
  // Rows from an instruction start a few instructions before `address` (as
  // far as instructions can be told apart going backwards), and on.
  void ListAround(const CodeImage& code, uint16_t address, const OperandNames& names);
  // Rows from `address` itself, as a go-to asks.
  void ListFrom(const CodeImage& code, uint16_t address, const OperandNames& names);
  // Keeps the rows when the instruction at pc is on them clear of the last
  // few, and lists around pc otherwise. True when the rows changed.
  bool Follow(const CodeImage& code, uint16_t pc, const OperandNames& names);

  const std::vector<CodeRow>& Rows() const { return rows; }
  // The row of the instruction at an address, or -1 when it is not shown.
  int RowOf(uint16_t address) const;

 private:
  std::vector<CodeRow> rows;
};

// Where to start listing so that the instruction at `address` comes a few
// instructions on: the earliest start within reach whose instructions meet
// `address` and every code symbol between, or `address` itself.
uint16_t ListingStartBefore(const CodeImage& code, uint16_t address, const OperandNames& names);
