#pragma once
#include <windows.h>

#include <cstdint>

class CDC;

// Owns at most one GDI object. DeleteObject releases it early (paint
// routines delete in a set order); the destructor releases whatever is left,
// so nothing is deleted twice.
class CGdiObject {
 public:
  CGdiObject() = default;
  virtual ~CGdiObject();
  CGdiObject(const CGdiObject&) = delete;
  CGdiObject& operator=(const CGdiObject&) = delete;

  HGDIOBJ GetSafeHandle() const { return m_hObject; }
  BOOL DeleteObject();

  HGDIOBJ m_hObject = nullptr;

 protected:
  // Refuses a second object while one is held, rather than leak the first.
  template <typename Make>
  BOOL CreateWith(Make make) {
    if (m_hObject) return FALSE;
    m_hObject = make();
    return m_hObject != nullptr;
  }
};

class CPen : public CGdiObject {
 public:
  BOOL CreatePen(int style, int width, COLORREF color);
  operator HPEN() const { return static_cast<HPEN>(m_hObject); }
};

class CBrush : public CGdiObject {
 public:
  BOOL CreateSolidBrush(COLORREF color);
  operator HBRUSH() const { return static_cast<HBRUSH>(m_hObject); }
};

class CBitmap : public CGdiObject {
 public:
  BOOL CreateCompatibleBitmap(CDC* dc, int width, int height);
  // 32 bits a pixel, top row first, with its pixels at hand.
  BOOL CreateTopDownDib(int width, int height, uint32_t** pixels);
  // From this module's own resources.
  BOOL LoadBitmap(UINT id);
  int GetBitmap(BITMAP* info) const;
  operator HBITMAP() const { return static_cast<HBITMAP>(m_hObject); }
};

class CFont : public CGdiObject {
 public:
  BOOL CreateFontIndirect(const LOGFONTA& look);
  operator HFONT() const { return static_cast<HFONT>(m_hObject); }
};
