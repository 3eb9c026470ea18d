/*
 * Makes pens, brushes, bitmaps and fonts through CreateWith, which runs the given GDI call only
 * while the object holds nothing, so DeleteObject must come before a second creation.
 */
#include "GdiObject.h"

#include "App.h"
#include "Dc.h"

CGdiObject::~CGdiObject() { DeleteObject(); }

BOOL CGdiObject::DeleteObject() {
  if (!m_hObject) return FALSE;
  const BOOL deleted = ::DeleteObject(m_hObject);
  // Cleared even when deletion fails, so the object can take a new handle either way.
  m_hObject = nullptr;
  return deleted;
}

BOOL CPen::CreatePen(int style, int width, COLORREF color) {
  return CreateWith([&] { return ::CreatePen(style, width, color); });
}

BOOL CBrush::CreateSolidBrush(COLORREF color) {
  return CreateWith([&] { return ::CreateSolidBrush(color); });
}

BOOL CBitmap::CreateCompatibleBitmap(CDC* dc, int width, int height) {
  return CreateWith([&] { return ::CreateCompatibleBitmap(dc->GetSafeHdc(), width, height); });
}

BOOL CBitmap::CreateTopDownDib(int width, int height, uint32_t** pixels) {
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  // A negative height puts the top row first. Rows of 32-bit pixels need no padding, so at width 4
  // the pixel at x 1, y 2 is pixels[2 * 4 + 1], or pixels[9].
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  // Points into memory that belongs to the bitmap and goes away with it, so the caller must not
  // free it or use it after DeleteObject.
  void* bits = nullptr;
  const BOOL made = CreateWith(
      [&] { return ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0); });
  *pixels = made ? static_cast<uint32_t*>(bits) : nullptr;
  return made;
}

BOOL CBitmap::LoadBitmap(UINT id) {
  return CreateWith([&] { return ::LoadBitmapA(AfxGetResourceHandle(), MAKEINTRESOURCEA(id)); });
}

int CBitmap::GetBitmap(BITMAP* info) const { return ::GetObjectA(m_hObject, sizeof(BITMAP), info); }

BOOL CFont::CreateFontIndirect(const LOGFONTA& look) {
  return CreateWith([&] { return ::CreateFontIndirectA(&look); });
}
