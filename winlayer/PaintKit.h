#pragma once
#include <windows.h>

#include <cstddef>
#include <deque>

#include "GdiObject.h"
#include "KeptPicture.h"

// The GDI objects of one window's painting (or of one drawing job), made
// once and kept, and released together in the one safe order: every
// picture's context with its bitmap first, then the pens, brushes and fonts.
// An object still selected into a context cannot be deleted (Windows refuses
// and the object leaks), while deleting a context lets go of all it holds.
class PaintKit {
 public:
  PaintKit() = default;
  ~PaintKit() { Release(); }
  PaintKit(const PaintKit&) = delete;
  PaintKit& operator=(const PaintKit&) = delete;

  // The picture with this index, empty until fitted to a size.
  KeptPicture& Picture(size_t index);
  // Each made on its first request and handed out again for the same values.
  CPen& Pen(int style, int width, COLORREF colour);
  CBrush& Brush(COLORREF colour);
  CFont& Font(const LOGFONTA& look);

  void Release();

 private:
  struct PenKept {
    int style, width;
    COLORREF colour;
    CPen pen;
  };
  struct BrushKept {
    COLORREF colour;
    CBrush brush;
  };
  struct FontKept {
    LOGFONTA look;
    CFont font;
  };

  // Deques, so that references handed out stay valid as more are made.
  std::deque<KeptPicture> pictures;
  std::deque<PenKept> pens;
  std::deque<BrushKept> brushes;
  std::deque<FontKept> fonts;
};
