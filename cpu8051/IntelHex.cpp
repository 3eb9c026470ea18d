/*
 * Parses Intel HEX text one line at a time into a private copy of the code image and copies it
 * back only when the whole text has passed. Each record is decoded to bytes, checked for length
 * and checksum, then acted on by type: data is stored at the current base plus its offset, and
 * address records replace that base. A tracker of the addresses already given lets conflicting
 * records be refused with both line numbers. The file variant opens the path and puts it in front
 * of the error messages.
 */
#include "IntelHex.h"

#include <cctype>
#include <fstream>
#include <memory>
#include <vector>

namespace {

enum RecordType : uint8_t {
  kData = 0x00,
  kEndOfFile = 0x01,
  kSegmentAddress = 0x02,
  kSegmentStart = 0x03,
  kLinearAddress = 0x04,
  kLinearStart = 0x05,
};

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

HexLoadResult Failure(size_t line, const std::string& what) {
  return {false, "line " + std::to_string(line) + ": " + what};
}

std::string Hex2(unsigned value) {
  static const char kDigits[] = "0123456789ABCDEF";
  return {kDigits[(value >> 4) & 0xF], kDigits[value & 0xF]};
}

std::string Hex4(unsigned value) { return Hex2(value >> 8) + Hex2(value); }

// Decodes the hex pairs after the colon into bytes; false on a stray character.
bool DecodeBytes(const std::string& record, std::vector<uint8_t>& bytes) {
  // A lone ":" passes here with no bytes; the caller's length check refuses it.
  if ((record.size() - 1) % 2 != 0) return false;
  bytes.clear();
  for (size_t i = 1; i < record.size(); i += 2) {
    const int high = HexDigit(record[i]);
    const int low = HexDigit(record[i + 1]);
    if (high < 0 || low < 0) return false;
    bytes.push_back(static_cast<uint8_t>(high * 16 + low));
  }
  return true;
}

// Where the data records so far put their bytes, so that a record giving an
// address another value is refused, rather than silently winning, and the
// line that gave the first value is named.
class GivenBytes {
 public:
  bool Given(size_t address) const { return given_[address]; }

  void Add(size_t line, size_t start, size_t count) {
    for (size_t i = 0; i < count; ++i) given_[start + i] = true;
    records_.push_back({line, start, count});
  }

  // Scans in file order, so the earliest record covering the address wins. Lines count from 1,
  // which leaves 0 to mean that none covers it.
  size_t FirstLineGiving(size_t address) const {
    for (const Record& record : records_)
      if (address >= record.start && address < record.start + record.count) return record.line;
    return 0;
  }

 private:
  struct Record {
    size_t line, start, count;
  };
  // One flag per image address, indexed unchecked, so callers must range-check an address first.
  std::vector<bool> given_ = std::vector<bool>(std::tuple_size<CodeImage>::value);
  std::vector<Record> records_;
};

}  // namespace

HexLoadResult LoadIntelHex(std::istream& text, CodeImage& image) {
  // Starting from the caller's image keeps its bytes wherever no record writes.
  auto staged = std::make_unique<CodeImage>(image);
  GivenBytes given;
  std::vector<uint8_t> bytes;
  std::string line;
  uint32_t base = 0;
  size_t endLine = 0;
  for (size_t number = 1; std::getline(text, line); ++number) {
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
    // Blank lines are skipped but still counted, so reported numbers match the text.
    if (line.empty()) continue;
    // An end record inserted into a file would otherwise cut it short unseen.
    if (endLine != 0)
      return Failure(number, "text after the end record on line " + std::to_string(endLine));
    if (line[0] != ':') return Failure(number, "record does not start with ':'");
    if (!DecodeBytes(line, bytes))
      return Failure(number, "malformed record (not pairs of hex digits)");
    // The five fixed bytes are count, two of address, type and checksum. The size test comes first
    // because an empty vector has no count to read.
    if (bytes.size() < 5 || bytes.size() != 5u + bytes[0]) {
      return Failure(number, "malformed record (length does not match its byte count)");
    }
    uint8_t sum = 0;
    for (size_t i = 0; i + 1 < bytes.size(); ++i) sum = static_cast<uint8_t>(sum + bytes[i]);
    // The checksum makes all bytes add up to 0 modulo 256: for :00000001FF the sum is 01, so FF is
    // expected.
    const uint8_t expected = static_cast<uint8_t>(-sum);
    if (expected != bytes.back()) {
      return Failure(number, "bad checksum (record has " + Hex2(bytes.back()) + ", expected " +
                                 Hex2(expected) + ")");
    }
    const size_t count = bytes[0];
    const uint32_t offset = static_cast<uint32_t>((bytes[1] << 8) | bytes[2]);
    const uint8_t* data = bytes.data() + 4;
    switch (bytes[3]) {
      case kData: {
        // Wide enough that a high linear base cannot wrap round into range.
        const uint64_t address = uint64_t{base} + offset;
        // Data may end exactly at the top: one byte at FFFF gives 10000 and passes, two give 10001
        // and fail.
        if (address + count > image.size())
          return Failure(number, "data beyond the 64 KiB of code memory");
        for (size_t i = 0; i < count; ++i) {
          const size_t at = static_cast<size_t>(address + i);
          // Only bytes given by this text can conflict; those from the caller's image may be
          // overwritten, and repeating the same value is accepted.
          if (given.Given(at) && (*staged)[at] != data[i]) {
            return Failure(number, "address " + Hex4(at) + " given " + Hex2(data[i]) +
                                       ", but line " + std::to_string(given.FirstLineGiving(at)) +
                                       " gave it " + Hex2((*staged)[at]));
          }
          (*staged)[at] = data[i];
        }
        given.Add(number, static_cast<size_t>(address), count);
        break;
      }
      case kEndOfFile:
        if (count != 0) return Failure(number, "malformed end record (carries data)");
        // Reading goes on, so that later text is noticed.
        endLine = number;
        break;
      case kSegmentAddress:
      case kLinearAddress: {
        if (count != 2) return Failure(number, "malformed address record (needs 2 data bytes)");
        const uint32_t value = static_cast<uint32_t>((data[0] << 8) | data[1]);
        // A segment value counts 16-byte units, a linear one the upper 16 bits: 0x0100 becomes
        // 0x1000 or 0x1000000.
        base = bytes[3] == kSegmentAddress ? value << 4 : value << 16;
        break;
      }
      case kSegmentStart:
      case kLinearStart:
        break;  // a start address means nothing to an 8051, which starts at 0
      default:
        return Failure(number, "unknown record type " + Hex2(bytes[3]));
    }
  }
  if (endLine == 0) return {false, "no end record"};
  image = *staged;
  return {true, {}};
}

HexLoadResult LoadIntelHexFile(const std::string& path, CodeImage& image) {
  // Binary mode may leave a carriage return on each line, which the loader trims as trailing white
  // space.
  std::ifstream file(path, std::ios::binary);
  if (!file) return {false, "cannot open " + path};
  HexLoadResult result = LoadIntelHex(file, image);
  if (!result.ok) result.message = path + ": " + result.message;
  return result;
}
