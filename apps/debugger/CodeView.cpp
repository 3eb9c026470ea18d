#include "CodeView.h"

#include "SymbolTable.h"

namespace {

// Enough to see where the program came from and where it goes.
constexpr unsigned kInstructionsShown = 48;
constexpr unsigned kMostBytesBefore = 16;
// The counter within this many rows of the end lists again, so that what
// comes next stays in sight.
constexpr int kRowsKeptAfter = 8;

// Whether instructions from `start` land on `target`, which lies after it,
// and on each code symbol between, without cutting through one.
bool MeetsOnTheWay(const CodeImage& code, uint16_t start, uint16_t target,
                   const OperandNames& names) {
  uint32_t at = start;
  while (at < target) {
    const uint32_t next = at + Disassemble(code, static_cast<uint16_t>(at)).length;
    for (uint32_t inside = at + 1; names.symbols && inside < next && inside < target; ++inside) {
      if (names.symbols->NameAt(SymbolSpace::kCode, static_cast<uint16_t>(inside))) return false;
    }
    at = next;
  }
  return at == target;
}

}  // namespace

uint16_t ListingStartBefore(const CodeImage& code, uint16_t address, const OperandNames& names) {
  const unsigned reach = address < kMostBytesBefore ? address : kMostBytesBefore;
  for (unsigned back = reach; back > 0; --back) {
    const uint16_t start = static_cast<uint16_t>(address - back);
    if (MeetsOnTheWay(code, start, address, names)) return start;
  }
  return address;
}

void CodeView::ListAround(const CodeImage& code, uint16_t address, const OperandNames& names) {
  ListFrom(code, ListingStartBefore(code, address, names), names);
}

void CodeView::ListFrom(const CodeImage& code, uint16_t address, const OperandNames& names) {
  rows.clear();
  uint32_t at = address;
  for (unsigned shown = 0; shown < kInstructionsShown && at <= 0xFFFF; ++shown) {
    const Instruction instruction = Disassemble(code, static_cast<uint16_t>(at), names);
    if (names.symbols) {
      for (const std::string& label :
           names.symbols->NamesAt(SymbolSpace::kCode, instruction.address)) {
        rows.push_back({instruction.address, true, label + ":"});
      }
    }
    rows.push_back({instruction.address, false, ListingLine(code, instruction)});
    at += instruction.length;
  }
}

bool CodeView::Follow(const CodeImage& code, uint16_t pc, const OperandNames& names) {
  const int row = RowOf(pc);
  if (row >= 0 && row < static_cast<int>(rows.size()) - kRowsKeptAfter) return false;
  ListAround(code, pc, names);
  return true;
}

int CodeView::RowOf(uint16_t address) const {
  for (size_t i = 0; i < rows.size(); ++i) {
    if (!rows[i].label && rows[i].address == address) return static_cast<int>(i);
  }
  return -1;
}
