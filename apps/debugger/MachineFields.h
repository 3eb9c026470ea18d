// The machine's values that the machine window shows one by one: the
// registers (PC, A, B, PSW, SP, DPTR and R0-R7 of the bank in use) and every
// SFR of the chip by name, read from the core's state and SFRs, whether
// live or as a stop left them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Cpu8051.h"
#include "SfrNames.h"

enum class FieldPlace : uint8_t {
  kPc,
  kDptr,
  kBankRegister,  // R0-R7 of the bank PSW selects
  kSfr,
};

struct MachineField {
  std::string name;
  FieldPlace place;
  uint8_t address;  // the SFR's address, or the register's number

  // Hexadecimal digits: 4 for PC and DPTR, 2 for the bytes.
  unsigned Digits() const { return place == FieldPlace::kPc || place == FieldPlace::kDptr ? 4 : 2; }
};

// Everything a field is read from.
struct MachineValues {
  const MachineState& state;
  const uint8_t* sfr;  // indexed by address, 0x80-0xFF
};

std::vector<MachineField> RegisterFields();
// The chip's SFRs in the order of the name table.
std::vector<MachineField> SfrFields(Chip chip);

uint16_t ReadField(const MachineField& field, const MachineValues& values);

// The value as the field shows it: hexadecimal, upper case, all its digits.
std::string FieldText(const MachineField& field, uint16_t value);
// A value typed into a field: hexadecimal, with or without 0x, that fits
// the field. False for anything else.
bool ParseFieldText(const MachineField& field, const std::string& text, uint16_t& value);

// The PSW's bits by name, CY (bit 7) first, as a person reads them.
struct FlagBit {
  std::string name;
  uint8_t mask;
};
std::vector<FlagBit> PswFlags(Chip chip);
