/*
 * Describes each value of the machine by a place and an address, so that one set of functions can
 * read, print and parse them all. ReadField works on whatever MachineValues it is given, live or
 * from a snapshot, and Debugger::WriteField switches on the same places. FieldText and
 * ParseFieldText both take their width from the field's Digits.
 */
#include "MachineFields.h"

#include <cctype>
#include <cstdio>

#include "SfrMap.h"

std::vector<MachineField> RegisterFields() {
  std::vector<MachineField> fields = {
      {"PC", FieldPlace::kPc, 0},        {"A", FieldPlace::kSfr, sfr::ACC},
      {"B", FieldPlace::kSfr, sfr::B},   {"PSW", FieldPlace::kSfr, sfr::PSW},
      {"SP", FieldPlace::kSfr, sfr::SP}, {"DPTR", FieldPlace::kDptr, 0},
  };
  for (uint8_t n = 0; n < 8; ++n) {
    fields.push_back({"R" + std::to_string(n), FieldPlace::kBankRegister, n});
  }
  return fields;
}

std::vector<MachineField> SfrFields(Chip chip) {
  std::vector<MachineField> fields;
  for (size_t i = 0; i < kSfrNameCount; ++i) {
    const SfrName& sfr = kSfrNames[i];
    if (sfr.chips & chip) fields.push_back({sfr.name, FieldPlace::kSfr, sfr.address});
  }
  return fields;
}

uint16_t ReadField(const MachineField& field, const MachineValues& values) {
  switch (field.place) {
    case FieldPlace::kPc:
      return values.state.pc;
    case FieldPlace::kDptr:
      return static_cast<uint16_t>(values.sfr[sfr::DPH] << 8 | values.sfr[sfr::DPL]);
    case FieldPlace::kBankRegister:
      // The bank bits of PSW already stand at the bank's offset: with bank 1 selected they give
      // 0x08, so R2 is at 0x0A.
      return values.state.iram[(values.sfr[sfr::PSW] & psw::BANK) | field.address];
    case FieldPlace::kSfr:
      return values.sfr[field.address];
  }
  return 0;
}

std::string FieldText(const MachineField& field, uint16_t value) {
  char text[8];
  std::snprintf(text, sizeof text, "%0*X", static_cast<int>(field.Digits()), value);
  return text;
}

bool ParseFieldText(const MachineField& field, const std::string& text, uint16_t& value) {
  size_t start = 0;
  while (start < text.size() && std::isspace(static_cast<unsigned char>(text[start]))) ++start;
  size_t end = text.size();
  while (end > start && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
  // Needs a digit after the prefix: a bare "0x" is left whole and fails at the x.
  if (end - start > 2 && text[start] == '0' && (text[start + 1] == 'x' || text[start + 1] == 'X')) {
    start += 2;
  }
  // Counts digits, not size, so "007" is refused for a byte. At most four digits also means that
  // parsed fits 16 bits.
  if (start == end || end - start > field.Digits()) return false;
  unsigned parsed = 0;
  for (size_t i = start; i < end; ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (!std::isxdigit(c)) return false;
    parsed = parsed * 16 + (std::isdigit(c) ? c - '0' : std::toupper(c) - 'A' + 10);
  }
  value = static_cast<uint16_t>(parsed);
  return true;
}

std::vector<FlagBit> PswFlags(Chip chip) {
  std::vector<FlagBit> flags;
  for (int bit = 7; bit >= 0; --bit) {
    // The bits of PSW have addresses of their own, counted up from the register's: CY, bit 7, is
    // at 0xD7 with mask 0x80.
    flags.push_back(
        {BitNameAt(static_cast<uint8_t>(sfr::PSW | bit), chip), static_cast<uint8_t>(1u << bit)});
  }
  return flags;
}
