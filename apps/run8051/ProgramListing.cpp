#include "ProgramListing.h"

#include <cstdio>
#include <memory>

#include "AddressParser.h"
#include "LinkerMap.h"
#include "Listing.h"

namespace {

int Refuse(const std::string& cause) {
  std::fprintf(stderr, "run8051: --disassemble: %s\n", cause.c_str());
  return 2;
}

}  // namespace

int ListProgram(const std::string& programPath, const std::string& range) {
  auto code = std::make_unique<CodeImage>();
  code->fill(0);
  const HexLoadResult loaded = LoadIntelHexFile(programPath, *code);
  if (!loaded.ok) {
    std::fprintf(stderr, "run8051: %s\n", loaded.message.c_str());
    return 1;
  }
  SymbolTable symbols;
  std::string warning;
  if (LoadMapFor(programPath, symbols, warning) == MapStatus::kUnreadable) {
    std::fprintf(stderr, "run8051: %s; listing without symbols\n", warning.c_str());
  }

  const size_t colon = range.find(':');
  uint16_t first = 0, last = 0;
  std::string error;
  if (!ParseAddress(range.substr(0, colon), symbols, SymbolSpace::kCode, first, error) ||
      !ParseAddress(range.substr(colon + 1), symbols, SymbolSpace::kCode, last, error)) {
    return Refuse(error);
  }
  if (first > last) return Refuse("START after END: " + range);
  PrintListing(stdout, *code, first, last, {kChip8051, &symbols});
  return 0;
}
