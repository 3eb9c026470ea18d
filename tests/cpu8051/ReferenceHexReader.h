// A second, deliberately plain reading of Intel HEX, written apart from the
// loader to judge it on mutated files: the verdict and, for an accepted file,
// every byte it sets.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

struct ReferenceVerdict {
  bool accepted = false;
  size_t line = 0;         // the refused line; 0 when the end record is missing
  size_t earlierLine = 0;  // for two values at one address: the line of the first
  std::map<uint32_t, uint8_t> bytes;
};

ReferenceVerdict ReadHexForReference(const std::string& text);
