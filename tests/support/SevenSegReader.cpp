/*
 * Samples one pixel per segment, at the segment's design position scaled to the client area, and
 * builds the digit's byte from the red ones.
 */
#include "SevenSegReader.h"

#include "SevenSegGeometry.h"

using namespace sevenseg;

namespace {

// Centres of the segments a..g and the point, relative to the digit origin.
const POINT kCentres[8] = {{59, 17},   {112, 68}, {99, 176}, {33, 242},
                           {-18, 175}, {-5, 66},  {47, 117}, {120, 243}};

}  // namespace

POINT SevenSegReader::SegmentCentre(const WindowPixels& pixels, int k, int segment, int digits) {
  // The centres of e and f lie left of the digit origin, so their x is negative until the origin
  // is added.
  int x = kCellWidth * k + kOriginX + kCentres[segment].x;
  int y = kCentres[segment].y;
  // Multiplying before dividing keeps the integer rounding to one truncation.
  return {x * pixels.Width() / (kCellWidth * digits), y * pixels.Height() / kCellHeight};
}

bool SevenSegReader::IsLit(COLORREF colour) {
  return GetRValue(colour) > 200 && GetGValue(colour) < 100 && GetBValue(colour) < 100;
}

uint8_t SevenSegReader::Digit(const WindowPixels& pixels, int k, int digits) {
  // Starts dark and clears a bit per lit segment: a to f lit gives 0xC0, the figure 0.
  uint8_t byte = 0xFF;
  for (int segment = 0; segment < 8; ++segment) {
    POINT at = SegmentCentre(pixels, k, segment, digits);
    if (IsLit(pixels.At(at.x, at.y))) byte &= static_cast<uint8_t>(~(1u << segment));
  }
  return byte;
}

std::vector<uint8_t> SevenSegReader::Digits(const WindowPixels& pixels, int digits) {
  std::vector<uint8_t> bytes;
  for (int k = 0; k < digits; ++k) bytes.push_back(Digit(pixels, k, digits));
  return bytes;
}
