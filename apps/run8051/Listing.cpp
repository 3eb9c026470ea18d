/*
 * Walks code memory from first, each instruction's length leading to the next, and prints labels
 * ahead of their instruction.
 */
#include "Listing.h"

#include <string>

#include "ConsoleText.h"
#include "SymbolTable.h"

void PrintListing(std::FILE* out, const CodeImage& code, uint16_t first, uint16_t last,
                  const OperandNames& names) {
  // Wider than an address on purpose: with last at 0xFFFF, a 16-bit counter would wrap to 0 and
  // never end the loop.
  for (uint32_t address = first; address <= last;) {
    const Instruction instruction = Disassemble(code, static_cast<uint16_t>(address), names);
    if (names.symbols) {
      for (const std::string& label : names.symbols->NamesAt(SymbolSpace::kCode, address)) {
        PrintF(out, "%s:\n", label.c_str());
      }
    }
    PrintF(out, "%s\n", ListingLine(code, instruction).c_str());
    address += instruction.length;
  }
}
