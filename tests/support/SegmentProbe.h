// Reads what a seven-segment display shows: one probe point inside each
// segment and the decimal point of the digit's drawing cell, mapped through
// the stretch onto the control's client area.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "SevenSegGeometry.h"
#include "SevenSegReader.h"
#include "WindowPixels.h"

namespace segprobe {

constexpr COLORREF kLit = RGB(255, 0, 0);
constexpr COLORREF kUnlit = RGB(230, 230, 230);
constexpr COLORREF kBackground = RGB(180, 180, 180);

// The holes of the figure 8, where only the cell's background shows.
constexpr POINT kHoles[2] = {{93, 68}, {89, 175}};

struct Display {
  const WindowPixels& pixels;
  int digitCount;

  COLORREF At(int digit, POINT cell) const {
    const double x = (static_cast<double>(sevenseg::kCellWidth) * digit + cell.x) * pixels.Width() /
                     (sevenseg::kCellWidth * digitCount);
    const double y = cell.y * static_cast<double>(pixels.Height()) / sevenseg::kCellHeight;
    return pixels.At(static_cast<int>(x), static_cast<int>(y));
  }

  // Every segment in the colour its bit asks for, and background between.
  void ExpectShows(int digit, uint8_t segments, const std::string& where) const {
    for (int bit = 0; bit < 8; ++bit) {
      const COLORREF want = (segments >> bit) & 1 ? kUnlit : kLit;
      const POINT inside = SevenSegReader::SegmentCentre(pixels, digit, bit, digitCount);
      EXPECT_EQ(pixels.At(inside.x, inside.y), want)
          << where << ": digit " << digit << " byte 0x" << std::hex << int(segments) << " bit "
          << std::dec << bit;
    }
    for (const POINT& hole : kHoles) {
      EXPECT_EQ(At(digit, hole), kBackground) << where << ": digit " << digit << " hole";
    }
  }
};

}  // namespace segprobe
