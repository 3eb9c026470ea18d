// The board simulator's window texts: one string table per language, the
// same ids in both, chosen by the user's interface language; values filled
// in by position; long names shortened in the middle.
#include <gtest/gtest.h>

#include <set>

#include "MiddleEllipsis.h"
#include "TextTable.h"

namespace {

// Every id that the table of one language holds a text for.
std::set<UINT> IdsIn(TextLanguage language) {
  std::set<UINT> ids;
  for (UINT id = 0; id < 0x10000; ++id) {
    if (!TextIn(language, id).empty()) ids.insert(id);
  }
  return ids;
}

TEST(TextTable, BothLanguagesHoldEveryText) {
  const std::set<UINT> english = IdsIn(TextLanguage::kEnglish);
  EXPECT_EQ(IdsIn(TextLanguage::kChinese), english);
  EXPECT_TRUE(english.count(IDS_PROGRAM_NAME));
  EXPECT_TRUE(english.count(IDS_STATUS_PAUSED));
}

TEST(TextTable, EachLanguageHasItsOwnWords) {
  EXPECT_EQ(TextIn(TextLanguage::kEnglish, IDS_MENU_FILE), L"&File");
  EXPECT_EQ(TextIn(TextLanguage::kChinese, IDS_MENU_FILE), L"文件(&F)");
  EXPECT_EQ(TextIn(TextLanguage::kChinese, IDS_STATUS_PAUSED), L"已暂停");
}

TEST(TextTable, ChineseOfAnyRegionGetsTheChineseTable) {
  const struct {
    LANGID language;
    TextLanguage table;
  } cases[] = {
      {MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_SIMPLIFIED), TextLanguage::kChinese},
      {MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_TRADITIONAL), TextLanguage::kChinese},
      {MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_SINGAPORE), TextLanguage::kChinese},
      {MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), TextLanguage::kEnglish},
      {MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN), TextLanguage::kEnglish},
      {MAKELANGID(LANG_JAPANESE, SUBLANG_DEFAULT), TextLanguage::kEnglish},
      {MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL), TextLanguage::kEnglish},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TextLanguageFor(c.language), c.table) << std::hex << c.language;
  }
}

// The tests run under a Chinese locale, as the boards' users do.
TEST(TextTable, TheUsersLanguageChoosesTheTable) {
  ASSERT_EQ(PRIMARYLANGID(GetUserDefaultUILanguage()), LANG_CHINESE);
  EXPECT_EQ(Text(IDS_MENU_PERIPHERALS), TextIn(TextLanguage::kChinese, IDS_MENU_PERIPHERALS));
}

TEST(TextTable, FillPutsValuesWhereTheTextSays) {
  EXPECT_EQ(Fill(L"Running at %1x real time", {L"1.00"}), L"Running at 1.00x real time");
  EXPECT_EQ(Fill(L"%2 then %1", {L"a", L"b"}), L"b then a");
  EXPECT_EQ(Fill(L"100% of %1, %3 and %", {L"it"}), L"100% of it, %3 and %");
}

// A width of one per character, so that the cases read as counts.
int Characters(const std::wstring& text) { return static_cast<int>(text.size()); }

TEST(MiddleEllipsis, KeepsBothEndsOfALongName) {
  const struct {
    const wchar_t* name;
    int width;
    const wchar_t* shown;
  } cases[] = {
      {L"blink.ihx", 9, L"blink.ihx"},  // fits exactly
      {L"blink.ihx", 40, L"blink.ihx"},
      {L"a-very-long-program-name.ihx", 11, L"a-ver\u2026e.ihx"},
      {L"a-very-long-program-name.ihx", 10, L"a-ver\u2026.ihx"},
      {L"abcdef", 5, L"ab\u2026ef"},
      {L"abcdef", 1, L"\u2026"},
      {L"abcdef", 0, L"\u2026"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ShortenInMiddle(c.name, c.width, Characters), c.shown) << c.name << " " << c.width;
  }
}

// Measured as drawn: wide Chinese characters take more room than Latin ones.
TEST(MiddleEllipsis, FitsTheWidthOfTheDrawnText) {
  HDC dc = CreateCompatibleDC(nullptr);
  auto drawn = [dc](const std::wstring& text) {
    SIZE size = {};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    return static_cast<int>(size.cx);
  };
  const std::wstring name = L"第三次实验：数码管动态扫描与键盘读入的程序.ihx";
  ASSERT_GT(drawn(name), 300);
  for (int width : {60, 150, 300}) {
    const std::wstring shown = ShortenInMiddle(name, width, drawn);
    EXPECT_LE(drawn(shown), width);
    EXPECT_GT(drawn(shown), width - drawn(L"第第")) << "no more than one character short";
    EXPECT_EQ(shown.front(), L'第') << width;
    EXPECT_EQ(shown.back(), L'x') << width;
  }
  DeleteDC(dc);
}

}  // namespace
