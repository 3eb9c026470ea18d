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
  // asks without erasing for a repaint of the digit whose byte changed (of
  // the whole control when more did, or the count), and for none if none did.
  void SetDigits(const uint8_t* digits);

 protected:
  void DoPaint(CDC& buffer, bool redrawAll) override;

 private:
  // Asks for a repaint of the whole control.
  void WaitForRow();

  // No count yet: nothing asked for or shown.
  static constexpr uint32_t kNoCount = 0xFFFFFFFF;

  // What SetDigits reads on every refresh request, together.
  uint32_t digitCount;
  // The count SetDigits last asked a repaint for.
  uint32_t refreshedCount = kNoCount;
  // What waits for the paint since the buffer last took the digits in: one
  // digit's place, or the whole row. And the buffer's size then (none before
  // the first paint).
  static constexpr int kNoDigit = -1;
  int waitingDigit = kNoDigit;
  bool rowWaiting = false;
  SIZE paintedSize = {0, 0};
  uint8_t digitBuffer[kMaxDigits];

  COLORREF backgroundColour;
  COLORREF litColour;
  COLORREF unlitColour;
  // The count and the bytes the buffer shows.
  uint32_t shownCount = kNoCount;
  uint8_t shownDigits[kMaxDigits];
  SegmentMap segmentMap;
};
