/*
 * Checks that CString::Format replaces the text with printf-style output and reports its length,
 * including for empty, long and self-referencing input.
 */
#include <gtest/gtest.h>

#include <WinLayer.h>

#include <climits>
#include <string>

namespace {

TEST(String, FormatFollowsPrintf) {
  struct Case {
    const char* format;
    int value;
    const char* expected;
  };
  // The expected GBK text is split before "7" because \xE57 would be read as a single escape.
  const Case cases[] = {
      {"%d", 0, "0"},
      {"%d", -42, "-42"},
      {"%d", INT_MIN, "-2147483648"},
      {"%X", 15, "F"},
      {"%05d", 42, "00042"},
      {"\xC2\xF6\xB3\xE5%d", 7,
       "\xC2\xF6\xB3\xE5"
       "7"},  // GBK bytes pass through
      {"", 1, ""},
  };
  for (const Case& c : cases) {
    // Starts non-empty so that leftovers would show, even with the empty format.
    CString text("old contents");
    text.Format(c.format, c.value);
    EXPECT_STREQ(text, c.expected) << c.format;
    EXPECT_EQ(text.GetLength(), static_cast<int>(std::string(c.expected).size())) << c.format;
  }
}

TEST(String, FormatTakesLongResultsAndItsOwnText) {
  const std::string wide(1000, 'x');
  CString text;
  text.Format("%s!", wide.c_str());
  EXPECT_EQ(text.GetLength(), 1001);

  text = "ab";
  // Both arguments point into the string being replaced, so its old text must last until
  // formatting is done.
  text.Format("%s-%s", static_cast<const char*>(text), static_cast<const char*>(text));
  EXPECT_STREQ(text, "ab-ab");
}

}  // namespace
