/*
 * Caches GDI objects by the values they were made from; entries stay until Release, so
 * ever-changing values make the lists, and the linear searches, grow.
 */
#include "PaintKit.h"

#include <cstring>

// Fills gaps with empty pictures: index 2 on an empty kit makes three.
KeptPicture& PaintKit::Picture(size_t index) {
  while (pictures.size() <= index) pictures.emplace_back();
  return pictures[index];
}

CPen& PaintKit::Pen(int style, int width, COLORREF colour) {
  for (PenKept& kept : pens) {
    if (kept.style == style && kept.width == width && kept.colour == colour) return kept.pen;
  }
  // The entry stays even if creation fails, so the same request later returns the same empty pen
  // without another try.
  PenKept& made = pens.emplace_back();
  made.style = style;
  made.width = width;
  made.colour = colour;
  made.pen.CreatePen(style, width, colour);
  return made.pen;
}

CBrush& PaintKit::Brush(COLORREF colour) {
  for (BrushKept& kept : brushes) {
    if (kept.colour == colour) return kept.brush;
  }
  BrushKept& made = brushes.emplace_back();
  made.colour = colour;
  made.brush.CreateSolidBrush(colour);
  return made.brush;
}

CFont& PaintKit::Font(const LOGFONTA& look) {
  for (FontKept& kept : fonts) {
    // Compares every byte, including those after the face name's terminator, so callers should
    // zero the structure before filling it.
    if (std::memcmp(&kept.look, &look, sizeof look) == 0) return kept.font;
  }
  FontKept& made = fonts.emplace_back();
  made.look = look;
  made.font.CreateFontIndirect(look);
  return made.font;
}

// Ends the life of all objects handed out, so references from earlier requests must not be used
// afterwards.
void PaintKit::Release() {
  pictures.clear();
  pens.clear();
  brushes.clear();
  fonts.clear();
}
