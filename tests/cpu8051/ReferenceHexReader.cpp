/*
 * Reads the text one line at a time, checks each record's form, length and checksum, and gathers
 * the data bytes in a map by absolute address. The first refusal ends the reading: a lambda puts
 * the line in the verdict, empties the byte map and returns it. Acceptance needs an end record
 * with nothing but blank lines after it.
 */
#include "ReferenceHexReader.h"

#include <cctype>
#include <sstream>
#include <vector>

namespace {

// The record's bytes after the colon, or false when the line is not a colon
// followed by whole pairs of hex digits.
bool RecordBytes(const std::string& line, std::vector<unsigned>& bytes) {
  // The caller has skipped empty lines, so line[0] exists. A colon and whole pairs make an odd
  // length.
  if (line[0] != ':' || line.size() % 2 != 1) return false;
  for (size_t i = 1; i < line.size(); ++i)
    if (!std::isxdigit(static_cast<unsigned char>(line[i]))) return false;
  for (size_t i = 1; i < line.size(); i += 2)
    bytes.push_back(static_cast<unsigned>(std::stoul(line.substr(i, 2), nullptr, 16)));
  return true;
}

}  // namespace

ReferenceVerdict ReadHexForReference(const std::string& text) {
  ReferenceVerdict verdict;
  std::map<uint32_t, size_t> origin;
  uint64_t base = 0;
  bool ended = false;
  std::istringstream lines(text);
  std::string line;
  const auto refuse = [&verdict](size_t at, size_t earlier = 0) {
    verdict.line = at;
    verdict.earlierLine = earlier;
    verdict.bytes.clear();
    return verdict;
  };
  for (size_t number = 1; std::getline(lines, line); ++number) {
    // For a line of blanks alone, npos + 1 wraps to 0 and the whole line is erased.
    line.erase(line.find_last_not_of(" \t\r\v\f") + 1);
    if (line.empty()) continue;
    std::vector<unsigned> bytes;
    if (ended || !RecordBytes(line, bytes)) return refuse(number);
    // Count, two address bytes, type and checksum make five: ":00000001FF" has 5 bytes and a count
    // of 0.
    if (bytes.size() < 5 || bytes.size() != bytes[0] + 5) return refuse(number);
    unsigned sum = 0;
    for (unsigned byte : bytes) sum += byte;
    if (sum % 256 != 0) return refuse(number);
    const unsigned count = bytes[0];
    const uint64_t offset = bytes[1] * 256 + bytes[2];
    switch (bytes[3]) {
      case 0:
        // The sum may equal 0x10000, as the last byte is then at 0xFFFF.
        if (base + offset + count > 0x10000) return refuse(number);
        for (unsigned i = 0; i < count; ++i) {
          const uint32_t address = static_cast<uint32_t>(base + offset + i);
          const auto given = verdict.bytes.find(address);
          if (given == verdict.bytes.end()) {
            verdict.bytes[address] = static_cast<uint8_t>(bytes[4 + i]);
            // A repeat of the same value is accepted and keeps the first line here.
            origin[address] = number;
          } else if (given->second != bytes[4 + i]) {
            return refuse(number, origin[address]);
          }
        }
        break;
      case 1:
        if (count != 0) return refuse(number);
        ended = true;
        break;
      case 2:
        if (count != 2) return refuse(number);
        base = (bytes[4] * 256 + bytes[5]) * 16;
        break;
      case 4:
        if (count != 2) return refuse(number);
        // In 64 bits, 0xFFFF0000 plus offset and count cannot wrap round to a small address.
        base = (bytes[4] * 256 + bytes[5]) * uint64_t{65536};
        break;
      case 3:
      case 5:
        break;
      default:
        return refuse(number);
    }
  }
  if (!ended) return refuse(0);
  verdict.accepted = true;
  return verdict;
}
