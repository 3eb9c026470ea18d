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

void SevenSegCtrl::SetDigits(const uint8_t* digits) {
  const bool countChanged = digitCount != refreshedCount;
  refreshedCount = digitCount;
  if (countChanged) InvalidateRect(nullptr, FALSE);
  CRect client;
  GetClientRect(client);
  const int count = static_cast<int>(digitCount);
  for (int k = 0; k < count; ++k) {
    if (digitBuffer[k] == digits[k]) continue;
    digitBuffer[k] = digits[k];
    const CRect area = SegmentMap::DigitArea(k, client.Width(), client.Height(), count);
    if (!countChanged) InvalidateRect(area, FALSE);
  }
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
  ::GdiFlush();
  for (uint32_t k = 0; k < digitCount; ++k) {
    if (!all && shownDigits[k] == digitBuffer[k]) continue;
    segmentMap.Compose(static_cast<int>(k), digitBuffer, buffer.Pixels());
    shownDigits[k] = digitBuffer[k];
  }
}
