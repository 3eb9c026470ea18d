// The seven-segment control on its own, in a bare window of chosen size.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "SegmentProbe.h"
#include "SevenSegCtrl.h"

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
