// The cell one seven-segment digit is drawn in: the control draws each digit
// at this size, side by side, and stretches the row onto its client area.
// Shapes are given from the digit's origin, which lies kOriginX into its
// cell.
#pragma once

#include <windows.h>

namespace sevenseg {

constexpr int kCellWidth = 180;
constexpr int kCellHeight = 270;
constexpr int kOriginX = 46;

constexpr int kSegmentCount = 7;
constexpr int kSegmentPoints = 6;

// Segments a to g, in bit order: slanted hexagons with pointed ends that
// keep a few pixels clear of each other, so the digit leans right.
constexpr POINT kSegmentShapes[kSegmentCount][kSegmentPoints] = {
    {{0, 15}, {10, 6}, {109, 6}, {118, 15}, {104, 30}, {14, 30}},            // a
    {{118, 24}, {128, 33}, {120, 102}, {108, 112}, {95, 100}, {102, 40}},    // b
    {{106, 116}, {117, 125}, {105, 225}, {94, 235}, {80, 223}, {91, 132}},   // c
    {{92, 240}, {83, 254}, {-16, 254}, {-26, 244}, {-12, 229}, {78, 229}},   // d
    {{-26, 234}, {-10, 220}, {1, 129}, {-13, 116}, {-23, 124}, {-36, 227}},  // e
    {{-14, 112}, {6, 95}, {12, 34}, {-4, 19}, {-12, 28}, {-21, 105}},        // f
    {{-6, 114}, {3, 105}, {92, 105}, {101, 114}, {87, 129}, {8, 129}},       // g
};
constexpr RECT kDecimalPoint = {108, 231, 132, 255};

}  // namespace sevenseg
