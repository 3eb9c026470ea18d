// The four-key window under the mouse: keys held and released by the left
// button, the link to the maker's page, the hand cursor, and a layout that
// leaves the painted keys and link uncovered.
#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "FourKeyBoard.h"
#include "FourKeyLayout.h"
#include "ImportDiverter.h"

namespace {

constexpr uint8_t kKeyLines = 0x3C;  // P3.2..P3.5

class FourKeyWindow : public FourKeyBoard {
 protected:
  void SetUp() override {
    FourKeyBoard::SetUp();
    Toggle();
  }
  // The key lines the program reads low now: bit k for key k.
  unsigned HeldKeys() { return (~ReadP3() & kKeyLines) >> 2; }
};

// Hit rectangles are (80, b-45, 135, b) with b = 55 + 60k: left and top
// edges inside, right and bottom edges outside, the shadow strip included.
TEST_F(FourKeyWindow, ButtonDownHoldsTheKeyUnderItAndButtonUpThereReleasesIt) {
  const struct {
    int x, y;
    unsigned held;
  } cases[] = {
      {100, 30, 0b0001}, {80, 10, 0b0001},  {134, 54, 0b0001},  {134, 30, 0b0001},
      {135, 30, 0},      {80, 55, 0},       {79, 30, 0},        {100, 9, 0},
      {100, 62, 0},      {100, 70, 0b0010}, {100, 150, 0b0100}, {134, 234, 0b1000},
      {100, 235, 0},     {30, 260, 0},      {200, 100, 0},
  };
  for (const auto& c : cases) {
    Press(c.x, c.y);
    EXPECT_EQ(HeldKeys(), c.held) << "down at " << c.x << ", " << c.y;
    Release(c.x, c.y);
    EXPECT_EQ(HeldKeys(), 0u) << "up at " << c.x << ", " << c.y;
  }
}

// Without mouse capture a key whose button comes up off it stays held, also
// when it comes up on another key, until a button-up on the key itself.
TEST_F(FourKeyWindow, AKeyReleasedElsewhereStaysHeld) {
  Press(100, 30);
  Release(135, 30);   // just past the right edge
  Release(100, 55);   // just past the bottom edge
  Release(500, 500);  // outside the window
  EXPECT_EQ(HeldKeys(), 0b0001u);
  Press(100, 90);
  Release(100, 150);  // key 2 was not held: nothing changes
  EXPECT_EQ(HeldKeys(), 0b0011u);
  Release(80, 10);
  EXPECT_EQ(HeldKeys(), 0b0010u);
}

// Windows turns a second click soon after the first into a double-click;
// on the board it is a press like the first.
TEST_F(FourKeyWindow, ASecondClickSoonAfterTheFirstPressesTheKeyAgain) {
  Click(100, 90);
  Mouse(WM_LBUTTONDBLCLK, 100, 90);
  EXPECT_EQ(HeldKeys(), 0b0010u);
  Release(100, 90);
  EXPECT_EQ(HeldKeys(), 0u);
}

TEST_F(FourKeyWindow, HeldKeysOutliveTheWindowUntilANewOneOpens) {
  Press(100, 30);
  Press(100, 210);
  Toggle();
  ASSERT_EQ(record->window, nullptr);
  EXPECT_EQ(HeldKeys(), 0b1001u) << "the program still sees them";
  EXPECT_EQ(HeldKeys(), 0b1001u);
  Toggle();
  EXPECT_EQ(HeldKeys(), 0u);
}

TEST_F(FourKeyWindow, RightButtonHoldsNothing) {
  Mouse(WM_RBUTTONDOWN, 100, 30);
  Mouse(WM_RBUTTONUP, 100, 30);
  EXPECT_EQ(HeldKeys(), 0u);
}

// The key icon's top rows: white cap when released, empty (the grey body
// shows through) when the cap is pressed low.
TEST_F(FourKeyWindow, PaintsHeldKeysPressedLow) {
  const COLORREF white = RGB(255, 255, 255), grey = RGB(125, 125, 125);
  auto capTop = [&](int key) {
    return WindowPixels(record->window).At(90 + 15, 26 + 60 * key + 4);
  };
  Press(100, 90);
  for (int key = 0; key < 4; ++key) EXPECT_EQ(capTop(key), key == 1 ? grey : white) << key;
  Release(100, 90);
  EXPECT_EQ(capTop(1), white);
}

// A click repaints the key it holds or releases, and nothing else.
TEST_F(FourKeyWindow, RepaintsOnlyTheKeyThatChanged) {
  WindowPixels{record->window};
  Press(100, 90);
  RECT pending = {};
  ASSERT_TRUE(GetUpdateRect(record->window, &pending, FALSE));
  const RECT key = fourkey::kKeys[1].hit;
  EXPECT_GE(pending.left, key.left);
  EXPECT_LE(pending.right, key.right);
  EXPECT_GE(pending.top, key.top);
  EXPECT_LE(pending.bottom, key.bottom + 3) << "the key with its shadow";
  EXPECT_FALSE(GetUpdateRect(LedColumn(), nullptr, FALSE));
  WindowPixels{record->window};
  Release(300, 300);  // off every key: nothing changes
  EXPECT_FALSE(GetUpdateRect(record->window, nullptr, FALSE));
}

struct ShellCall {
  HWND owner;
  std::string verb, file;
  bool parameters, directory;
  INT show;
};
std::vector<ShellCall> shellCalls;

HINSTANCE WINAPI RecordShellCall(HWND owner, LPCSTR verb, LPCSTR file, LPCSTR parameters,
                                 LPCSTR directory, INT show) {
  shellCalls.push_back({owner, verb ? verb : "", file ? file : "", parameters != nullptr,
                        directory != nullptr, show});
  return reinterpret_cast<HINSTANCE>(33);
}

// The link opens on a button-up inside (5, 255, 100, 265), wherever the
// button went down; the wider hover strip only shows the hand.
TEST_F(FourKeyWindow, LinkOpensTheMakersPageOnButtonUpInsideItsClickArea) {
  ImportDiverter shell(Plugin(), "SHELL32.dll", "ShellExecuteA",
                       reinterpret_cast<void*>(&RecordShellCall));
  ASSERT_TRUE(shell.Active());
  shellCalls.clear();
  const struct {
    int x, y;
    bool opens;
  } ups[] = {{5, 255, true},    {99, 264, true}, {99, 260, true},  {100, 260, false},
             {110, 260, false}, {4, 260, false}, {50, 254, false}, {50, 265, false}};
  for (const auto& up : ups) {
    size_t before = shellCalls.size();
    Release(up.x, up.y);
    EXPECT_EQ(shellCalls.size() - before, up.opens ? 1u : 0u) << up.x << ", " << up.y;
  }
  Press(100, 30);  // down on a key, up on the link
  Release(50, 260);
  ASSERT_FALSE(shellCalls.empty());
  const ShellCall& call = shellCalls.back();
  EXPECT_EQ(call.owner, nullptr);
  EXPECT_EQ(call.verb, "open");
  EXPECT_EQ(call.file, MAKER_WEB_ADDRESS);
  EXPECT_FALSE(call.parameters);
  EXPECT_FALSE(call.directory);
  EXPECT_EQ(call.show, SW_SHOWDEFAULT);
  EXPECT_EQ(HeldKeys(), 0b0001u) << "the key stays held";
}

TEST_F(FourKeyWindow, HandCursorShowsOverTheHoverStrip) {
  HCURSOR hand = LoadCursorA(Plugin(), MAKEINTRESOURCEA(IDC_FOURKEY_POINTING_HAND));
  HCURSOR arrow = LoadCursorA(nullptr, IDC_ARROW);
  ASSERT_NE(hand, nullptr);
  const struct {
    int x, y;
    bool hand;
  } moves[] = {{5, 255, true},  {129, 264, true}, {110, 260, true}, {130, 260, false},
               {4, 260, false}, {50, 254, false}, {50, 265, false}, {100, 30, false}};
  for (const auto& move : moves) {
    Mouse(WM_MOUSEMOVE, move.x, move.y);
    EXPECT_EQ(GetCursor(), move.hand ? hand : arrow) << move.x << ", " << move.y;
  }
}

bool Overlap(const RECT& a, const RECT& b) {
  RECT both;
  return IntersectRect(&both, &a, &b) != FALSE;
}

RECT ChildRect(HWND dialog, HWND child) {
  RECT rect;
  GetWindowRect(child, &rect);
  MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

// Whatever the dialog-unit scale, the child windows must not cover the
// pixels the window paints itself, and the column must still hold all rows.
TEST_F(FourKeyWindow, ControlsLeaveTheKeysAndTheLinkUncovered) {
  const RECT keys = {80, 10, 137, 237};
  const RECT link = {5, 255, 130, 265};
  RECT leds = ChildRect(record->window, LedColumn());
  RECT picture = ChildRect(record->window, GetDlgItem(record->window, -1));
  for (const RECT& child : {leds, picture}) {
    EXPECT_FALSE(Overlap(child, keys));
    EXPECT_FALSE(Overlap(child, link));
  }
  RECT column;
  GetClientRect(LedColumn(), &column);
  EXPECT_GE(column.bottom, 8 * 30);
  EXPECT_EQ(picture.right - picture.left, 211);
  EXPECT_EQ(picture.bottom - picture.top, 260);
}

TEST_F(FourKeyWindow, LinkTextIsBlueInItsPlace) {
  WindowPixels pixels(record->window);
  int blue = 0;
  for (int y = 253; y < 270; ++y) {
    for (int x = 0; x < 140; ++x) {
      if (pixels.At(x, y) == RGB(0, 0, 255)) {
        ++blue;
        EXPECT_TRUE(x >= 5 && y >= 255 && y < 268) << x << ", " << y;
      }
    }
  }
  EXPECT_GT(blue, 40);
}

// The link asks for a 12 px 宋体: with a face of that build (the prefix's
// stand-in, or 宋体 itself) its Chinese characters are drawn about as tall
// as the cell, not shrunk to an 8 px smudge.
TEST_F(FourKeyWindow, LinkIsDrawnAtItsFullHeight) {
  WindowPixels pixels(record->window);
  int top = INT_MAX, bottom = -1;
  for (int y = 250; y < pixels.Height(); ++y) {
    for (int x = 5; x < 30; ++x) {  // 访问
      if (pixels.At(x, y) != RGB(0, 0, 255)) continue;
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  ASSERT_GE(bottom, 0) << "the link is drawn";
  EXPECT_GE(bottom - top + 1, 10);
}

// The template is measured in the units of its own font, the same face as
// the link's, so the window ends just below the lowest thing it shows.
TEST_F(FourKeyWindow, WindowEndsBelowTheLinkAndThePicture) {
  RECT client;
  GetClientRect(record->window, &client);
  const RECT picture = ChildRect(record->window, GetDlgItem(record->window, -1));
  const int lowest = std::max<int>(picture.bottom, 255 + 12);  // the link's cell
  EXPECT_GE(client.bottom, lowest);
  EXPECT_LE(client.bottom, lowest + 12) << "no empty band at the bottom";
  EXPECT_GE(client.right, picture.right);
}

}  // namespace
