#include "SegmentMap.h"

#include <algorithm>

#include "SevenSegGeometry.h"

using namespace sevenseg;

namespace {

constexpr uint32_t kWhite = 0xFFFFFF;
// The stretch may round a source column into the neighbouring pixel column.
constexpr int kRoundingMargin = 2;

// The colour code of a shape: white but for the shape's own bit, so that
// ANDed codes keep a cleared bit for every shape that met in the pixel.
constexpr uint32_t CodeOf(int shape) { return kWhite & ~(1u << shape); }

constexpr COLORREF AsColorRef(uint32_t pixel) {
  return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
}

}  // namespace

// Called for every changed digit of every refresh request: plain int
// arithmetic, which no control's size and count can overflow.
CRect SegmentMap::DigitArea(int k, int width, int height, int digits) {
  const int left = k * width / digits - kRoundingMargin;
  const int right = ((k + 1) * width + digits - 1) / digits + kRoundingMargin;
  return CRect(std::max(left, 0), 0, std::min(right, width), height);
}

bool SegmentMap::Fit(int newWidth, int newHeight, int digits, const SegmentColours& newColours) {
  const bool same = newWidth == width && newHeight == height &&
                    digits == static_cast<int>(digitShapes.size()) &&
                    newColours.background == colours.background && newColours.lit == colours.lit &&
                    newColours.unlit == colours.unlit;
  if (same) return false;
  width = newWidth;
  height = newHeight;
  colours = newColours;
  digitShapes.assign(digits, DigitShapes());
  if (width > 0 && height > 0 && digits > 0) FindShapes();
  return true;
}

// One digit at a time is drawn in codes, on white, so that each pixel's code
// belongs to that digit alone, and shrunk clipped to the digit's area: the
// whole row's stretch, so every pixel lands where the row's shrink puts it.
void SegmentMap::FindShapes() {
  const int digits = static_cast<int>(digitShapes.size());
  PaintKit scratch;
  KeptPicture& drawing = scratch.Picture(0);
  KeptPicture& shrunk = scratch.Picture(1);
  if (!drawing.Fit(kCellWidth * digits, kCellHeight) || !shrunk.Fit(width, height)) return;
  CBrush& white = scratch.Brush(AsColorRef(kWhite));
  const CRect whole(0, 0, drawing.Width(), drawing.Height());
  ::FillRect(drawing.Dc(), whole, white);
  COLORREF codes[kShapeCount];
  for (int shape = 0; shape < kShapeCount; ++shape) codes[shape] = AsColorRef(CodeOf(shape));

  for (int k = 0; k < digits; ++k) {
    DigitShapes& digit = digitShapes[k];
    digit.area = DigitArea(k, width, height, digits);
    DrawDesignDigit(drawing.Dc(), scratch, k, codes);
    ::IntersectClipRect(shrunk.Dc(), digit.area.left, digit.area.top, digit.area.right,
                        digit.area.bottom);
    shrunk.Dc().StretchBlt(0, 0, width, height, &drawing.Dc(), 0, 0, drawing.Width(),
                           drawing.Height(), SRCCOPY);
    ::SelectClipRgn(shrunk.Dc(), nullptr);
    ::GdiFlush();
    digit.shapes.resize(static_cast<size_t>(digit.area.Width()) * height);
    uint16_t* out = digit.shapes.data();
    for (int y = 0; y < height; ++y) {
      const uint32_t* row = shrunk.Pixels() + static_cast<size_t>(y) * width;
      for (int x = digit.area.left; x < digit.area.right; ++x) {
        *out++ = static_cast<uint16_t>(~row[x] & ((1u << kShapeCount) - 1));
      }
    }
    const CRect cell(kCellWidth * k, 0, kCellWidth * (k + 1), kCellHeight);
    ::FillRect(drawing.Dc(), cell, white);
  }
}

// A 0 bit lights its segment; a pixel no shape of this digit reaches takes
// nothing from it.
const uint32_t* SegmentMap::ColoursFor(DigitShapes& digit, uint8_t byte) {
  if (digit.colourByte == byte) return digit.colourOf.data();
  digit.colourByte = byte;
  for (uint32_t shapes = 0; shapes < digit.colourOf.size(); ++shapes) {
    uint32_t colour = kWhite;
    if (shapes & (1u << kBackgroundShape)) colour &= colours.background;
    const uint32_t segments = shapes & 0xFF;
    if (segments & ~byte) colour &= colours.lit;
    if (segments & byte) colour &= colours.unlit;
    digit.colourOf[shapes] = colour;
  }
  return digit.colourOf.data();
}

// Near a digit's edges its area overlaps its neighbours'; those pixels AND
// in what every digit reaching them brings. The digit's own colours go in
// first, over its whole area.
void SegmentMap::Compose(int k, const uint8_t* bytes, uint32_t* pixels) {
  const int digits = static_cast<int>(digitShapes.size());
  const CRect& area = digitShapes[k].area;
  auto bring = [&](int j, bool first) {
    DigitShapes& digit = digitShapes[j];
    const uint32_t* colourOf = ColoursFor(digit, bytes[j]);
    const int left = std::max(area.left, digit.area.left);
    const int right = std::min(area.right, digit.area.right);
    const int stride = digit.area.Width();
    for (int y = 0; y < height; ++y) {
      uint32_t* row = pixels + static_cast<size_t>(y) * width;
      const uint16_t* shapes =
          digit.shapes.data() + static_cast<size_t>(y) * stride - digit.area.left;
      if (first) {
        for (int x = left; x < right; ++x) row[x] = colourOf[shapes[x]];
      } else {
        for (int x = left; x < right; ++x) row[x] &= colourOf[shapes[x]];
      }
    }
  };
  bring(k, true);
  for (int j = k - 1; j >= 0 && digitShapes[j].area.right > area.left; --j) bring(j, false);
  for (int j = k + 1; j < digits && digitShapes[j].area.left < area.right; ++j) bring(j, false);
}
