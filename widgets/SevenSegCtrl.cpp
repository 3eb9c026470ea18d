#include "SevenSegCtrl.h"

#include <algorithm>
#include <cstring>

#include "SevenSegGeometry.h"

using namespace sevenseg;

namespace {

constexpr COLORREF kBackgroundColour = RGB(180, 180, 180);
constexpr COLORREF kLitColour = RGB(255, 0, 0);
constexpr COLORREF kUnlitColour = RGB(230, 230, 230);

constexpr uint8_t kDecimalPointBit = 0x80;

// A lit or unlit brush and pen pair, selected together.
struct SegmentInk {
  CBrush* brush;
  CPen* pen;
};

void SelectInk(CDC& dc, const SegmentInk& ink) {
  dc.SelectObject(ink.brush);
  dc.SelectObject(ink.pen);
}

void DrawDigit(CDC& dc, int k, uint8_t segments, const SegmentInk& background,
               const SegmentInk& lit, const SegmentInk& unlit) {
  const int x0 = kCellWidth * k + kOriginX;
  SelectInk(dc, background);
  dc.Rectangle(x0 - kOriginX, 0, x0 - kOriginX + kCellWidth, kCellHeight);
  for (int segment = 0; segment < kSegmentCount; ++segment) {
    SelectInk(dc, (segments & (1u << segment)) ? unlit : lit);
    POINT points[kSegmentPoints];
    for (int i = 0; i < kSegmentPoints; ++i) {
      points[i] = {x0 + kSegmentShapes[segment][i].x, kSegmentShapes[segment][i].y};
    }
    dc.Polygon(points, kSegmentPoints);
  }
  SelectInk(dc, (segments & kDecimalPointBit) ? unlit : lit);
  dc.Ellipse(x0 + kDecimalPoint.left, kDecimalPoint.top, x0 + kDecimalPoint.right,
             kDecimalPoint.bottom);
}

}  // namespace

BEGIN_MESSAGE_MAP(SevenSegCtrl, CStatic)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

SevenSegCtrl::SevenSegCtrl()
    : digitCount(4),
      backgroundColour(kBackgroundColour),
      litColour(kLitColour),
      unlitColour(kUnlitColour) {
  // Blank digits until the owner's first SetDigits, which comes before any paint.
  std::memset(digitBuffer, 0xFF, sizeof digitBuffer);
}

void SevenSegCtrl::SetDigitCount(uint32_t count) { digitCount = std::min(count, kMaxDigits); }

void SevenSegCtrl::SetDigits(const uint8_t* digits) {
  // A count of 0 may come with no digits at all.
  if (digitCount > 0) std::memcpy(digitBuffer, digits, digitCount);
  InvalidateRect(nullptr, FALSE);
}

// The paint covers the whole client area, so erasing would only flicker.
BOOL SevenSegCtrl::OnEraseBkgnd(CDC*) { return 0; }

// Composes every digit at design size off screen, then stretches the whole
// row onto the client rectangle in one copy.
void SevenSegCtrl::OnPaint() {
  CPaintDC dc(this);
  CRect client;
  GetClientRect(client);

  CBrush litBrush, unlitBrush, backgroundBrush;
  litBrush.CreateSolidBrush(litColour);
  unlitBrush.CreateSolidBrush(unlitColour);
  backgroundBrush.CreateSolidBrush(backgroundColour);
  CPen litPen, unlitPen, backgroundPen;
  litPen.CreatePen(PS_SOLID, 1, litColour);
  unlitPen.CreatePen(PS_SOLID, 1, unlitColour);
  backgroundPen.CreatePen(PS_SOLID, 1, backgroundColour);
  const SegmentInk lit = {&litBrush, &litPen};
  const SegmentInk unlit = {&unlitBrush, &unlitPen};
  const SegmentInk background = {&backgroundBrush, &backgroundPen};

  const int width = static_cast<int>(digitCount) * kCellWidth;
  CDC memory;
  memory.CreateCompatibleDC(nullptr);
  CBitmap picture;
  picture.CreateCompatibleBitmap(&dc, width, kCellHeight);
  memory.SelectObject(&picture);
  SelectInk(memory, background);

  for (uint32_t k = 0; k < digitCount; ++k) {
    DrawDigit(memory, static_cast<int>(k), digitBuffer[k], background, lit, unlit);
  }
  if (digitCount > 0) {
    dc.StretchBlt(client.left, client.top, client.Width(), client.Height(), &memory, 0, 0, width,
                  kCellHeight, SRCCOPY);
  }

  memory.DeleteDC();
  picture.DeleteObject();
  litBrush.DeleteObject();
  unlitBrush.DeleteObject();
  backgroundBrush.DeleteObject();
  litPen.DeleteObject();
  unlitPen.DeleteObject();
  backgroundPen.DeleteObject();
}
