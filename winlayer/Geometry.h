#pragma once
#include <windows.h>

// Value types that are the plain Win32 structures, so they pass to API calls
// as they stand.
class CPoint : public POINT {
 public:
  CPoint() : POINT{0, 0} {}
  CPoint(int px, int py) : POINT{px, py} {}

  // Mouse messages pack signed 16-bit client coordinates into lParam.
  static CPoint FromLParam(LPARAM lParam) {
    return CPoint(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
  }
};

class CRect : public RECT {
 public:
  CRect() : RECT{0, 0, 0, 0} {}
  CRect(int l, int t, int r, int b) : RECT{l, t, r, b} {}
  CRect(const RECT& other) : RECT(other) {}

  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  // Half-open like the platform's PtInRect: left and top inside, right and bottom outside.
  BOOL PtInRect(POINT point) const { return ::PtInRect(this, point); }

  operator LPRECT() { return this; }
  operator const RECT*() const { return this; }
};
