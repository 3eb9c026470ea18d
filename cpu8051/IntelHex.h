// Reads Intel HEX into a 64 KiB code image. Bad input is reported with the
// number of the offending line, and then the image is left untouched. Records
// that give one address two different values are bad input, and so is
// anything but white space after the end record.
#pragma once

#include <array>
#include <cstdint>
#include <istream>
#include <string>

using CodeImage = std::array<uint8_t, 0x10000>;

struct HexLoadResult {
  bool ok = false;
  std::string message;  // empty on success
};

HexLoadResult LoadIntelHex(std::istream& text, CodeImage& image);
HexLoadResult LoadIntelHexFile(const std::string& path, CodeImage& image);
