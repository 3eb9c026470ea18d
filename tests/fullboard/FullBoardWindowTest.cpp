// The full board's window through our host: the keypad under the mouse, the
// pulse source over timer messages, the message box, the link and the
// picture itself.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "FullBoardFixture.h"
#include "ImportDiverter.h"

namespace {

constexpr UINT_PTR kOtherTimer = 2;  // steps the pulse source without a poll

std::string P3Write(uint8_t value) {
  char line[48];
  snprintf(line, sizeof line, "AgsiWriteSFR(0xB0, 0x%02X, 0x10)", value);
  return line;
}

class FullBoardWindow : public FullBoardFixture {
 protected:
  void SetUp() override {
    FullBoardFixture::SetUp();
    Toggle();
    hooks.ClearCallLog();
  }

  void SwitchPulse() {
    const POINT middle = CentreOf(fullboard::kPulseSwitchArea);
    Click(middle.x, middle.y);
  }
  // One step of the pulse source takes two timer messages.
  void Steps(int count) {
    for (int i = 0; i < 2 * count; ++i) Tick(kOtherTimer);
  }
  uint8_t P3() { return host.Bus().sfr[kP3]; }
};

// Which key, if any, a press at a client point holds down.
struct HitCase {
  POINT point;
  int key;  // -1: none
};

TEST_F(FullBoardWindow, KeyRectanglesIncludeTheirLeftAndTopEdgesOnly) {
  const HitCase cases[] = {
      {{80, 100}, 0},   {{134, 144}, 0},  {{135, 120}, -1}, {{100, 145}, -1},
      {{149, 120}, -1}, {{150, 100}, 1},  {{100, 159}, -1}, {{100, 160}, 4},
      {{344, 324}, 15}, {{345, 324}, -1}, {{350, 200}, -1},
  };
  for (const HitCase& c : cases) {
    Press(c.point.x, c.point.y);
    if (c.key < 0) {
      EXPECT_EQ(ReadP3After(0x0F), 0x0F) << "(" << c.point.x << ", " << c.point.y << ")";
    } else {
      const uint8_t row = static_cast<uint8_t>(0x80 >> (c.key / 4));
      const uint8_t column = static_cast<uint8_t>(0x08 >> (c.key % 4));
      EXPECT_EQ(ReadP3After(static_cast<uint8_t>(~row)), static_cast<uint8_t>(~row & ~column))
          << "(" << c.point.x << ", " << c.point.y << ") key " << c.key;
    }
    Release(c.point.x, c.point.y);
  }
}

TEST_F(FullBoardWindow, KeyIsReleasedOnlyOverItsOwnRectangle) {
  PressPadKey(10);    // "5": row P3.5, column P3.1
  ReleasePadKey(15);  // over "0"
  EXPECT_EQ(ReadP3After(0xDF), 0xDD) << "5 still held";
  EXPECT_EQ(ReadP3After(0xEF), 0xEF) << "0 untouched";
  ReleasePadKey(10);
  EXPECT_EQ(ReadP3After(0xDF), 0xDF);
}

// Windows turns a second click soon after the first into a double-click;
// on the board it is a click like the first.
TEST_F(FullBoardWindow, ASecondClickSoonAfterTheFirstCountsAsAClick) {
  const POINT five = fullboard::kKeys[10].centre;  // row P3.5, column P3.1
  Click(five.x, five.y);
  Mouse(WM_LBUTTONDBLCLK, five.x, five.y);
  EXPECT_EQ(ReadP3After(0xDF), 0xDD);
  Release(five.x, five.y);

  const POINT pulse = CentreOf(fullboard::kPulseSwitchArea);
  Click(pulse.x, pulse.y);
  Mouse(WM_LBUTTONDBLCLK, pulse.x, pulse.y);
  Release(pulse.x, pulse.y);
  hooks.ClearCallLog();
  Steps(2);
  EXPECT_TRUE(CallsOf("AgsiWriteSFR").empty()) << "switched on and off again";
}

TEST_F(FullBoardWindow, HeldKeyOutlivesTheWindow) {
  PressPadKey(3);  // "C": row P3.7, column P3.0
  Toggle();
  ASSERT_EQ(record->window, nullptr);
  EXPECT_EQ(ReadP3After(0x7F), 0x7E) << "window closed";
  Toggle();
  EXPECT_EQ(ReadP3After(0x7F), 0x7E) << "reopened";
  ReleasePadKey(3);
  EXPECT_EQ(ReadP3After(0x7F), 0x7F);
}

TEST_F(FullBoardWindow, PulseSourceRaisesFirstThenCountsFallingEdges) {
  host.ProgramWrite(kP3, 0x2F);
  hooks.ClearCallLog();
  SwitchPulse();
  EXPECT_TRUE(CallsOf("AgsiWriteSFR").empty()) << "switching writes nothing";
  Tick(kOtherTimer);
  EXPECT_TRUE(CallsOf("AgsiWriteSFR").empty()) << "first tick of a fresh load";
  Tick(kOtherTimer);
  EXPECT_EQ(CallsOf("AgsiWriteSFR"), std::vector<std::string>{P3Write(0xFF)});
  EXPECT_EQ(P3(), 0x3F);
  Steps(1);
  EXPECT_EQ(CallsOf("AgsiWriteSFR"), (std::vector<std::string>{P3Write(0xFF), P3Write(0x00)}));
  EXPECT_EQ(P3(), 0x2F) << "only P3.4 is written";
}

TEST_F(FullBoardWindow, RunStateTimerStepsThePulseToo) {
  SwitchPulse();
  Tick();
  Tick();
  EXPECT_EQ(CallsOf("AgsiWriteSFR"), std::vector<std::string>{P3Write(0xFF)});
}

// The halving counter is the plug-in's, not the window's.
TEST_F(FullBoardWindow, TickParityCarriesOverToANewWindow) {
  SwitchPulse();
  Tick(kOtherTimer);
  Toggle();
  Toggle();
  SwitchPulse();
  hooks.ClearCallLog();
  Tick(kOtherTimer);
  EXPECT_EQ(CallsOf("AgsiWriteSFR"), std::vector<std::string>{P3Write(0xFF)});
}

TEST_F(FullBoardWindow, SwitchingOffHoldsTheLevelAndOnAgainRestartsTheCount) {
  host.ProgramWrite(kP3, 0x7F);  // the program scans the top row
  SwitchPulse();
  Steps(2);  // up, then down: count 1, P3.4 low
  ASSERT_EQ(P3(), 0x6F);
  SwitchPulse();
  hooks.ClearCallLog();
  Steps(3);
  EXPECT_TRUE(CallsOf("AgsiWriteSFR").empty()) << "off: no steps";
  EXPECT_EQ(P3(), 0x6F);

  // The low P3.4 left by the source drives the bottom row as well.
  PressPadKey(15);  // "0": column P3.0
  EXPECT_EQ(ReadP3(), 0x6E);
  ReleasePadKey(15);

  hooks.ClearCallLog();
  SwitchPulse();
  Steps(1);
  EXPECT_EQ(CallsOf("AgsiWriteSFR"), std::vector<std::string>{P3Write(0xFF)})
      << "on again: continues from the low level";
}

// What waits for a paint in the window, and whether a control waits too.
RECT Pending(HWND window) {
  RECT pending = {};
  GetUpdateRect(window, &pending, FALSE);
  return pending;
}
bool Contains(const RECT& outer, const RECT& inner) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

// A click repaints the key it holds, a pulse step the LED and the count, and
// neither the controls nor the rest of the picture.
TEST_F(FullBoardWindow, RepaintsOnlyThePartsThatChanged) {
  HWND window = record->window;
  WindowPixels{window};
  PressPadKey(5);
  const RECT face = fullboard::kKeys[5].hit;
  const RECT key = {face.left, face.top, face.right + 3, face.bottom + 3};  // and its shadow
  const RECT pending = Pending(window);
  EXPECT_TRUE(Contains(key, pending))
      << pending.left << "," << pending.top << " " << pending.right << "," << pending.bottom;
  EXPECT_FALSE(GetUpdateRect(LedColumn(), nullptr, FALSE));
  EXPECT_FALSE(GetUpdateRect(DisplayWindow(), nullptr, FALSE));
  Press(10, 10);  // no key: nothing changed
  EXPECT_TRUE(Contains(key, Pending(window)));
  WindowPixels{window};

  SwitchPulse();
  WindowPixels{window};
  Steps(2);
  // Right of the keys, from the LED down.
  const RECT panel = {fullboard::kKeys[15].hit.right + 3, 90 + 135, 446, 446};
  EXPECT_TRUE(Contains(panel, Pending(window)));
  EXPECT_FALSE(GetUpdateRect(LedColumn(), nullptr, FALSE));
}

// Printed, the controls give their screen pixels.
TEST_F(FullBoardWindow, ControlsPrintWhatTheScreenShows) {
  for (uint8_t segments : {0x00, 0xC0, 0xFF}) {
    ShowOnDigit(3, segments);
    host.ProgramWrite(kP1, static_cast<uint8_t>(~segments));
    for (HWND control : {LedColumn(), DisplayWindow()}) {
      const WindowPixels printed(control);
      const WindowPixels screen(control, WindowPixels::From::kScreen);
      int differing = 0;
      for (int y = 0; y < screen.Height(); ++y) {
        for (int x = 0; x < screen.Width(); ++x) differing += printed.At(x, y) != screen.At(x, y);
      }
      EXPECT_EQ(differing, 0) << std::hex << int(segments);
    }
  }
}

// Renders what the pulse panel's lower part should show, title and count,
// with the panel's own font, and compares it with the window.
void ExpectPanelText(const WindowPixels& window, const char* count, int countX) {
  constexpr RECT kCompared = {287, 196, 355, 234};  // panel face, below the switch
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP bitmap = CreateCompatibleBitmap(GetDC(nullptr), 400, 300);
  HGDIOBJ old = SelectObject(dc, bitmap);
  HBRUSH green = CreateSolidBrush(RGB(125, 225, 125));
  RECT all = {0, 0, 400, 300};
  FillRect(dc, &all, green);
  SetBkMode(dc, TRANSPARENT);
  const std::string title = Gbk(L"脉冲个数：");
  TextOutA(dc, 287, 200, title.c_str(), static_cast<int>(title.size()));
  TextOutA(dc, countX, 220, count, static_cast<int>(strlen(count)));
  int differing = 0, inked = 0;
  for (int y = kCompared.top; y < kCompared.bottom; ++y) {
    for (int x = kCompared.left; x < kCompared.right; ++x) {
      const COLORREF want = GetPixel(dc, x, y);
      inked += want != RGB(125, 225, 125);
      differing +=
          window.At(x + fullboard::kPictureOrigin.x, y + fullboard::kPictureOrigin.y) != want;
    }
  }
  EXPECT_GT(inked, 20) << "the reference shows text";
  EXPECT_EQ(differing, 0) << "count \"" << count << "\" at x " << countX;
  SelectObject(dc, old);
  DeleteObject(bitmap);
  DeleteObject(green);
  DeleteDC(dc);
}

TEST_F(FullBoardWindow, PulseCountEndsNearTheSameRightEdge) {
  ExpectPanelText(WindowPixels(record->window), "0", 345);
  SwitchPulse();
  Steps(2);
  ExpectPanelText(WindowPixels(record->window), "1", 345);
  Steps(18);
  ExpectPanelText(WindowPixels(record->window), "10", 337);
  SwitchPulse();
  ExpectPanelText(WindowPixels(record->window), "10", 337);
  SwitchPulse();
  ExpectPanelText(WindowPixels(record->window), "0", 345);
}

// What the plug-in handed to the diverted message box and shell.
struct Captured {
  int calls = 0;
  std::string text, caption, verb, file;
  UINT type = 0;
  bool plainArguments = false;
};
Captured captured;

int WINAPI FakeMessageBox(HWND, LPCSTR text, LPCSTR caption, UINT type) {
  ++captured.calls;
  captured.text = text;
  captured.caption = caption;
  captured.type = type;
  return IDOK;
}

HINSTANCE WINAPI FakeShellExecute(HWND owner, LPCSTR verb, LPCSTR file, LPCSTR parameters,
                                  LPCSTR directory, INT show) {
  ++captured.calls;
  captured.verb = verb ? verb : "(null)";
  captured.file = file ? file : "(null)";
  captured.plainArguments = !owner && !parameters && !directory && show == SW_SHOWDEFAULT;
  return reinterpret_cast<HINSTANCE>(33);
}

TEST_F(FullBoardWindow, RightClickAnywhereShowsTheMakersMessage) {
  captured = {};
  ImportDiverter box(host.Plugins().Module(0), "USER32.dll", "MessageBoxA",
                     reinterpret_cast<void*>(FakeMessageBox));
  ASSERT_TRUE(box.Active());
  const std::string expected = Gbk(L"Corvale，欢迎访问") + MAKER_WEB_ADDRESS + Gbk(L"获取最新版本");
  for (POINT at : {POINT{5, 5}, POINT{400, 300}}) {
    captured.calls = 0;
    SendMessageA(record->window, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(at.x, at.y));
    EXPECT_EQ(captured.calls, 1);
    EXPECT_EQ(captured.text, expected);
    EXPECT_EQ(captured.caption, "Trevalon");
    EXPECT_EQ(captured.type & (MB_TYPEMASK | MB_ICONMASK), static_cast<UINT>(MB_OK));
  }
}

HostDialogRecord* closedWhileBoxOpen = nullptr;
int WINAPI BoxDuringWhichTheHostClosesTheBoard(HWND, LPCSTR, LPCSTR, UINT) {
  closedWhileBoxOpen->kill(closedWhileBoxOpen);
  return IDOK;
}

// The host's own windows stay usable while the box is open.
TEST_F(FullBoardWindow, HostClosingTheBoardWhileTheBoxIsOpenEndsTheClickQuietly) {
  ImportDiverter box(host.Plugins().Module(0), "USER32.dll", "MessageBoxA",
                     reinterpret_cast<void*>(BoxDuringWhichTheHostClosesTheBoard));
  closedWhileBoxOpen = record;
  HWND window = record->window;
  SendMessageA(window, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(10, 10));
  EXPECT_FALSE(IsWindow(window));
  EXPECT_EQ(record->window, nullptr);
  EXPECT_TRUE(IsWindow(Toggle()));
}

struct LinkCase {
  POINT point;
  bool link;
};

TEST_F(FullBoardWindow, LinkAreaOpensTheAddressAndShowsTheHand) {
  ImportDiverter shell(host.Plugins().Module(0), "SHELL32.dll", "ShellExecuteA",
                       reinterpret_cast<void*>(FakeShellExecute));
  ASSERT_TRUE(shell.Active());
  const HCURSOR hand =
      LoadCursorA(host.Plugins().Module(0), MAKEINTRESOURCEA(IDC_FULLBOARD_POINTING_HAND));
  const HCURSOR arrow = LoadCursorA(nullptr, IDC_ARROW);
  ASSERT_NE(hand, nullptr);
  const LinkCase cases[] = {
      {{390, 150}, true},  // on the logo
      {{378, 80}, true},   // top left corner of the area, above the logo
      {{426, 219}, true},  // bottom right corner, below the logo
      {{377, 150}, false}, {{427, 150}, false}, {{400, 79}, false},
      {{400, 220}, false}, {{100, 120}, false},  // a key
  };
  for (const LinkCase& c : cases) {
    captured = {};
    Mouse(WM_MOUSEMOVE, c.point.x, c.point.y);
    EXPECT_EQ(GetCursor(), c.link ? hand : arrow) << c.point.x << ", " << c.point.y;
    Click(c.point.x, c.point.y);
    EXPECT_EQ(captured.calls, c.link ? 1 : 0) << c.point.x << ", " << c.point.y;
    if (c.link) {
      EXPECT_EQ(captured.verb, "open");
      EXPECT_EQ(captured.file, MAKER_WEB_ADDRESS);
      EXPECT_TRUE(captured.plainArguments);
    }
  }
}

RECT ChildRect(HWND dialog, int item) {
  RECT rect = {};
  GetWindowRect(GetDlgItem(dialog, item), &rect);
  MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

// The rightmost black pixel of the LED column's labels, right of the LED
// icons, in the column's client coordinates.
int LabelsRight(HWND column) {
  WindowPixels pixels(column, WindowPixels::From::kScreen);
  int right = -1;
  for (int y = 0; y < pixels.Height(); ++y) {
    for (int x = 32; x < pixels.Width(); ++x) {
      if (pixels.At(x, y) == RGB(0, 0, 0) && x > right) right = x;
    }
  }
  return right;
}

// The picture starts at client (75, 90), whatever the dialog-unit scale: the
// display ends where it begins, and the LED column takes the left edge below
// the display, down to the bottom and across to just short of the first key
// face's pen at x 79, with room to spare beside its labels.
TEST_F(FullBoardWindow, ControlsMeetThePictureAndCoverNoKey) {
  HWND dialog = record->window;
  RECT client = {};
  GetClientRect(dialog, &client);
  const RECT display = ChildRect(dialog, IDC_FULLBOARD_DISPLAY);
  const RECT column = ChildRect(dialog, IDC_LED_COLUMN);
  EXPECT_EQ(display.bottom, 90);
  EXPECT_GT(display.right, 400) << "the display still spans the window";
  EXPECT_EQ(column.top, display.bottom) << "no gap between display and column";
  EXPECT_EQ(column.left, 0);
  EXPECT_EQ(column.right, 79);
  EXPECT_EQ(column.bottom, client.bottom);
  RECT inside = {};
  GetClientRect(GetDlgItem(dialog, IDC_LED_COLUMN), &inside);
  EXPECT_GE(inside.bottom, 8 * 30) << "room for all eight rows";
  const int labelsRight = LabelsRight(GetDlgItem(dialog, IDC_LED_COLUMN));
  EXPECT_GT(labelsRight, 40) << "the labels are drawn";
  EXPECT_LE(labelsRight, inside.right - 4) << "the labels keep clear of the column's edge";

  WindowPixels pixels(dialog);
  // A picture to look at when a check below fails; the build's folders stay clean.
  pixels.SavePng(std::filesystem::temp_directory_path() / "fullboard-window.png");
  const COLORREF green = RGB(125, 225, 125);
  EXPECT_EQ(pixels.At(82, 102), green) << "top left key face";
  EXPECT_EQ(pixels.At(137, 146), RGB(0, 0, 0)) << "its shadow";
  EXPECT_EQ(pixels.At(362, 245), green) << "pulse panel";

  // The logo is copied at its own size with its top left at client (357, 100).
  HDC logo = CreateCompatibleDC(nullptr);
  HBITMAP bitmap = LoadBitmapA(host.Plugins().Module(0), MAKEINTRESOURCEA(IDB_FULLBOARD_LOGO));
  ASSERT_NE(bitmap, nullptr);
  BITMAP size = {};
  GetObjectA(bitmap, sizeof size, &size);
  EXPECT_EQ(size.bmWidth, 75);
  EXPECT_EQ(size.bmHeight, 108);
  HGDIOBJ old = SelectObject(logo, bitmap);
  for (POINT at : {POINT{0, 0}, POINT{37, 40}, POINT{74, 107}, POINT{20, 80}}) {
    EXPECT_EQ(pixels.At(357 + at.x, 100 + at.y), GetPixel(logo, at.x, at.y))
        << "logo pixel " << at.x << ", " << at.y;
  }
  SelectObject(logo, old);
  DeleteObject(bitmap);
  DeleteDC(logo);
}

// The picture is as wide and high as the client area less (77, 92) and
// starts at (75, 90), so two columns and rows past its border remain: they
// show the window's own background, never pixels from past the picture.
TEST_F(FullBoardWindow, PictureEndsAtItsBorder) {
  WindowPixels pixels(record->window);
  const int right = pixels.Width() - 1, bottom = pixels.Height() - 1;
  const COLORREF background = GetSysColor(COLOR_3DFACE);
  for (POINT at : {POINT{right - 2, 200}, POINT{200, bottom - 2}}) {
    EXPECT_EQ(pixels.At(at.x, at.y), RGB(0, 0, 0)) << "border at " << at.x << ", " << at.y;
  }
  for (POINT at : {POINT{right - 1, 200}, POINT{right, 200}, POINT{200, bottom - 1},
                   POINT{200, bottom}, POINT{right, bottom}}) {
    EXPECT_EQ(pixels.At(at.x, at.y), background) << at.x << ", " << at.y;
  }
}

}  // namespace
