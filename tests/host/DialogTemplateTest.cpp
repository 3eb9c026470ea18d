// The compiled dialog templates of both boards, read from the DLLs' own
// resources: what windres made of them, not what the .rc text says.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include "FourKeyResources.h"
#include "FullBoardResources.h"

namespace {

// Parses the extended dialog template in each board DLL and compares it, field by field, with a
// table of expected values. ReadTemplate walks the resource with a Reader, whose every read moves
// it on, so fields must be taken in exactly the order they are stored. The result is a Template
// with its Items; the expected table uses the same types, and its brace initialisers depend on the
// order of their members. Items are matched by position, so their order in the template counts
// too.
struct Item {
  int id;
  std::wstring className;  // or "#n" for a class given by number
  std::wstring text;       // or "#n" for a resource given by number
  DWORD style;
  DWORD exStyle;
  short x, y, cx, cy;
};

struct Template {
  DWORD style;
  DWORD exStyle;
  short x, y, cx, cy;
  std::wstring menu, windowClass, caption, face;
  WORD pointSize, weight;
  BYTE italic, charset;
  std::vector<Item> items;
};

// A forward cursor over the resource bytes, which must stay mapped while it is used. Take copies
// with memcpy because a field after a string may not be aligned for its type.
class Reader {
 public:
  explicit Reader(const BYTE* at) : at(at) {}
  template <typename T>
  T Take() {
    T value;
    std::memcpy(&value, at, sizeof value);
    at += sizeof value;
    return value;
  }
  // A first word of 0xFFFF means that a number follows: 0xFFFF, 0x0080 gives "#128". Otherwise the
  // words are characters up to a zero, and a zero at once gives an empty string.
  std::wstring NameOrNumber() {
    WORD first = Take<WORD>();
    if (first == 0xFFFF) return L"#" + std::to_wstring(Take<WORD>());
    std::wstring text;
    for (WORD c = first; c; c = Take<WORD>()) text += static_cast<wchar_t>(c);
    return text;
  }
  // Moves to the next 4-byte boundary, or stays when already on one: remainder 2 adds 2, remainder
  // 0 adds (4 - 0) % 4 = 0. It goes by address, so the resource itself must start on such a
  // boundary.
  void AlignToWord() { at += (4 - reinterpret_cast<uintptr_t>(at) % 4) % 4; }
  const BYTE* at;
};

Template ReadTemplate(const char* dll) {
  // Mapped as data, the DLL's resources can be read without running its entry point.
  HMODULE module = LoadLibraryExA(dll, nullptr, LOAD_LIBRARY_AS_DATAFILE);
  HRSRC resource =
      FindResourceExA(module, reinterpret_cast<LPCSTR>(RT_DIALOG), MAKEINTRESOURCEA(IDD_BOARD),
                      MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_SIMPLIFIED));
  // ASSERT_NE needs a void function, so a missing resource is recorded here and an empty Template
  // goes back to the caller, whose comparisons then fail.
  EXPECT_NE(resource, nullptr) << dll;
  Template t = {};
  if (!resource) return t;
  Reader r(static_cast<const BYTE*>(LockResource(LoadResource(module, resource))));
  EXPECT_EQ(r.Take<WORD>(), 1);       // version
  EXPECT_EQ(r.Take<WORD>(), 0xFFFF);  // extended template
  r.Take<DWORD>();                    // help id
  t.exStyle = r.Take<DWORD>();
  t.style = r.Take<DWORD>();
  WORD count = r.Take<WORD>();
  t.x = r.Take<short>(), t.y = r.Take<short>(), t.cx = r.Take<short>(), t.cy = r.Take<short>();
  t.menu = r.NameOrNumber();
  t.windowClass = r.NameOrNumber();
  t.caption = r.NameOrNumber();
  // The font fields are stored only when the style has DS_SETFONT; reading them here relies on
  // that.
  t.pointSize = r.Take<WORD>(), t.weight = r.Take<WORD>();
  t.italic = r.Take<BYTE>(), t.charset = r.Take<BYTE>();
  t.face = r.NameOrNumber();
  for (WORD i = 0; i < count; ++i) {
    r.AlignToWord();
    Item item = {};
    r.Take<DWORD>();  // help id
    item.exStyle = r.Take<DWORD>();
    item.style = r.Take<DWORD>();
    item.x = r.Take<short>(), item.y = r.Take<short>();
    item.cx = r.Take<short>(), item.cy = r.Take<short>();
    // Ids are 32 bits wide in an extended template; the cast turns 0xFFFFFFFF into the -1 used in
    // the table.
    item.id = static_cast<int>(r.Take<DWORD>());
    item.className = r.NameOrNumber();
    item.text = r.NameOrNumber();
    // The count covers only the bytes after it. Since C++17 the right side of += is evaluated
    // first, so Take has already stepped over the count when it is added; older standards do not
    // fix that order.
    r.at += r.Take<WORD>();  // creation data
    t.items.push_back(item);
  }
  FreeLibrary(module);
  return t;
}

// Windres stores the predefined classes by name; the dialog manager takes
// either form.
bool SameClass(const std::wstring& actual, const std::wstring& expected) {
  return _wcsicmp(actual.c_str(), expected.c_str()) == 0 ||
         (expected == L"Button" && actual == L"#128") ||
         (expected == L"Static" && actual == L"#130");
}

struct Expected {
  const char* dll;
  Template form;
};

constexpr DWORD kBoardStyle = 0x90C800C0;
// Hidden means without WS_VISIBLE: the button is in the dialog but not shown.
constexpr DWORD kHiddenDefault = WS_CHILD | WS_TABSTOP | BS_DEFPUSHBUTTON;
constexpr DWORD kHiddenPush = WS_CHILD | WS_TABSTOP | BS_PUSHBUTTON;
constexpr DWORD kVisibleGroup = WS_CHILD | WS_VISIBLE | WS_GROUP;

// Positions and sizes are in dialog units, not pixels.
const Expected kBoards[] = {
    {"Trevalon.dll",
     {kBoardStyle,
      0,
      20,
      230,
      255,
      210,
      L"",
      L"",
      L"MCS-51单片机实验仿真板",
      L"MS Sans Serif",
      10,
      0,
      0,
      1,
      {{IDOK, L"Button", L"OK", kHiddenDefault, 0, 217, 175, 30, 14},
       {IDCANCEL, L"Button", L"Cancel", kHiddenPush, 0, 174, 180, 30, 14},
       {IDC_FULLBOARD_DISPLAY, L"Static", L"Static", kVisibleGroup, WS_EX_CLIENTEDGE, 0, 1, 255,
        52},
       {IDC_LED_COLUMN, L"Static", L"", kVisibleGroup, WS_EX_DLGMODALFRAME, 1, 56, 41, 151}}}},
    {"Quennet.dll",
     {kBoardStyle,
      0,
      120,
      60,
      202,
      165,
      L"",
      L"",
      L"键盘、LED显示实验仿真板",
      L"宋体",
      10,
      0,
      0,
      1,
      {{IDOK, L"Button", L"OK", kHiddenDefault, 0, 42, 130, 30, 14},
       {IDCANCEL, L"Button", L"Cancel", kHiddenPush, 0, 43, 113, 30, 14},
       {IDC_LED_COLUMN, L"Static", L"", kVisibleGroup, WS_EX_CLIENTEDGE, 1, 1, 39, 148},
       {-1, L"Static", L"#" + std::to_wstring(IDB_FOURKEY_SCHEMATIC),
        WS_CHILD | WS_VISIBLE | SS_BITMAP, 0, 79, 1, 140, 160}}}},
};

class DialogTemplate : public ::testing::TestWithParam<Expected> {};

TEST_P(DialogTemplate, IsBuiltAsTheBoardNeedsIt) {
  const Template& want = GetParam().form;
  Template got = ReadTemplate(GetParam().dll);
  EXPECT_EQ(got.style, want.style);
  EXPECT_EQ(got.exStyle, want.exStyle);
  EXPECT_EQ(got.x, want.x);
  EXPECT_EQ(got.y, want.y);
  EXPECT_EQ(got.cx, want.cx);
  EXPECT_EQ(got.cy, want.cy);
  EXPECT_EQ(got.menu, want.menu);
  EXPECT_EQ(got.windowClass, want.windowClass);
  EXPECT_EQ(got.caption, want.caption);
  EXPECT_EQ(got.face, want.face);
  EXPECT_EQ(got.pointSize, want.pointSize);
  EXPECT_EQ(got.weight, want.weight);
  EXPECT_EQ(got.italic, want.italic);
  EXPECT_EQ(got.charset, want.charset);
  // Must stop the test on a mismatch, because the loop indexes got.items by the expected count.
  ASSERT_EQ(got.items.size(), want.items.size());
  for (size_t i = 0; i < want.items.size(); ++i) {
    const Item& a = got.items[i];
    const Item& b = want.items[i];
    SCOPED_TRACE("item " + std::to_string(i));
    EXPECT_EQ(a.id, b.id);
    EXPECT_TRUE(SameClass(a.className, b.className));
    EXPECT_EQ(a.text, b.text);
    EXPECT_EQ(a.style, b.style);
    EXPECT_EQ(a.exStyle, b.exStyle);
    EXPECT_EQ(a.x, b.x);
    EXPECT_EQ(a.y, b.y);
    EXPECT_EQ(a.cx, b.cx);
    EXPECT_EQ(a.cy, b.cy);
  }
}

INSTANTIATE_TEST_SUITE_P(BothBoards, DialogTemplate, ::testing::ValuesIn(kBoards),
                         [](const auto& info) { return std::string(info.param.dll).substr(0, 7); });

}  // namespace
