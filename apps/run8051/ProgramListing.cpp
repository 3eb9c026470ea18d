/*
 * Resolves both ends of the range against the program's symbols before the listing starts; a bad
 * end or a reversed range gives a message on stderr and 2.
 */
#include "ProgramListing.h"

#include <cstdio>

#include "AddressParser.h"
#include "ConsoleText.h"
#include "Listing.h"
#include "ProgramSymbols.h"

int ListProgram(const CodeImage& code, Chip chip, const std::string& programPath,
                const std::string& range) {
  const SymbolTable symbols = SymbolsBeside(programPath, "run8051");
  // Without a colon, find gives npos and npos + 1 wraps to 0, so both ends are the whole text:
  // 0x30 lists from 0x30 to 0x30.
  const size_t colon = range.find(':');
  uint16_t first = 0, last = 0;
  std::string error;
  if (!ParseAddress(range.substr(0, colon), symbols, SymbolSpace::kCode, first, error) ||
      !ParseAddress(range.substr(colon + 1), symbols, SymbolSpace::kCode, last, error)) {
    PrintF(stderr, "run8051: --disassemble: %s\n", error.c_str());
    return 2;
  }
  if (first > last) {
    PrintF(stderr, "run8051: --disassemble: START after END: %s\n", range.c_str());
    return 2;
  }
  PrintListing(stdout, code, first, last, {chip, &symbols});
  return 0;
}
