// Where the windows of one run of the board simulator open, as plain
// geometry: inside the work area, beside the windows of other runs while
// there is room, cascaded when there is none, and never exactly on top of
// another window. All rectangles are outer window rectangles in screen
// pixels.
#pragma once

#include <windows.h>

#include <vector>

// A run's windows as a group: the host window on top, its boards in a row
// beneath it, the first one under the host window's left edge.
// sizes: the host window's first, then the boards'. taken: the windows of
// other runs. Returns a top-left point per size.
std::vector<POINT> PlaceRun(const RECT& work, const std::vector<SIZE>& sizes,
                            const std::vector<RECT>& taken);

// A remembered place, moved inside the work area as far as the window fits,
// and off the top-left corner of every window in others.
POINT KeepOnScreen(POINT place, SIZE size, const RECT& work, const std::vector<RECT>& others);
