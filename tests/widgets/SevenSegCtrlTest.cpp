// The seven-segment control on its own, in a bare window of chosen size.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "SegmentProbe.h"
#include "SevenSegCtrl.h"
#include "SevenSegDrawing.h"
#include "SevenSegGeometry.h"

namespace {

// A borderless pop-up whose client area is exactly the size asked for.
class DisplayWindow {
 public:
  DisplayWindow(SevenSegCtrl& control, int width, int height) {
    window = CreateWindowExA(0, "Static", "", WS_POPUP | WS_VISIBLE, 0, 0, width, height, nullptr,
                             nullptr, GetModuleHandleA(nullptr), nullptr);
    control.SubclassWindow(window);
  }
  ~DisplayWindow() { DestroyWindow(window); }

  HWND window;
};

bool RepaintPending(HWND window) { return GetUpdateRect(window, nullptr, FALSE) != 0; }

// What the display must show: the design drawing of every digit, shrunk in
// one stretch onto a client area of the given size, in the stretch mode a
// new context has.
WindowPixels ShrunkDesign(const std::vector<uint8_t>& bytes, int width, int height) {
  const int digits = static_cast<int>(bytes.size());
  PaintKit kit;
  KeptPicture& drawing = kit.Picture(0);
  drawing.Fit(sevenseg::kCellWidth * digits, sevenseg::kCellHeight);
  for (int k = 0; k < digits; ++k) {
    COLORREF colours[kShapeCount];
    for (int segment = 0; segment < 8; ++segment) {
      colours[segment] = (bytes[k] >> segment) & 1 ? segprobe::kUnlit : segprobe::kLit;
    }
    colours[kBackgroundShape] = segprobe::kBackground;
    DrawDesignDigit(drawing.Dc(), kit, k, colours);
  }
  HWND window = CreateWindowExA(0, "Static", "", WS_POPUP | WS_VISIBLE, 0, 0, width, height,
                                nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
  HDC screen = GetDC(window);
  StretchBlt(screen, 0, 0, width, height, drawing.Dc(), 0, 0, drawing.Width(), drawing.Height(),
             SRCCOPY);
  ReleaseDC(window, screen);
  ValidateRect(window, nullptr);
  WindowPixels pixels(window, WindowPixels::From::kScreen);
  DestroyWindow(window);
  return pixels;
}

int DifferingPixels(const WindowPixels& shown, const WindowPixels& wanted) {
  int differing = 0;
  for (int y = 0; y < wanted.Height(); ++y) {
    for (int x = 0; x < wanted.Width(); ++x) differing += shown.At(x, y) != wanted.At(x, y);
  }
  return differing;
}

// The bytes a user sees as blank, 8., 0, 1 and a lone point.
const uint8_t kShowcase[] = {0xFF, 0x00, 0xC0, 0xF9, 0x7F};
constexpr int kShowcaseCount = sizeof kShowcase;

struct ClientSize {
  int width;
  int height;
};

TEST(SevenSegCtrl, DrawsEachByteStretchedToAnyClientShape) {
  // 1:1, shrunk to half, and squeezed across while stretched down.
  for (ClientSize size : {ClientSize{900, 270}, ClientSize{450, 135}, ClientSize{300, 400}}) {
    SevenSegCtrl control;
    DisplayWindow host(control, size.width, size.height);
    control.SetDigitCount(kShowcaseCount);
    control.SetDigits(kShowcase);
    WindowPixels pixels(host.window);
    ASSERT_EQ(pixels.Width(), size.width);
    const segprobe::Display display{pixels, kShowcaseCount};
    const std::string where = std::to_string(size.width) + "x" + std::to_string(size.height);
    for (int digit = 0; digit < kShowcaseCount; ++digit) {
      display.ExpectShows(digit, kShowcase[digit], where);
    }
  }
}

// Pixel for pixel, at the board's sizes and at odd ones (a cell of a few
// pixels, a hundred digits), before and after some digits change; on screen
// and as printed.
TEST(SevenSegCtrl, ShowsExactlyTheShrinkOfTheDesignDrawing) {
  struct Case {
    int digits, width, height;
  };
  for (Case c :
       {Case{8, 442, 84}, Case{8, 437, 77}, Case{8, 510, 100}, Case{5, 900, 270}, Case{5, 300, 400},
        Case{1, 180, 270}, Case{3, 70, 40}, Case{8, 60, 20}, Case{100, 1000, 27}}) {
    std::vector<uint8_t> bytes(c.digits);
    for (int k = 0; k < c.digits; ++k) bytes[k] = static_cast<uint8_t>(37 * k + 11);
    std::memcpy(bytes.data(), kShowcase, std::min<size_t>(bytes.size(), kShowcaseCount));
    SevenSegCtrl control;
    DisplayWindow host(control, c.width, c.height);
    control.SetDigitCount(c.digits);
    control.SetDigits(bytes.data());
    const std::string where = std::to_string(c.digits) + " digits in " + std::to_string(c.width) +
                              "x" + std::to_string(c.height);
    EXPECT_EQ(DifferingPixels(WindowPixels(host.window), ShrunkDesign(bytes, c.width, c.height)), 0)
        << where;

    bytes.front() = 0x00;
    bytes.back() ^= 0x5A;
    bytes[c.digits / 2] = 0x80;
    control.SetDigits(bytes.data());
    const WindowPixels wanted = ShrunkDesign(bytes, c.width, c.height);
    EXPECT_EQ(DifferingPixels(WindowPixels(host.window), wanted), 0) << where << ", changed";
    EXPECT_EQ(DifferingPixels(WindowPixels(host.window, WindowPixels::From::kScreen), wanted), 0)
        << where << ", changed, on screen";
  }
}

// A byte that did not change asks for nothing; one that did, for its own
// digit's columns, and more than one, for the whole row; a new count, for the
// whole control.
TEST(SevenSegCtrl, RepaintsOnlyTheDigitsWhoseBytesChanged) {
  constexpr int kWidth = 442, kHeight = 84;
  SevenSegCtrl control;
  DisplayWindow host(control, kWidth, kHeight);
  uint8_t bytes[8] = {0xC0, 0xF9, 0xA4, 0xB0, 0x99, 0x92, 0x82, 0xF8};
  control.SetDigitCount(8);
  control.SetDigits(bytes);
  WindowPixels painted(host.window);
  ASSERT_FALSE(RepaintPending(host.window));

  control.SetDigits(bytes);
  EXPECT_FALSE(RepaintPending(host.window));

  bytes[3] = 0x00;
  control.SetDigits(bytes);
  RECT pending = {};
  ASSERT_TRUE(GetUpdateRect(host.window, &pending, FALSE));
  EXPECT_EQ(pending.top, 0);
  EXPECT_EQ(pending.bottom, kHeight);
  EXPECT_GE(pending.left, 3 * kWidth / 8 - 4);
  EXPECT_LE(pending.right, 4 * kWidth / 8 + 4);
  bytes[3] = 0x80;
  control.SetDigits(bytes);
  RECT still = {};
  GetUpdateRect(host.window, &still, FALSE);
  EXPECT_EQ(still.left, pending.left) << "the same digit again asks for nothing more";
  EXPECT_EQ(still.right, pending.right);
  WindowPixels repainted(host.window);
  segprobe::Display{repainted, 8}.ExpectShows(3, 0x80, "digit 3 changed");

  // A second digit while one waits: the whole row, one request.
  bytes[6] = 0x00;
  control.SetDigits(bytes);
  ASSERT_TRUE(GetUpdateRect(host.window, &pending, FALSE));
  EXPECT_GE(pending.left, 6 * kWidth / 8 - 4);
  bytes[1] = 0x00;
  control.SetDigits(bytes);
  ASSERT_TRUE(GetUpdateRect(host.window, &pending, FALSE));
  EXPECT_EQ(pending.left, 0);
  EXPECT_EQ(pending.right, kWidth);
  WindowPixels{host.window};

  control.SetDigitCount(7);
  control.SetDigits(bytes);
  ASSERT_TRUE(GetUpdateRect(host.window, &pending, FALSE));
  EXPECT_EQ(pending.left, 0);
  EXPECT_EQ(pending.right, kWidth);
}

// With no digits there is nothing to copy: the last picture stays on screen,
// although the control still asks to be repainted.
TEST(SevenSegCtrl, CountOfZeroCopiesNothingButStillRepaints) {
  SevenSegCtrl control;
  DisplayWindow host(control, 180, 270);
  const uint8_t eight = 0x00;
  control.SetDigitCount(1);
  control.SetDigits(&eight);
  WindowPixels before(host.window);
  segprobe::Display{before, 1}.ExpectShows(0, eight, "one digit");

  control.SetDigitCount(0);
  control.SetDigits(nullptr);
  EXPECT_TRUE(RepaintPending(host.window));
  WindowPixels after(host.window);
  EXPECT_FALSE(RepaintPending(host.window));
  segprobe::Display{after, 1}.ExpectShows(0, eight, "after count 0");
}

// The buffer holds 100 digits; a larger count must neither copy nor draw
// past it. The canary right behind the control shows any stray write.
TEST(SevenSegCtrl, CountsAboveTheBufferAreKeptWithinIt) {
  struct Guarded {
    SevenSegCtrl control;
    uint8_t canary[256];
  };
  for (uint32_t count : {100u, 101u, 256u, 0xFFFFFFFFu}) {
    Guarded guarded;
    std::memset(guarded.canary, 0x5A, sizeof guarded.canary);
    DisplayWindow host(guarded.control, 1000, 27);
    std::vector<uint8_t> digits(512, 0x00);
    guarded.control.SetDigitCount(count);
    guarded.control.SetDigits(digits.data());
    WindowPixels pixels(host.window);
    for (uint8_t byte : guarded.canary) ASSERT_EQ(byte, 0x5A) << "count " << count;
    // One hundred cells of 10 pixels: the first and last cell hold a lit g.
    EXPECT_EQ(pixels.At(5, 11), segprobe::kLit) << "count " << count;
    EXPECT_EQ(pixels.At(995, 11), segprobe::kLit) << "count " << count;
  }
}

}  // namespace
