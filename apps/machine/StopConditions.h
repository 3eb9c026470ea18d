// Where a run ends before its length, as --break gives it in both programs:
//   ADDR              before the instruction at that code address runs;
//   SPACE:ADDR:KIND   at the end of the instruction that reads (r), writes
//                     (w) or does either (rw) the cell at ADDR of xdata,
//                     iram (any addressing, registers and stack too) or sfr
//                     (by direct or bit address, as the plug-ins' watches).
// ADDR is hexadecimal with 0x, decimal, a symbol of the program's linker
// map, or for sfr the register's name.
#pragma once

#include <bitset>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "AccessWatcher.h"
#include "SfrNames.h"
#include "SymbolTable.h"

class StopConditions : public AccessWatcher {
 public:
  // False, with a message that names the break, when it is not one.
  bool Add(const std::string& where, const SymbolTable& symbols, Chip chip, std::string& message);
  // False when no break was given so.
  bool Remove(const std::string& where);
  bool Empty() const { return codeBreaks.empty() && dataBreaks.empty(); }
  bool HasDataBreaks() const { return !dataBreaks.empty(); }
  // Every break as it was given: those on code by address, then those on
  // data in the order given.
  std::vector<std::string> Breaks() const;
  // The code break at an address, as it was given; null for none.
  const std::string* CodeBreakAt(uint16_t pc) const {
    return codeAt[pc] ? &codeBreaks.at(pc) : nullptr;
  }

  // A run about to start at pc, as after a stop: no break has ended it, and
  // a code break at pc lets its instruction run, or the run could never
  // leave a break it stopped at.
  void Resume(uint16_t pc) {
    hit = nullptr;
    leaving = pc;
  }
  // Whether the instruction at pc must not run: then Hit() names the break.
  bool AtCodeBreak(uint16_t pc) {
    const bool leavingHere = leaving == pc;
    leaving.reset();
    if (!codeAt[pc] || leavingHere) return false;
    hit = &codeBreaks[pc];
    return true;
  }
  // The break that ended the run, as it was given; null while none has.
  const std::string* Hit() const { return hit; }

  void Accessed(MemorySpace space, uint16_t address, bool write) override;

 private:
  struct DataBreak {
    MemorySpace space;
    uint16_t address;
    bool onRead;
    bool onWrite;
    std::string text;
  };

  std::bitset<0x10000> codeAt;
  std::map<uint16_t, std::string> codeBreaks;
  std::vector<DataBreak> dataBreaks;
  const std::string* hit = nullptr;
  std::optional<uint16_t> leaving;  // the pc a run starts from, until its first instruction
};

// Adds every break, their symbols from the linker map beside the program.
// False with the message of the first that is not one.
bool ReadBreaks(const std::vector<std::string>& breaks, const std::string& programPath,
                const char* programName, Chip chip, StopConditions& stops, std::string& message);
