// The design drawing of one digit of a row: in its 180 x 270 cell, the
// background first, then segments a to g and the point, each shape in a
// colour of its own.
#pragma once

#include "WinLayer.h"

// The shapes of a digit: segments a to g are 0 to 6, in bit order.
enum SevenSegShape { kPointShape = 7, kBackgroundShape = 8, kShapeCount = 9 };

// Digit k of the row lies in cells from x = 180 k.
void DrawDesignDigit(CDC& dc, PaintKit& kit, int k, const COLORREF (&colours)[kShapeCount]);
