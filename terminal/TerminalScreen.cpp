/*
 * Turns a stream of bytes into lines of text. Put sorts each byte into control, lead or plain and
 * holds a lead back until the next byte settles it; Write places the finished character at the
 * cursor, wrapping first if need be. At least one line is kept at all times, which Write relies on
 * when it takes the last.
 */
#include "TerminalScreen.h"

#include <algorithm>

namespace {

constexpr uint8_t kBackspace = 0x08;
constexpr uint8_t kTab = 0x09;
constexpr uint8_t kLineFeed = 0x0A;
constexpr uint8_t kCarriageReturn = 0x0D;
constexpr uint8_t kDelete = 0x7F;
// Caret notation: the control byte with bit 6 flipped, 0x07 as "^G".
constexpr uint8_t kCaretFlip = 0x40;
const char kNoCharacter = '?';

bool IsControl(uint8_t byte) { return byte < 0x20 || byte == kDelete; }

}  // namespace

TerminalScreen::TerminalScreen(const LeadBytes& leads) : leads(leads), lines(1) {}

void TerminalScreen::Put(uint8_t byte) {
  if (waitingLead >= 0) {
    const char lead = static_cast<char>(waitingLead);
    waitingLead = -1;
    if (IsTrail(byte)) {
      const char character[2] = {lead, static_cast<char>(byte)};
      Write(character, 2);
      return;
    }
    // The byte that broke the pair still counts on its own: a lead byte, then LF, shows '?' and
    // starts a new line.
    Write(&kNoCharacter, 1);
  }
  if (IsControl(byte)) {
    PutControl(byte);
  } else if (leads[byte]) {
    waitingLead = byte;
  } else {
    Write(reinterpret_cast<const char*>(&byte), 1);
  }
}

void TerminalScreen::PutControl(uint8_t byte) {
  switch (byte) {
    case kCarriageReturn:
      column = 0;
      break;
    case kLineFeed:
      NewLine();
      break;
    case kBackspace:
      if (column > 0) --column;
      break;
    case kTab:
      // Column 5 goes to 8, and 75 to 79, since the stop at 80 is past the line. At 79, or at 80
      // with a wrap pending, the tab stays put.
      if (column < kColumns - 1)
        column = std::min((column / kTabWidth + 1) * kTabWidth, kColumns - 1);
      break;
    default: {
      const char caret[2] = {'^', static_cast<char>(byte ^ kCaretFlip)};
      Write(caret, 1);
      Write(caret + 1, 1);
      return;
    }
  }
  ++changes;
}

// At the cursor, on the next line when the character does not fit.
void TerminalScreen::Write(const char* bytes, size_t length) {
  // At column 79 one byte still fits and leaves the column at 80; a double-byte character would
  // end at 81 and moves down whole.
  if (column + length > kColumns) NewLine();
  std::string& line = lines.back();
  const size_t end = column + length;
  BlankCutHalves(line, column, end);
  if (line.size() < end) line.resize(end, ' ');
  line.replace(column, length, bytes, length);
  column = end;
  ++changes;
}

// A double-byte character partly inside [start, end) goes whole: the half
// outside would no longer be a character. Text added at the end of its line,
// as most is, cuts nothing.
void TerminalScreen::BlankCutHalves(std::string& line, size_t start, size_t end) const {
  if (start >= line.size()) return;
  // Walks from the start because a trail byte may have a lead byte's value. With a character at 4
  // and 5, a write at 5 blanks 4 too.
  for (size_t at = 0; at < std::min(end, line.size());) {
    const size_t length = CharacterLength(line, at);
    if (length == 2 && at + 2 > start && (at < start || at + 2 > end)) {
      line[at] = line[at + 1] = ' ';
    }
    at += length;
  }
}

void TerminalScreen::NewLine() {
  lines.emplace_back();
  column = 0;
  if (lines.size() > kScrollbackLines + 1) {
    lines.pop_front();
    ++dropped;
  }
}

void TerminalScreen::Clear() {
  // The cursor's line counts too: with 10 dropped and 3 kept, the new line is number 13, which no
  // earlier line had.
  dropped += lines.size();
  lines.assign(1, std::string());
  column = 0;
  ++changes;
}

size_t TerminalScreen::CharacterLength(const std::string& line, size_t index) const {
  const bool lead = leads[static_cast<uint8_t>(line[index])];
  return lead && index + 1 < line.size() ? 2 : 1;
}

std::string TerminalScreen::Text() const {
  std::string text;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += "\r\n";
    text += lines[i];
  }
  return text;
}
