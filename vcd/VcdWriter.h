// A Value Change Dump of 8-bit vectors: a header declaring them, their
// values at the start, then one line per change under the time it happened,
// in units of the timescale. A vector may also hold no value (z, high
// impedance), as a line does while nothing drives it.
//
// A size limit bounds the dump. The header and the first values are always
// written; after them, a change that would leave no room for the closing
// lines ends the dump instead, with a comment saying so at the time of that
// change, and nothing more is written. The output is complete VCD after
// every call, so a dump cut short by the limit, or by the end of the run,
// reads like any other.
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

class VcdWriter {
 public:
  struct Vector {
    std::string name;
    std::optional<uint8_t> value;  // at the start; none: z
  };

  struct Header {
    std::string version;    // the program that made the dump
    std::string timescale;  // one unit of time, as "1 us"
    std::string scope;      // the module the vectors belong to
  };

  // Writes the header and the vectors' values at time `start`. At most 94
  // vectors, one for each identifier character.
  VcdWriter(std::ostream& out, const Header& header, const std::vector<Vector>& vectors,
            uint64_t start, uint64_t limitBytes);

  // Vector `index` takes `value` at `time` (never before the last change).
  // The value is written even when it is the one the vector holds: a
  // repeated event is a change too. False once the dump has ended.
  bool Change(size_t index, uint8_t value, uint64_t time);
  // Vector `index` holds no value from `time` on.
  bool Release(size_t index, uint64_t time);

  // The run ended at `time`: the last values hold until then.
  void Close(uint64_t time);

  bool LimitReached() const { return limitReached; }
  uint64_t BytesWritten() const { return written; }

 private:
  bool Write(size_t index, std::optional<uint8_t> value, uint64_t time);
  void Put(const std::string& text);
  static std::string TimeLine(uint64_t time);
  static std::string ValueLine(size_t index, std::optional<uint8_t> value);

  std::ostream& out;
  uint64_t limit;
  uint64_t written = 0;
  uint64_t lastTime;
  bool limitReached = false;
  bool closed = false;
};
