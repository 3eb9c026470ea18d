// The P1 LEDs as the real window shows them: active low, one row per bit,
// on grey.
#include <cstdint>

#include "FourKeyBoard.h"

namespace {

constexpr COLORREF kGrey = RGB(125, 125, 125);
constexpr COLORREF kLitLens = RGB(255, 0, 0);
constexpr COLORREF kDarkLens = RGB(255, 255, 255);
constexpr int kRowPitch = 30;
// A point inside each row's lens, clear of its glint.
constexpr int kLensX = 16;
constexpr int kLensDrop = 15;

class LedColumnView : public FourKeyBoard {
 protected:
  // The LEDs lit in the column now, bit i for row i.
  uint8_t LitRows() {
    WindowPixels pixels(LedColumn());
    uint8_t lit = 0;
    for (int row = 0; row < 8; ++row) {
      COLORREF lens = pixels.At(kLensX, kRowPitch * row + kLensDrop);
      EXPECT_TRUE(lens == kLitLens || lens == kDarkLens)
          << "row " << row << std::hex << " 0x" << lens;
      if (lens == kLitLens) lit |= 1 << row;
    }
    return lit;
  }
};

TEST_F(LedColumnView, LightsTheRowsWhosePinsAreLow) {
  Toggle();
  for (uint8_t p1 : {0x00, 0xFF, 0xFE, 0x7F, 0xA5}) {
    host.ProgramWrite(0x90, p1);
    EXPECT_EQ(LitRows(), static_cast<uint8_t>(~p1)) << "P1 = " << int(p1);
  }
}

TEST_F(LedColumnView, ShowsP1FromBeforeTheWindowOpened) {
  Toggle();
  EXPECT_EQ(LitRows(), 0xFF) << "nothing written yet: P1 is 0 at load";
  Toggle();
  host.ProgramWrite(0x90, 0xF0);
  Toggle();
  EXPECT_EQ(LitRows(), 0x0F);
}

// The label column and the space below the last row are background, and so
// are the control's edges, where the grey border pen runs.
TEST_F(LedColumnView, IsGreyAllOverOutsideTheLedsAndLabels) {
  Toggle();
  host.ProgramWrite(0x90, 0x00);
  WindowPixels pixels(LedColumn());
  ASSERT_GE(pixels.Height(), 8 * kRowPitch);
  const int right = pixels.Width() - 1;
  const int bottom = pixels.Height() - 1;
  const POINT background[] = {{0, 0},  {right, 0},     {0, bottom},  {right, bottom},
                              {1, 1},  {right - 1, 1}, {kLensX, 1},  {kLensX, bottom},
                              {60, 4}, {60, 120},      {right, 150}, {kLensX, 8 * kRowPitch + 1},
                              {31, 7}, {1, 140}};
  for (POINT at : background) {
    EXPECT_EQ(pixels.At(at.x, at.y), kGrey) << at.x << ", " << at.y;
  }
}

// A port write that changes nothing asks for nothing; one that changes a pin
// asks for that pin's LED alone. Printed, the column has its screen pixels.
TEST_F(LedColumnView, RepaintsOnlyTheLedsWhosePinsChanged) {
  Toggle();
  host.ProgramWrite(0x90, 0xA5);
  WindowPixels painted(LedColumn());
  ASSERT_FALSE(GetUpdateRect(LedColumn(), nullptr, FALSE));

  host.ProgramWrite(0x90, 0xA5);
  host.Boards().UpdateWindows();
  EXPECT_FALSE(GetUpdateRect(LedColumn(), nullptr, FALSE));

  host.ProgramWrite(0x90, 0xA5 ^ 0x20);
  RECT pending = {};
  ASSERT_TRUE(GetUpdateRect(LedColumn(), &pending, FALSE));
  EXPECT_GE(pending.top, kRowPitch * 5);
  EXPECT_LE(pending.bottom, kRowPitch * 6);
  EXPECT_LE(pending.right, 32) << "the LED, not its label";
  EXPECT_EQ(LitRows(), static_cast<uint8_t>(~(0xA5 ^ 0x20)));

  for (uint8_t p1 : {0x00, 0x5A, 0xFF}) {
    host.ProgramWrite(0x90, p1);
    const WindowPixels printed(LedColumn());
    const WindowPixels screen(LedColumn(), WindowPixels::From::kScreen);
    int differing = 0;
    for (int y = 0; y < screen.Height(); ++y) {
      for (int x = 0; x < screen.Width(); ++x) differing += printed.At(x, y) != screen.At(x, y);
    }
    EXPECT_EQ(differing, 0) << "P1 = " << int(p1);
  }
}

TEST_F(LedColumnView, DrawsEachRowsLabelBesideItsLed) {
  Toggle();
  WindowPixels pixels(LedColumn());
  for (int row = 0; row < 8; ++row) {
    int ink = 0;
    for (int y = kRowPitch * row + 8; y < kRowPitch * row + 22; ++y) {
      for (int x = 32; x < pixels.Width(); ++x) ink += pixels.At(x, y) == RGB(0, 0, 0);
    }
    EXPECT_GT(ink, 10) << "row " << row;
  }
}

}  // namespace
