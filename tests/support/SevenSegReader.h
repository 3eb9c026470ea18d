// Reads the segment bytes back from the pixels of an eight-digit display
// control: each segment's centre in the digit's drawing cell, mapped through
// the stretch onto the control's client area.
#pragma once

#include <cstdint>
#include <vector>

#include "WindowPixels.h"

struct SevenSegReader {
  // The segment byte digit k shows (0 bits lit), as the control draws it.
  static uint8_t Digit(const WindowPixels& pixels, int k, int digits = 8);
  // The bytes of all the digits, leftmost first.
  static std::vector<uint8_t> Digits(const WindowPixels& pixels, int digits = 8);
  // Where segment bit `segment` (0 = a ... 7 = the point) of digit k lands.
  static POINT SegmentCentre(const WindowPixels& pixels, int k, int segment, int digits = 8);
  static bool IsLit(COLORREF colour);
};

// Segment bytes of the decimal figures and of the dark digit.
constexpr uint8_t kSegments[10] = {0xC0, 0xF9, 0xA4, 0xB0, 0x99, 0x92, 0x82, 0xF8, 0x80, 0x90};
constexpr uint8_t kBlank = 0xFF;
