#include "SevenSegCtrl.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr COLORREF kBackgroundColour = RGB(180, 180, 180);
constexpr COLORREF kLitColour = RGB(255, 0, 0);
constexpr COLORREF kUnlitColour = RGB(230, 230, 230);

constexpr uint32_t AsPixel(COLORREF colour) {
  return (uint32_t(GetRValue(colour)) << 16) | (uint32_t(GetGValue(colour)) << 8) |
         GetBValue(colour);
}

}  // namespace

SevenSegCtrl::SevenSegCtrl()
    : digitCount(4),
      backgroundColour(kBackgroundColour),
      litColour(kLitColour),
      unlitColour(kUnlitColour) {
  // Blank digits until the owner's first SetDigits, which comes before any paint.
  std::memset(digitBuffer, 0xFF, sizeof digitBuffer);
  std::memset(shownDigits, 0xFF, sizeof shownDigits);
}

void SevenSegCtrl::SetDigitCount(uint32_t count) { digitCount = std::min(count, kMaxDigits); }

// Called for every refresh request of a scanning program, so it asks the
// window system for as little as it can, a round trip to its server each
// time: a changed digit asks for its own place, but once another waits for
// the paint, for the whole row, and while the whole row waits, a refresh
// only takes in the bytes. The places come from the size the buffer had at
// the last paint; before the first, the whole control is repainted.
void SevenSegCtrl::SetDigits(const uint8_t* digits) {
  if (digitCount != refreshedCount || paintedSize.cx == 0) {
    refreshedCount = digitCount;
    WaitForRow();
  }
  const int count = static_cast<int>(digitCount);
  for (int k = 0; k < count && !rowWaiting; ++k) {
    if (digitBuffer[k] == digits[k]) continue;
    digitBuffer[k] = digits[k];
    if (waitingDigit == k) continue;
    if (waitingDigit != kNoDigit) {
      WaitForRow();
    } else {
      waitingDigit = k;
      InvalidateRect(SegmentMap::DigitArea(k, paintedSize.cx, paintedSize.cy, count), FALSE);
    }
  }
  if (rowWaiting) std::memcpy(digitBuffer, digits, digitCount);
}

void SevenSegCtrl::WaitForRow() {
  rowWaiting = true;
  InvalidateRect(nullptr, FALSE);
}

// With a count of 0 nothing is composed, and the buffer keeps the last
// picture on screen.
void SevenSegCtrl::DoPaint(CDC&, bool redrawAll) {
  KeptPicture& buffer = Buffer();
  const SegmentColours colours = {AsPixel(backgroundColour), AsPixel(litColour),
                                  AsPixel(unlitColour)};
  const bool remapped =
      segmentMap.Fit(buffer.Width(), buffer.Height(), static_cast<int>(digitCount), colours);
  const bool all = redrawAll || remapped || shownCount != digitCount;
  shownCount = digitCount;
  waitingDigit = kNoDigit;
  rowWaiting = false;
  paintedSize = {buffer.Width(), buffer.Height()};
  ::GdiFlush();
  for (uint32_t k = 0; k < digitCount; ++k) {
    if (!all && shownDigits[k] == digitBuffer[k]) continue;
    segmentMap.Compose(static_cast<int>(k), digitBuffer, buffer.Pixels());
    shownDigits[k] = digitBuffer[k];
  }
}
