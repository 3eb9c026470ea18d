// A key of a board as the mouse finds it, in client pixels. The board hit
// tests the rectangle, half-open like PtInRect; a scripted press lands on
// the centre.
#pragma once

#include <windows.h>

struct BoardKey {
  RECT hit;
  const char* label;
  POINT centre;
};

constexpr POINT CentreOf(const RECT& rect) {
  return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

constexpr BoardKey KeyOver(const RECT& hit, const char* label) {
  return {hit, label, CentreOf(hit)};
}
