// Where the four-key board paints, in client pixels, its colours, and where
// the mouse finds its keys and link.
#pragma once

#include <windows.h>

#include "BoardKey.h"
#include "FourKeyPorts.h"

namespace fourkey {

constexpr COLORREF kKeyBodyGrey = RGB(125, 125, 125);
constexpr COLORREF kKeyShadowBlack = RGB(0, 0, 0);
constexpr COLORREF kLinkBlue = RGB(0, 0, 255);
constexpr int kKeyPenWidth = 3;

// Key k hangs from its bottom line b = 55 + 60k.
constexpr int KeyBottom(int k) { return 55 + 60 * k; }

// The hit rectangle includes the shadow strip.
constexpr BoardKey KeyAt(int k, const char* label) {
  return KeyOver({80, KeyBottom(k) - 45, 135, KeyBottom(k)}, label);
}

constexpr BoardKey kKeys[kFourKeyCount] = {KeyAt(0, "P3.2"), KeyAt(1, "P3.3"), KeyAt(2, "P3.4"),
                                           KeyAt(3, "P3.5")};

struct KeyDrawing {
  RECT body;        // grey cap, two pixels short of the hit rectangle
  POINT shadow[3];  // along the bottom, then up the right side
  POINT icon;
  POINT label;
};

constexpr KeyDrawing KeyDrawingAt(int k) {
  const int b = KeyBottom(k);
  return {{80, b - 45, 133, b - 2}, {{82, b}, {135, b}, {135, b - 43}}, {90, b - 29}, {90, b - 43}};
}

constexpr KeyDrawing kKeyDrawings[kFourKeyCount] = {KeyDrawingAt(0), KeyDrawingAt(1),
                                                    KeyDrawingAt(2), KeyDrawingAt(3)};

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

}  // namespace fourkey
