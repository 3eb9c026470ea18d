// Arithmetic with its PSW flags, one function per kind of operation, so that
// every opcode of a kind sets CY, AC and OV the same way.
#pragma once

#include <cstdint>

#include "SfrMap.h"

namespace alu {

// 1 for the values with an odd number of 1 bits: PSW's P.
struct ParityTable {
  uint8_t odd[256];
  constexpr ParityTable() : odd() {
    for (unsigned v = 0; v < 256; ++v) {
      unsigned bits = 0;
      for (unsigned x = v; x != 0; x >>= 1) bits ^= x & 1;
      odd[v] = static_cast<uint8_t>(bits);
    }
  }
};
inline constexpr ParityTable kParity{};

inline uint8_t WithFlags(uint8_t pswValue, bool cy, bool ac, bool ov) {
  return static_cast<uint8_t>((pswValue & ~(psw::CY | psw::AC | psw::OV)) | (cy ? psw::CY : 0) |
                              (ac ? psw::AC : 0) | (ov ? psw::OV : 0));
}

// ADD and ADDC: CY from bit 7, AC from bit 3, OV on signed overflow.
inline uint8_t Add(uint8_t a, uint8_t b, bool carry, uint8_t& pswValue) {
  const unsigned c = carry ? 1 : 0;
  const unsigned sum = a + b + c;
  const bool ac = (a & 0x0F) + (b & 0x0F) + c > 0x0F;
  const bool ov = ((~(a ^ b)) & (a ^ sum) & 0x80) != 0;
  pswValue = WithFlags(pswValue, sum > 0xFF, ac, ov);
  return static_cast<uint8_t>(sum);
}

// SUBB: CY and AC are borrows into bit 7 and bit 3, OV on signed overflow.
inline uint8_t Subtract(uint8_t a, uint8_t b, bool borrow, uint8_t& pswValue) {
  const unsigned c = borrow ? 1 : 0;
  const unsigned diff = a - b - c;
  const bool cy = static_cast<unsigned>(a) < b + c;
  const bool ac = static_cast<unsigned>(a & 0x0F) < (b & 0x0F) + c;
  const bool ov = ((a ^ b) & (a ^ diff) & 0x80) != 0;
  pswValue = WithFlags(pswValue, cy, ac, ov);
  return static_cast<uint8_t>(diff);
}

// DA A: corrects each nibble after a BCD addition; sets CY on a carry out
// of either correction and never clears it, AC and OV are untouched.
inline uint8_t DecimalAdjust(uint8_t a, uint8_t& pswValue) {
  unsigned value = a;
  if ((value & 0x0F) > 9 || (pswValue & psw::AC)) value += 0x06;
  if (value > 0xFF) pswValue |= psw::CY;
  if (((value >> 4) & 0x1F) > 9 || (pswValue & psw::CY)) value += 0x60;
  if (value > 0xFF) pswValue |= psw::CY;
  return static_cast<uint8_t>(value);
}

}  // namespace alu
