#include "LedColumnCtrl.h"

#include <cstring>

namespace {

constexpr COLORREF kBackground = RGB(125, 125, 125);
constexpr int kBorderWidth = 3;
constexpr int kRowCount = 8;
constexpr int kRowPitch = 30;
constexpr int kIconX = 0;
constexpr int kLabelX = 32;
constexpr int kLabelDrop = 8;  // a label sits this far below its icon's top

const char* const kRowLabels[kRowCount] = {"P1.0", "P1.1", "P1.2", "P1.3",
                                           "P1.4", "P1.5", "P1.6", "P1.7"};

// Where row's LED differs between lit and dark: its icon down to the next
// row; the icon's two lowest rows, which reach into the next row, are clear.
CRect LedArea(int row) {
  return CRect(kIconX, kRowPitch * row, kIconX + CDC::DrawnIconSize().cx, kRowPitch * (row + 1));
}

uint8_t ChangedRows(uint8_t now, uint16_t before) {
  return before > 0xFF ? 0xFF : static_cast<uint8_t>(now ^ before);
}

}  // namespace

// One request for the LEDs from the first changed to the last: those between
// cost the paint a copy of their unchanged pixels, a request a round trip to
// the window system.
void LedColumnCtrl::Refresh() {
  const uint8_t changed = ChangedRows(portValue, refreshedValue);
  refreshedValue = portValue;
  if (!changed) return;
  int first = 0;
  while (!(changed & (1u << first))) ++first;
  int last = kRowCount - 1;
  while (!(changed & (1u << last))) --last;
  const CRect area(LedArea(first).left, LedArea(first).top, LedArea(last).right,
                   LedArea(last).bottom);
  InvalidateRect(area, FALSE);
}

void LedColumnCtrl::DoPaint(CDC& buffer, bool redrawAll) {
  const uint8_t changed = redrawAll ? 0xFF : ChangedRows(portValue, shownValue);
  shownValue = portValue;
  for (int row = 0; row < kRowCount; ++row) {
    if (!(changed & (1u << row))) continue;
    const bool high = (portValue >> row) & 1;
    const CRect area = LedArea(row);
    buffer.BitBlt(area.left, area.top, area.Width(), area.Height(),
                  &Layer(high ? kAllDark : kAllLit), area.left, area.top, SRCCOPY);
  }
}

// Rows go top to bottom so that each icon's clear lower edge lies under the
// next row's drawing. No font and no text colour are chosen: the labels are
// black in the context's default font.
void LedColumnCtrl::DrawLayer(CDC& dc, int layer) {
  CRect client;
  GetClientRect(client);
  dc.SelectObject(&Kit().Pen(PS_SOLID, kBorderWidth, kBackground));
  dc.SelectObject(&Kit().Brush(kBackground));
  dc.Rectangle(0, 0, client.Width(), client.Height());
  dc.SetBkMode(TRANSPARENT);
  const HICON led = AfxGetApp()->LoadIcon(layer == kAllLit ? IDI_LED_LIT : IDI_LED_DARK);
  for (int row = 0; row < kRowCount; ++row) {
    const int top = kRowPitch * row;
    dc.TextOut(kLabelX, top + kLabelDrop, kRowLabels[row],
               static_cast<int>(std::strlen(kRowLabels[row])));
    dc.DrawIcon(kIconX, top, led);
  }
}
