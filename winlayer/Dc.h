#pragma once
#include <windows.h>

#include "GdiObject.h"
#include "Geometry.h"
#include "WinString.h"

class CWnd;

// A device context. One made by CreateCompatibleDC is owned and deleted by
// DeleteDC or the destructor; an attached one is only borrowed.
class CDC {
 public:
  CDC() = default;
  explicit CDC(HDC borrowed) : m_hDC(borrowed) {}
  virtual ~CDC();
  CDC(const CDC&) = delete;
  CDC& operator=(const CDC&) = delete;

  HDC GetSafeHdc() const { return m_hDC; }
  operator HDC() const { return m_hDC; }
  BOOL Attach(HDC borrowed);
  HDC Detach();

  // A memory context compatible with the given one, or with the screen.
  BOOL CreateCompatibleDC(CDC* dc);
  BOOL DeleteDC();

  // Each returns the handle of the object it replaced, which the plain
  // handle overload selects back.
  HPEN SelectObject(CPen* pen);
  HBRUSH SelectObject(CBrush* brush);
  HBITMAP SelectObject(CBitmap* bitmap);
  HFONT SelectObject(CFont* font);
  HGDIOBJ SelectObject(HGDIOBJ object);

  BOOL Rectangle(int left, int top, int right, int bottom);
  BOOL Rectangle(const RECT& rect);
  BOOL Ellipse(int left, int top, int right, int bottom);
  BOOL Polygon(const POINT* points, int count);
  CPoint MoveTo(int x, int y);
  BOOL LineTo(int x, int y);
  BOOL TextOut(int x, int y, const char* text, int length);
  BOOL TextOut(int x, int y, const CString& text);
  COLORREF SetTextColor(COLORREF color);
  int SetBkMode(int mode);
  BOOL BitBlt(int x, int y, int width, int height, CDC* source, int sourceX, int sourceY,
              DWORD rop);
  BOOL StretchBlt(int x, int y, int width, int height, CDC* source, int sourceX, int sourceY,
                  int sourceWidth, int sourceHeight, DWORD rop);
  BOOL DrawIcon(int x, int y, HICON icon);
  // The size DrawIcon draws every icon at, the system's icon size.
  static SIZE DrawnIconSize();

  HDC m_hDC = nullptr;

 private:
  bool m_owned = false;
};

// The context of one WM_PAINT: BeginPaint on construction, EndPaint on
// destruction.
class CPaintDC : public CDC {
 public:
  explicit CPaintDC(CWnd* wnd);
  ~CPaintDC() override;

  PAINTSTRUCT m_ps;

 private:
  HWND m_hWnd;
};
