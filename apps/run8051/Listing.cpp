#include "Listing.h"

#include <string>

#include "ConsoleText.h"
#include "SymbolTable.h"

namespace {

std::string BytesOf(const CodeImage& code, const Instruction& instruction) {
  std::string bytes;
  for (unsigned i = 0; i < instruction.length; ++i) {
    char byte[4];
    std::snprintf(byte, sizeof byte, "%02X", code[(instruction.address + i) & 0xFFFF]);
    bytes += (i ? " " : "") + std::string(byte);
  }
  return bytes;
}

}  // namespace

void PrintListing(std::FILE* out, const CodeImage& code, uint16_t first, uint16_t last,
                  const OperandNames& names) {
  for (uint32_t address = first; address <= last;) {
    const Instruction instruction = Disassemble(code, static_cast<uint16_t>(address), names);
    if (names.symbols) {
      for (const std::string& label : names.symbols->NamesAt(SymbolSpace::kCode, address)) {
        PrintF(out, "%s:\n", label.c_str());
      }
    }
    std::string text = instruction.mnemonic;
    if (!instruction.operands.empty()) {
      text.resize(6, ' ');
      text += instruction.operands;
    }
    PrintF(out, "%04X  %-8s  %s\n", instruction.address, BytesOf(code, instruction).c_str(),
           text.c_str());
    address += instruction.length;
  }
}
