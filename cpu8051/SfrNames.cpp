/*
 * Turns addresses into display names through two constant tables, one of whole registers and one
 * of bits that have names of their own. A register lookup scans the first table; a bit lookup
 * tries the second, then falls back on the register's name with the bit number. Each match also
 * tests the chip's mask, so one address can have a name on one chip and none on another. A
 * register name comes back as a pointer to a string literal, a bit name as a new string.
 */
#include "SfrNames.h"

#include "SfrMap.h"

namespace {

constexpr uint8_t k8052Only = kChip8052;

// Bits with names of their own, by SFR, bit 0 first. The pins of P3 are
// written as pins (P3.2), as the boards wire them as key and pulse lines,
// and PSW.1 has no name the assembler knows.
const BitName kBitNames[] = {
    {"IT0", sfr::TCON, 0, kAllChips},    {"IE0", sfr::TCON, 1, kAllChips},
    {"IT1", sfr::TCON, 2, kAllChips},    {"IE1", sfr::TCON, 3, kAllChips},
    {"TR0", sfr::TCON, 4, kAllChips},    {"TF0", sfr::TCON, 5, kAllChips},
    {"TR1", sfr::TCON, 6, kAllChips},    {"TF1", sfr::TCON, 7, kAllChips},
    {"RI", sfr::SCON, 0, kAllChips},     {"TI", sfr::SCON, 1, kAllChips},
    {"RB8", sfr::SCON, 2, kAllChips},    {"TB8", sfr::SCON, 3, kAllChips},
    {"REN", sfr::SCON, 4, kAllChips},    {"SM2", sfr::SCON, 5, kAllChips},
    {"SM1", sfr::SCON, 6, kAllChips},    {"SM0", sfr::SCON, 7, kAllChips},
    {"EX0", sfr::IE, 0, kAllChips},      {"ET0", sfr::IE, 1, kAllChips},
    {"EX1", sfr::IE, 2, kAllChips},      {"ET1", sfr::IE, 3, kAllChips},
    {"ES", sfr::IE, 4, kAllChips},       {"ET2", sfr::IE, 5, k8052Only},
    {"EA", sfr::IE, 7, kAllChips},       {"PX0", sfr::IP, 0, kAllChips},
    {"PT0", sfr::IP, 1, kAllChips},      {"PX1", sfr::IP, 2, kAllChips},
    {"PT1", sfr::IP, 3, kAllChips},      {"PS", sfr::IP, 4, kAllChips},
    {"PT2", sfr::IP, 5, k8052Only},      {"CPRL2", sfr::T2CON, 0, k8052Only},
    {"CT2", sfr::T2CON, 1, k8052Only},   {"TR2", sfr::T2CON, 2, k8052Only},
    {"EXEN2", sfr::T2CON, 3, k8052Only}, {"TCLK", sfr::T2CON, 4, k8052Only},
    {"RCLK", sfr::T2CON, 5, k8052Only},  {"EXF2", sfr::T2CON, 6, k8052Only},
    {"TF2", sfr::T2CON, 7, k8052Only},   {"P", sfr::PSW, 0, kAllChips},
    {"OV", sfr::PSW, 2, kAllChips},      {"RS0", sfr::PSW, 3, kAllChips},
    {"RS1", sfr::PSW, 4, kAllChips},     {"F0", sfr::PSW, 5, kAllChips},
    {"AC", sfr::PSW, 6, kAllChips},      {"CY", sfr::PSW, 7, kAllChips},
};

}  // namespace

// The extern declaration in the header gives this const array external linkage; without it the
// table would be private to this file. The fourth field masks bits that get no name: 0x40 is IE.6,
// 0xC0 is IP.6 and IP.7.
const SfrName kSfrNames[] = {
    {"ACC", sfr::ACC, kAllChips},       {"B", sfr::B, kAllChips},
    {"PSW", sfr::PSW, kAllChips},       {"SP", sfr::SP, kAllChips},
    {"DPL", sfr::DPL, kAllChips},       {"DPH", sfr::DPH, kAllChips},
    {"P0", sfr::P0, kAllChips},         {"P1", sfr::P1, kAllChips},
    {"P2", sfr::P2, kAllChips},         {"P3", sfr::P3, kAllChips},
    {"IE", sfr::IE, kAllChips, 0x40},         {"IP", sfr::IP, kAllChips, 0xC0},
    {"TCON", sfr::TCON, kAllChips},     {"TMOD", sfr::TMOD, kAllChips},
    {"TL0", sfr::TL0, kAllChips},       {"TH0", sfr::TH0, kAllChips},
    {"TL1", sfr::TL1, kAllChips},       {"TH1", sfr::TH1, kAllChips},
    {"T2CON", sfr::T2CON, k8052Only},   {"RCAP2L", sfr::RCAP2L, k8052Only},
    {"RCAP2H", sfr::RCAP2H, k8052Only}, {"TL2", sfr::TL2, k8052Only},
    {"TH2", sfr::TH2, k8052Only},       {"SCON", sfr::SCON, kAllChips},
    {"SBUF", sfr::SBUF, kAllChips},     {"PCON", sfr::PCON, kAllChips},
};
// Counted here because the header declares the array without a bound, and sizeof needs one.
const size_t kSfrNameCount = sizeof kSfrNames / sizeof kSfrNames[0];

namespace {

const SfrName* FindSfr(uint8_t address, Chip chip) {
  for (const SfrName& entry : kSfrNames) {
    if (entry.address == address && (entry.chips & chip)) return &entry;
  }
  return nullptr;
}

}  // namespace

const char* SfrNameAt(uint8_t address, Chip chip) {
  const SfrName* entry = FindSfr(address, chip);
  return entry ? entry->name : nullptr;
}

std::string BitNameAt(uint8_t bitAddress, Chip chip) {
  for (const BitName& entry : kBitNames) {
    // The OR adds the bit number because the registers' low three address bits are 0: TR0 is 0x88
    // | 4 = 0x8C. On the 8051 ET2 fails the chip test, so 0xAD comes out below as IE.5.
    if ((entry.sfr | entry.bit) == bitAddress && (entry.chips & chip)) return entry.name;
  }
  // Clearing the low three bits gives the register: 0x93 becomes 0x90, hence P1.3. Bit addresses
  // below 0x80 lie in internal RAM and end as an empty string.
  const SfrName* sfr = bitAddress >= 0x80 ? FindSfr(bitAddress & 0xF8, chip) : nullptr;
  const uint8_t mask = static_cast<uint8_t>(1u << (bitAddress & 7));
  if (!sfr || (sfr->unusedBits & mask)) return "";
  return std::string(sfr->name) + "." + std::to_string(bitAddress & 7);
}
