// Where the four-key board paints, in client pixels, and its colours.
#pragma once

#include <windows.h>

#include "FourKeyPorts.h"

constexpr COLORREF kKeyBodyGrey = RGB(125, 125, 125);
constexpr COLORREF kKeyShadowBlack = RGB(0, 0, 0);
constexpr COLORREF kLinkBlue = RGB(0, 0, 255);
constexpr int kKeyPenWidth = 3;

// Key k's drawing hangs from its bottom line b = 55 + 60k.
struct KeyGeometry {
  RECT hit;         // half-open: right and bottom edges are outside
  RECT body;        // grey cap, two pixels short of the hit rectangle
  POINT shadow[3];  // along the bottom, then up the right side
  POINT icon;
  POINT label;
};

constexpr KeyGeometry KeyAt(int b) {
  return {{80, b - 45, 135, b},
          {80, b - 45, 133, b - 2},
          {{82, b}, {135, b}, {135, b - 43}},
          {90, b - 29},
          {90, b - 43}};
}

constexpr KeyGeometry kKeys[kFourKeyCount] = {KeyAt(55), KeyAt(115), KeyAt(175), KeyAt(235)};

constexpr const char* kKeyLabelTexts[kFourKeyCount] = {"P3.2", "P3.3", "P3.4", "P3.5"};

// The whole key panel, which the window's controls must leave uncovered.
constexpr RECT kKeyPanel = {80, 10, 137, 237};  // shadow pen included

// The link label: the click opens the maker's page, the wider hover area
// shows the hand.
constexpr POINT kLinkTextAt = {5, 255};
constexpr RECT kLinkClick = {5, 255, 100, 265};
constexpr RECT kLinkHover = {5, 255, 130, 265};

// Where the controls of the template may reach, in pixels, so that they
// leave the keys and the link uncovered.
constexpr int kLayoutGap = 2;
constexpr int kLedColumnRight = kKeyPanel.left - kLayoutGap;
constexpr int kLedColumnBottom = kLinkHover.top - kLayoutGap;
constexpr int kPictureLeftmost = kKeyPanel.right + kLayoutGap;

// Resources of this board (the LED icons belong to the LED column).
constexpr UINT kKeyReleasedIcon = 2004;
constexpr UINT kKeyHeldIcon = 2005;
constexpr UINT kHandCursor = 2006;
