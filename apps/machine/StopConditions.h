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
#include <string>
#include <vector>

#include "AccessWatcher.h"
#include "SfrNames.h"
#include "SymbolTable.h"

class StopConditions : public AccessWatcher {
 public:
  // False, with a message that names the break, when it is not one.
  bool Add(const std::string& where, const SymbolTable& symbols, Chip chip, std::string& message);
  bool Empty() const { return codeBreaks.empty() && dataBreaks.empty(); }
  bool HasDataBreaks() const { return !dataBreaks.empty(); }

  // Whether the instruction at pc must not run: then Hit() names the break.
  bool AtCodeBreak(uint16_t pc) {
    if (!codeAt[pc]) return false;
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
};

// Adds every break, their symbols from the linker map beside the program.
// False with the message of the first that is not one.
bool ReadBreaks(const std::vector<std::string>& breaks, const std::string& programPath,
                const char* programName, Chip chip, StopConditions& stops, std::string& message);
