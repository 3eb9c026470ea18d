/*
 * Paints one digit by shifting the shared geometry to that digit's cell and giving each shape the
 * colour at its own index.
 */
#include "SevenSegDrawing.h"

#include "SevenSegGeometry.h"

using namespace sevenseg;

namespace {

// Outline and fill in one colour: a shape is exactly its own pixels.
void UseInk(CDC& dc, PaintKit& kit, COLORREF colour) {
  dc.SelectObject(&kit.Brush(colour));
  dc.SelectObject(&kit.Pen(PS_SOLID, 1, colour));
}

}  // namespace

void DrawDesignDigit(CDC& dc, PaintKit& kit, int k, const COLORREF (&colours)[kShapeCount]) {
  // For k = 2 the origin is 180 * 2 + 46 = 406, and the cell starts at 360.
  const int x0 = kCellWidth * k + kOriginX;
  UseInk(dc, kit, colours[kBackgroundShape]);
  // The filled rectangle must come first, or it would cover the segments.
  dc.Rectangle(x0 - kOriginX, 0, x0 - kOriginX + kCellWidth, kCellHeight);
  for (int segment = 0; segment < kSegmentCount; ++segment) {
    UseInk(dc, kit, colours[segment]);
    POINT points[kSegmentPoints];
    for (int i = 0; i < kSegmentPoints; ++i) {
      points[i] = {x0 + kSegmentShapes[segment][i].x, kSegmentShapes[segment][i].y};
    }
    dc.Polygon(points, kSegmentPoints);
  }
  UseInk(dc, kit, colours[kPointShape]);
  dc.Ellipse(x0 + kDecimalPoint.left, kDecimalPoint.top, x0 + kDecimalPoint.right,
             kDecimalPoint.bottom);
}
