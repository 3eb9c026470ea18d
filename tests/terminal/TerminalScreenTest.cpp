// The terminal's screen as the bytes leave it: line ends, backspace and
// tabs, control bytes made visible, GBK's double-byte characters whole or
// blanked, lines wrapped at the last column, and the scrollback's limit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TerminalScreen.h"

namespace {

// GBK (code page 936): 0x81..0xFE lead.
TerminalScreen::LeadBytes GbkLeads() {
  // Bytes outside the range stay false, so 0x80, 0xFF and ASCII count as single bytes.
  TerminalScreen::LeadBytes leads = {};
  for (int byte = 0x81; byte <= 0xFE; ++byte) leads[byte] = true;
  return leads;
}

const std::string kNi = "\xC4\xE3";   // 你
const std::string kHao = "\xBA\xC3";  // 好
// Fills a line exactly; the wrap comes only with the next character.
const std::string kFull(TerminalScreen::kColumns, 'x');

// Nothing is flushed at the end: a lead byte that comes last stays pending in the screen and does
// not show.
void PutAll(TerminalScreen& screen, const std::string& bytes) {
  for (char byte : bytes) screen.Put(static_cast<uint8_t>(byte));
}

// Includes the line still being written, so a screen with no text gives one empty string.
std::vector<std::string> Lines(const TerminalScreen& screen) {
  std::vector<std::string> lines;
  for (size_t i = 0; i < screen.LineCount(); ++i) lines.push_back(screen.Line(i));
  return lines;
}

struct ScreenCase {
  const char* what;
  std::string bytes;
  std::vector<std::string> lines;
  // Counted from 0, with a double-byte character taking two. After the last column is filled it
  // still reads 79, not 80.
  size_t cursor;
};

// Tab stops are 8 columns apart: "a\tb\tc" puts b at 8 and c at 16, leaving the cursor at 17. In
// the row that rubs out a full line's last column, the first backspace stays on column 79, because
// the wrap was still pending. Caret notation flips bit 6, so 0x07 shows as ^G and 0x7F as ^?. That
// row gives its length because the bytes include a null, and the literal after 0xC4 is split so
// that the "1" is not read as part of the hex escape.
const ScreenCase kScreenCases[] = {
    {"CR returns to the start, what follows overwrites", "abc\rX", {"Xbc"}, 1},
    {"LF starts a new line at its start", "ab\ncd", {"ab", "cd"}, 2},
    {"CR LF is one new line", "ab\r\ncd", {"ab", "cd"}, 2},
    {"LF CR is one new line too", "ab\n\rcd", {"ab", "cd"}, 2},
    {"a line end last leaves an empty line", "ab\r\n", {"ab", ""}, 0},
    {"backspace steps back and erases nothing", "abc\b\bX", {"aXc"}, 2},
    {"backspace, space, backspace rubs out", "abc\b \b", {"ab "}, 2},
    {"backspace stops at column 0", "\b\bx", {"x"}, 1},
    {"backspace never goes to the line before", "a\n\bx", {"a", "x"}, 1},
    {"tab moves to the next stop", "a\tb\tc", {"a       b       c"}, 17},
    {"tab at a stop moves a whole stop", "12345678\tx", {"12345678        x"}, 17},
    {"tab writes nothing over text", "abcdefghij\r\tX", {"abcdefghXj"}, 9},
    {"tab stops at the last column",
     std::string(75, 'x') + "\t\tZ",
     {std::string(75, 'x') + "    Z"},
     79},
    {"control bytes show in caret notation",
     std::string("\x07\x1b\x7f\x00\x1f", 5),
     {"^G^[^?^@^_"},
     10},
    {"text at the last column goes on on the next line", kFull + "y", {kFull, "y"}, 1},
    {"a full line then CR LF makes no empty line", kFull + "\r\nz", {kFull, "z"}, 1},
    {"a full line then backspace rubs out its last column",
     kFull + "\b \bq",
     {std::string(79, 'x') + "q"},
     79},
    {"a double-byte character takes two columns", kNi + kHao + "!", {kNi + kHao + "!"}, 5},
    {"a double-byte character that does not fit goes to the next line",
     std::string(79, 'x') + kNi,
     {std::string(79, 'x'), kNi},
     2},
    {"a lead byte without its trail shows as ?",
     "\xC4\nab\xC4"
     "1",
     {"?", "ab?1"},
     4},
    {"a lead byte before a control byte shows as ?", "\xC4\x07", {"?^G"}, 3},
    {"a lead byte then a lead byte is one character", "\xC4\xC4", {"\xC4\xC4"}, 2},
    {"0x80 and 0xFF are single bytes", "\x80\xFF", {"\x80\xFF"}, 2},
    {"a byte over a first half blanks the second", kNi + "\rA", {"A "}, 1},
    {"a byte over a second half blanks the first", kNi + "\r\tA\r" + kNi + "\bB", {" B      A"}, 2},
    {"a double-byte character over single bytes", "abc\r" + kNi, {kNi + "c"}, 2},
    {"a double-byte character over halves of two", kNi + kNi + "\rx" + kHao, {"x" + kHao + " "}, 3},
    {"trail bytes that look like ASCII stay halves", "\x81\x61\x81\x40", {"\x81\x61\x81\x40"}, 4},
};

TEST(TerminalScreen, BytesAsATerminalShowsThem) {
  for (const ScreenCase& row : kScreenCases) {
    // A new screen for each row, so that no pending lead byte or wrap carries over from the row
    // before.
    TerminalScreen screen(GbkLeads());
    PutAll(screen, row.bytes);
    EXPECT_EQ(Lines(screen), row.lines) << row.what;
    EXPECT_EQ(screen.CursorColumn(), row.cursor) << row.what;
  }
}

TEST(TerminalScreen, ReadsEachLineCharacterByCharacter) {
  TerminalScreen screen(GbkLeads());
  // The trail byte 0x61 is also the letter a, so a character's length can be told only by stepping
  // from the line's start: offsets 0, 1, 3 and 5.
  PutAll(screen, "a" + kNi + "\x81\x61" + "b");
  std::vector<size_t> lengths;
  const std::string& line = screen.Line(0);
  for (size_t at = 0; at < line.size(); at += screen.CharacterLength(line, at)) {
    lengths.push_back(screen.CharacterLength(line, at));
  }
  EXPECT_EQ(lengths, (std::vector<size_t>{1, 2, 2, 1}));
}

// The bytes come one write at a time, as frames arrive: nothing of a
// character shows until it is whole.
TEST(TerminalScreen, DoubleByteCharacterSplitAcrossWrites) {
  TerminalScreen screen(GbkLeads());
  PutAll(screen, "a\xC4");
  EXPECT_EQ(screen.Line(0), "a");
  // Read while the lead byte is pending, so the rise below comes from the trail byte that
  // completes the character.
  const uint64_t before = screen.Changes();
  screen.Put(0xE3);
  EXPECT_EQ(screen.Line(0), "a" + kNi);
  EXPECT_GT(screen.Changes(), before);
  // Cleared in between, the character still ends whole.
  screen.Put(0xBA);
  screen.Clear();
  // 0xC3 is itself in the lead range: had Clear forgotten 0xBA, this byte would wait for a trail
  // and the line would be empty.
  screen.Put(0xC3);
  EXPECT_EQ(screen.Line(0), kHao);
}

TEST(TerminalScreen, KeepsTheLatestLinesUpToTheScrollback) {
  TerminalScreen screen(GbkLeads());
  const size_t extra = 5;
  // Each number ends its line, so the loop leaves kScrollbackLines + 5 finished lines and an empty
  // one for "last".
  for (size_t i = 0; i < TerminalScreen::kScrollbackLines + extra; ++i) {
    PutAll(screen, std::to_string(i) + "\r\n");
  }
  PutAll(screen, "last");
  // The limit counts finished lines, and the open line comes on top. Numbers 0 to 4 are dropped,
  // so the first line kept reads "5".
  EXPECT_EQ(screen.LineCount(), TerminalScreen::kScrollbackLines + 1);
  EXPECT_EQ(screen.DroppedLines(), extra);
  EXPECT_EQ(screen.Line(0), std::to_string(extra));
  EXPECT_EQ(screen.Line(screen.LineCount() - 1), "last");
}

TEST(TerminalScreen, TextAndClear) {
  TerminalScreen screen(GbkLeads());
  PutAll(screen, "one\r\n" + kNi + "\ttwo");
  // The character fills columns 0 and 1, so the tab to column 8 leaves six spaces. Lines are
  // joined by CR LF, with none after the last.
  EXPECT_EQ(screen.Text(), "one\r\n" + kNi + "      two");
  screen.Clear();
  EXPECT_EQ(Lines(screen), std::vector<std::string>{""});
  EXPECT_EQ(screen.CursorColumn(), 0u);
  // Clearing counts both lines as dropped, the unfinished one included, although the scrollback
  // limit was never reached.
  EXPECT_EQ(screen.DroppedLines(), 2u);
  EXPECT_EQ(screen.Text(), "");
}

}  // namespace
