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

}  // namespace

BEGIN_MESSAGE_MAP(LedColumnCtrl, CStatic)
ON_WM_PAINT()
END_MESSAGE_MAP()

void LedColumnCtrl::Refresh() { InvalidateRect(nullptr, FALSE); }

// Composes the column off screen and copies it in one blit, so frequent
// port updates never show a half-drawn column.
void LedColumnCtrl::OnPaint() {
  CPaintDC dc(this);
  CRect client;
  GetClientRect(client);
  const int width = client.Width();
  const int height = client.Height();

  CPen pen;
  pen.CreatePen(PS_SOLID, kBorderWidth, kBackground);
  CBrush brush;
  brush.CreateSolidBrush(kBackground);
  CDC memory;
  memory.CreateCompatibleDC(nullptr);
  CBitmap buffer;
  buffer.CreateCompatibleBitmap(&dc, width, height);
  memory.SelectObject(&buffer);
  memory.SelectObject(&pen);
  memory.SelectObject(&brush);

  DrawColumn(memory, width, height);
  dc.StretchBlt(0, 0, width, height, &memory, 0, 0, width, height, SRCCOPY);

  memory.DeleteDC();
  buffer.DeleteObject();
  brush.DeleteObject();
  pen.DeleteObject();
}

// Rows go top to bottom so that each icon's transparent lower edge lies
// under the next row's drawing.
void LedColumnCtrl::DrawColumn(CDC& dc, int width, int height) const {
  HICON lit = AfxGetApp()->LoadIcon(IDI_LED_LIT);
  HICON dark = AfxGetApp()->LoadIcon(IDI_LED_DARK);
  dc.Rectangle(0, 0, width, height);
  dc.SetBkMode(TRANSPARENT);
  for (int row = 0; row < kRowCount; ++row) {
    const int top = kRowPitch * row;
    dc.TextOut(kLabelX, top + kLabelDrop, kRowLabels[row],
               static_cast<int>(std::strlen(kRowLabels[row])));
    const bool high = (portValue >> row) & 1;
    dc.DrawIcon(kIconX, top, high ? dark : lit);
  }
}
