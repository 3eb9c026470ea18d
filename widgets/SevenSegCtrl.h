// A row of seven-segment digits with decimal points, one segment byte per
// digit (a 0 bit lights its segment). Each digit shows as its drawing at a
// fixed design size would, stretched with the others to fill the control,
// whatever its shape.
#pragma once

#include <cstdint>

#include "SegmentMap.h"
#include "WinLayer.h"

class SevenSegCtrl : public CBufferedWnd<CStatic> {
 public:
  static constexpr uint32_t kMaxDigits = 100;

  SevenSegCtrl();

  // Counts above the buffer's size are kept at kMaxDigits, so neither the
  // paint nor SetDigits can run past it. Does not repaint.
  void SetDigitCount(uint32_t count);
  // Copies one byte per digit in the current count, byte 0 leftmost, and
  // asks without erasing for a repaint of the digits whose bytes changed
  // (of the whole control when the count did), and for none if none did.
  void SetDigits(const uint8_t* digits);

 protected:
  void DoPaint(CDC& buffer, bool redrawAll) override;

 private:
  // No count yet: nothing asked for or shown.
  static constexpr uint32_t kNoCount = 0xFFFFFFFF;

  uint8_t digitBuffer[kMaxDigits];
  uint32_t digitCount;
  COLORREF backgroundColour;
  COLORREF litColour;
  COLORREF unlitColour;
  // The count SetDigits last asked a repaint for; the count and the bytes
  // the buffer shows.
  uint32_t refreshedCount = kNoCount;
  uint32_t shownCount = kNoCount;
  uint8_t shownDigits[kMaxDigits];
  SegmentMap segmentMap;
};
