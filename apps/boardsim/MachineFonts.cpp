#include "MachineFonts.h"

namespace {

SIZE Extent(HDC dc, const std::wstring& text) {
  SIZE size = {};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
  return size;
}

}  // namespace

HFONT CreateFixedFont() {
  return CreateFontW(-13, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                     OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                     FIXED_PITCH | FF_MODERN, L"Courier New");
}

HFONT LabelFont() { return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)); }

// Measured on a run of digits: the font a request for Courier New finds
// need not be as wide as its metrics' average says.
SIZE CellOf(HFONT font) {
  HDC dc = GetDC(nullptr);
  HGDIOBJ old = SelectObject(dc, font);
  TEXTMETRICW metrics = {};
  GetTextMetricsW(dc, &metrics);
  const SIZE digits = Extent(dc, L"0123456789");
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  return {(digits.cx + 9) / 10, metrics.tmHeight};
}

int TextWidth(HFONT font, const std::wstring& text) {
  HDC dc = GetDC(nullptr);
  HGDIOBJ old = SelectObject(dc, font);
  const SIZE size = Extent(dc, text);
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  return size.cx;
}
