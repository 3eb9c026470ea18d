// What the seven-segment display shows at each pixel, as the shrink of its
// design drawing onto the control would show it, but without drawing or
// shrinking anything in a paint. Found once per client size and digit count
// by shrinking, through the same stretch, a drawing in which every shape of
// one digit has a colour code of its own: where the shrink ANDs several
// source pixels into one (the default stretch mode) or keeps one of them,
// the code says which shapes of that digit meet in the pixel, and the
// pixel's colour is the AND of those shapes' colours.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "SevenSegDrawing.h"
#include "WinLayer.h"

// Colours as the pixels of a 32-bit DIB hold them, 0x00RRGGBB.
struct SegmentColours {
  uint32_t background;
  uint32_t lit;
  uint32_t unlit;
};

class SegmentMap {
 public:
  // The client columns digit k of `digits` may reach across the full
  // height, with room for the stretch's rounding; what a change of that
  // digit invalidates.
  static CRect DigitArea(int k, int width, int height, int digits);

  // Finds the map for this size, count and colours unless it is the one
  // held; true if it was found anew.
  bool Fit(int width, int height, int digits, const SegmentColours& colours);
  // Writes the pixels of digit k's area, for the segment bytes of all the
  // digits, into a top-down 32-bit picture of the map's size.
  void Compose(int k, const uint8_t* bytes, uint32_t* pixels);

 private:
  // One set bit per shape (bit 8 the background) of one digit that the
  // stretch brings into each pixel of the digit's area, row by row.
  struct DigitShapes {
    CRect area;
    std::vector<uint16_t> shapes;
    // Each pixel's colour for a set of shapes, for the byte it was made for.
    std::array<uint32_t, 1u << kShapeCount> colourOf;
    int colourByte = -1;
  };

  void FindShapes();
  const uint32_t* ColoursFor(DigitShapes& digit, uint8_t byte);

  int width = 0;
  int height = 0;
  SegmentColours colours = {};
  std::vector<DigitShapes> digitShapes;
};
