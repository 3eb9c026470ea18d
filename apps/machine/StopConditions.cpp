/*
 * Turns break texts into code and data breaks and matches data accesses against the latter. A code
 * break lives in both codeAt, for a quick test at each instruction, and codeBreaks, for its text,
 * and the two must change together. The hit is a pointer to a text inside these containers, not a
 * copy.
 */
#include "StopConditions.h"

#include "AddressParser.h"
#include "ProgramSymbols.h"

namespace {

struct SpaceName {
  const char* name;
  MemorySpace space;
  SymbolSpace symbols;
};

// Each row ties the name typed to the space watched and to the symbols an address may come from;
// iram and sfr share the data symbols.
const SpaceName kSpaces[] = {
    {"xdata", MemorySpace::kXdata, SymbolSpace::kXdata},
    {"iram", MemorySpace::kIram, SymbolSpace::kData},
    {"sfr", MemorySpace::kSfr, SymbolSpace::kData},
};

const char kForms[] = "ADDR or xdata|iram|sfr:ADDR:r|w|rw";

// The chips that have an SFR of that name (none: no such SFR).
uint8_t SfrByName(const std::string& name, uint16_t& address) {
  for (size_t i = 0; i < kSfrNameCount; ++i) {
    if (name != kSfrNames[i].name) continue;
    address = kSfrNames[i].address;
    return kSfrNames[i].chips;
  }
  return 0;
}

// The address of a cell in one space, and whether the chip has that cell.
bool ParseCell(const SpaceName& space, const std::string& text, const SymbolTable& symbols,
               Chip chip, uint16_t& address, std::string& error) {
  if (space.space == MemorySpace::kSfr) {
    if (const uint8_t chips = SfrByName(text, address)) {
      // A register name settles the address here, and chips is a mask tested against the chip.
      // Text that names no register goes on to be parsed as an address.
      if (chips & chip) return true;
      error = text + " is an SFR of the 8052 only (--cpu 8052)";
      return false;
    }
  }
  if (!ParseAddress(text, symbols, space.symbols, address, error)) return false;
  // Direct addresses below 0x80 reach internal RAM, so sfr:0x7F:r is refused and sfr:0x80:r
  // passes.
  if (space.space == MemorySpace::kSfr && address < 0x80) {
    error = text + " is not an SFR: they are at 0x80..0xFF";
    return false;
  }
  if (space.space == MemorySpace::kIram && address >= 0x80 && chip == kChip8051) {
    error = text + ": the 8051's internal RAM ends at 0x7F (the 8052's at 0xFF)";
    return false;
  }
  return true;
}

}  // namespace

bool StopConditions::Add(const std::string& where, const SymbolTable& symbols, Chip chip,
                         std::string& message) {
  std::vector<std::string> parts;
  for (size_t start = 0;;) {
    // Splits at every colon: "xdata:0x10:rw" gives three parts, a plain address one. Without a
    // further colon the count passed to substr still reaches past the end, so the last part is
    // taken whole.
    const size_t colon = where.find(':', start);
    parts.push_back(where.substr(start, colon - start));
    if (colon == std::string::npos) break;
    start = colon + 1;
  }
  uint16_t address = 0;
  std::string error;
  if (parts.size() == 1) {
    if (!ParseAddress(where, symbols, SymbolSpace::kCode, address, error)) {
      message = "--break " + where + ": " + error;
      return false;
    }
    codeAt[address] = true;
    // An address already taken keeps its first text: after 0x10, a break given as 16 adds nothing.
    codeBreaks.emplace(address, where);
    return true;
  }
  const SpaceName* space = nullptr;
  for (const SpaceName& candidate : kSpaces) {
    // Two or four parts leave space null, and so end in the message about the form.
    if (parts.size() == 3 && parts[0] == candidate.name) space = &candidate;
  }
  const std::string& kind = parts.back();
  if (!space || (kind != "r" && kind != "w" && kind != "rw")) {
    message = "--break wants " + std::string(kForms) + ", got '" + where + "'";
    return false;
  }
  if (!ParseCell(*space, parts[1], symbols, chip, address, error)) {
    message = "--break " + where + ": " + error;
    return false;
  }
  // Each flag is off only for the opposite kind: "r" gives read alone, "w" write alone, and "rw",
  // equal to neither, both.
  dataBreaks.push_back({space->space, address, kind != "w", kind != "r", where});
  return true;
}

bool StopConditions::Remove(const std::string& where) {
  // Cleared first, as it may point at the text about to be erased, or at one that erasing from the
  // vector moves.
  hit = nullptr;
  for (auto code = codeBreaks.begin(); code != codeBreaks.end(); ++code) {
    if (code->second != where) continue;
    // Reads the address from the entry, so it must come before the erase.
    codeAt[code->first] = false;
    codeBreaks.erase(code);
    return true;
  }
  for (auto data = dataBreaks.begin(); data != dataBreaks.end(); ++data) {
    if (data->text != where) continue;
    // One per call: a data break given twice is still there once after this.
    dataBreaks.erase(data);
    return true;
  }
  return false;
}

std::vector<std::string> StopConditions::Breaks() const {
  std::vector<std::string> breaks;
  for (const auto& code : codeBreaks) breaks.push_back(code.second);
  for (const DataBreak& data : dataBreaks) breaks.push_back(data.text);
  return breaks;
}

// The first break an instruction meets ends the run; later accesses in the
// same instruction are not looked at.
void StopConditions::Accessed(MemorySpace space, uint16_t address, bool write) {
  if (hit) return;
  for (const DataBreak& stop : dataBreaks) {
    if (stop.space == space && stop.address == address && (write ? stop.onWrite : stop.onRead)) {
      hit = &stop.text;
      return;
    }
  }
}

bool ReadBreaks(const std::vector<std::string>& breaks, const std::string& programPath,
                const char* programName, Chip chip, StopConditions& stops, std::string& message) {
  // Without breaks the map is not read, so an unreadable one causes no warning.
  if (breaks.empty()) return true;
  const SymbolTable symbols = SymbolsBeside(programPath, programName);
  for (const std::string& where : breaks) {
    // Stops at the first bad break; those before it stay added.
    if (!stops.Add(where, symbols, chip, message)) return false;
  }
  return true;
}
