// Reads the segment bytes back from the pixels of an eight-digit display
// control: each segment's centre in the digit's drawing cell, mapped through
// the stretch onto the control's client area.
#pragma once

#include <cstdint>

#include "WindowPixels.h"

struct SevenSegReader {
  // The segment byte digit k shows (0 bits lit), as the control draws it.
  static uint8_t Digit(const WindowPixels& pixels, int k, int digits = 8);
  // Where segment bit `segment` (0 = a ... 7 = the point) of digit k lands.
  static POINT SegmentCentre(const WindowPixels& pixels, int k, int segment, int digits = 8);
  static bool IsLit(COLORREF colour);
};
