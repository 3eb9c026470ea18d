/*
 * Text is built whole before Put, the one place that sends bytes to the stream and counts them.
 * The constructor writes the declarations and first values without consulting the limit; from then
 * on Change and Release both go through Write, which checks the room first. Neither limitReached
 * nor closed is ever reset, so once one is set Write refuses every change.
 */
#include "VcdWriter.h"

#include <stdexcept>

namespace {

constexpr char kFirstIdentifier = '!';
constexpr size_t kIdentifiers = '~' - kFirstIdentifier + 1;
const std::string kLimitComment = "$comment the dump stops here: it reached its size limit $end\n";
// "#", the largest time and the line end.
constexpr size_t kLongestTimeLine = 1 + 20 + 1;
// Whichever closing lines come, the limit's or the run's end, they fit in this.
const size_t kClosingRoom = kLongestTimeLine + kLimitComment.size();

char Identifier(size_t index) { return static_cast<char>(kFirstIdentifier + index); }

}  // namespace

VcdWriter::VcdWriter(std::ostream& out, const Header& header, const std::vector<Vector>& vectors,
                     uint64_t start, uint64_t limitBytes)
    : out(out), limit(limitBytes), lastTime(start) {
  // Checked before any output: index 93 gives '~', and 94 would run past it.
  if (vectors.size() > kIdentifiers) throw std::length_error("too many vectors for a dump");
  std::string text = "$version " + header.version + " $end\n";
  text += "$timescale " + header.timescale + " $end\n";
  text += "$scope module " + header.scope + " $end\n";
  for (size_t i = 0; i < vectors.size(); ++i) {
    text += "$var wire 8 ";
    text += Identifier(i);
    text += " " + vectors[i].name + " $end\n";
  }
  text += "$upscope $end\n$enddefinitions $end\n";
  text += TimeLine(start) + "$dumpvars\n";
  for (size_t i = 0; i < vectors.size(); ++i) text += ValueLine(i, vectors[i].value);
  text += "$end\n";
  Put(text);
}

bool VcdWriter::Change(size_t index, uint8_t value, uint64_t time) {
  return Write(index, value, time);
}

bool VcdWriter::Release(size_t index, uint64_t time) { return Write(index, std::nullopt, time); }

bool VcdWriter::Write(size_t index, std::optional<uint8_t> value, uint64_t time) {
  if (limitReached || closed) return false;
  // lastTime begins at the start time, so changes at that time follow the first values without
  // another time line.
  std::string text = time != lastTime ? TimeLine(time) : std::string();
  text += ValueLine(index, value);
  // Room for the closing lines is held back from every accepted change. They take at most 22 + 61
  // = 83 bytes, so with a limit of 1000 a change may bring the total to 917 at most.
  if (written + text.size() + kClosingRoom > limit) {
    limitReached = true;
    Put((time != lastTime ? TimeLine(time) : std::string()) + kLimitComment);
    out.flush();
    return false;
  }
  Put(text);
  lastTime = time;
  return true;
}

void VcdWriter::Close(uint64_t time) {
  if (closed) return;
  closed = true;
  if (!limitReached && time > lastTime) Put(TimeLine(time));
  out.flush();
}

void VcdWriter::Put(const std::string& text) {
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  written += text.size();
}

std::string VcdWriter::TimeLine(uint64_t time) { return "#" + std::to_string(time) + "\n"; }

std::string VcdWriter::ValueLine(size_t index, std::optional<uint8_t> value) {
  std::string line = "b";
  // Highest bit first: 0x05 becomes b00000101, and no value becomes bzzzzzzzz.
  for (int bit = 7; bit >= 0; --bit) line += !value ? 'z' : (*value >> bit) & 1 ? '1' : '0';
  line += ' ';
  line += Identifier(index);
  line += '\n';
  return line;
}
