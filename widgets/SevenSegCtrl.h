// A row of seven-segment digits with decimal points, one segment byte per
// digit (a 0 bit lights its segment). The digits are drawn at a fixed design
// size and stretched to fill the control, whatever its shape.
#pragma once

#include <cstdint>

#include "WinLayer.h"

class SevenSegCtrl : public CStatic {
 public:
  static constexpr uint32_t kMaxDigits = 100;

  SevenSegCtrl();

  // Counts above the buffer's size are kept at kMaxDigits, so neither the
  // paint nor SetDigits can run past it. Does not repaint.
  void SetDigitCount(uint32_t count);
  // Copies one byte per digit in the current count, byte 0 leftmost, and
  // asks for a repaint without erasing.
  void SetDigits(const uint8_t* digits);

 protected:
  void OnPaint();
  BOOL OnEraseBkgnd(CDC* dc);

  DECLARE_MESSAGE_MAP()

 private:
  uint8_t digitBuffer[kMaxDigits];
  uint32_t digitCount;
  COLORREF backgroundColour;
  COLORREF litColour;
  COLORREF unlitColour;
};
