// What a terminal shows of the bytes a program sends it: lines of text in
// the ANSI code page, kColumns wide, with the cursor on the last line and
// the lines that scrolled off above it kept up to kScrollbackLines.
//
// The bytes do what they do on a terminal. CR returns to the start of the
// line, so what follows overwrites it; LF starts a new line, at its start,
// since programs end their lines with "\n" alone as often as with "\r\n";
// backspace steps back one column, never past the start, and erases
// nothing; tab moves on to the next stop, one every kTabWidth columns. Text
// that reaches the last column goes on at the start of the next line. Every
// other control byte (0x00-0x1F, 0x7F) shows as a caret and a character,
// "^G" for 0x07, "^?" for 0x7F.
//
// One column per byte: a double-byte character (a lead byte, then a trail
// byte) takes two, as CJK terminals draw it, and its two bytes may come in
// separate writes. A lead byte that no trail byte follows shows as '?'; a
// character written over one half of a double-byte character blanks the
// other half. A line holds a whole double-byte character wherever a lead
// byte is, so it reads back character by character from its start.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>

class TerminalScreen {
 public:
  static constexpr size_t kColumns = 80;
  static constexpr size_t kTabWidth = 8;
  static constexpr size_t kScrollbackLines = 10000;

  // Which bytes of the code page begin a double-byte character; a trail
  // byte is any from 0x40 but 0x7F and 0xFF.
  using LeadBytes = std::array<bool, 256>;

  explicit TerminalScreen(const LeadBytes& leads);

  void Put(uint8_t byte);
  // An empty screen. A lead byte still waiting for its trail keeps waiting.
  void Clear();

  // The lines kept, oldest first; the last is the cursor's.
  size_t LineCount() const { return lines.size(); }
  const std::string& Line(size_t index) const { return lines[index]; }
  size_t CursorColumn() const { return column < kColumns ? column : kColumns - 1; }
  // The number of lines no longer kept, dropped from the top or cleared:
  // index + DroppedLines() names a line for as long as the screen lives.
  uint64_t DroppedLines() const { return dropped; }
  // Counts every change of what the screen shows.
  uint64_t Changes() const { return changes; }

  // The bytes of the character at that index of a line: 1, or 2 for a
  // double-byte character.
  size_t CharacterLength(const std::string& line, size_t index) const;
  // Every line kept, each ended by CR LF but the cursor's.
  std::string Text() const;

 private:
  static bool IsTrail(uint8_t byte) { return byte >= 0x40 && byte != 0x7F && byte != 0xFF; }
  void PutControl(uint8_t byte);
  void Write(const char* bytes, size_t length);
  void BlankCutHalves(std::string& line, size_t start, size_t end) const;
  void NewLine();

  LeadBytes leads;
  std::deque<std::string> lines;
  // kColumns once the last column is written: the next character wraps.
  size_t column = 0;
  int waitingLead = -1;  // a lead byte whose trail has not come yet
  uint64_t dropped = 0;
  uint64_t changes = 0;
};
