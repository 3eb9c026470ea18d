// Where the full board's picture puts things, its colours, and where the
// mouse finds its keys, pulse switch and link. The picture is composed in a
// memory picture whose origin lands on client point kPictureOrigin; hit
// areas are client rectangles of their own.
#pragma once

#include <windows.h>

#include <array>

#include "BoardKey.h"
#include "FullBoardPorts.h"

namespace fullboard {

constexpr COLORREF kFaceGreen = RGB(125, 225, 125);
constexpr COLORREF kPanelGrey = RGB(225, 225, 225);
constexpr COLORREF kShadowBlack = RGB(0, 0, 0);
constexpr int kPenWidth = 2;

constexpr POINT kPictureOrigin = {75, 90};
// The memory picture is this much smaller than the client area.
constexpr SIZE kPictureShrink = {77, 92};

// Keypad: key k = 4 * row + column. Each key is placed by its shadow's
// lower left corner; face, icon and label hang off that corner.
constexpr int kKeyPitchX = 70;
constexpr int kKeyPitchY = 60;
constexpr POINT kFirstKeyCorner = {8, 58};
constexpr RECT kKeyShadow = {0, -45, 55, 0};  // from the corner
constexpr RECT kKeyFace = {-3, -48, 52, -3};  // from the corner
constexpr POINT kKeyIcon = {7, -34};          // from the corner
constexpr POINT kKeyLabel = {19, -44};        // from the corner

// Key k's corner in the memory picture.
constexpr POINT KeyCorner(int k) {
  return {kFirstKeyCorner.x + kKeyPitchX * (k % kKeypadSize),
          kFirstKeyCorner.y + kKeyPitchY * (k / kKeypadSize)};
}

// The LED column reaches over the picture's left border to just short of
// the first key face's pen, so that its labels have room.
constexpr int kLedColumnRight =
    kPictureOrigin.x + kFirstKeyCorner.x + kKeyFace.left - kPenWidth / 2;

constexpr RECT kLogoShadow = {290, 15, 362, 122};
constexpr POINT kLogo = {282, 10};
constexpr RECT kPanelShadow = {288, 138, 360, 238};
constexpr RECT kPanelFace = {285, 135, 357, 235};
constexpr POINT kPanelTitle = {287, 200};
// The pulse count's right end, for characters this wide, and its line.
constexpr int kCountRight = 353;
constexpr int kCountCharWidth = 8;
constexpr int kCountTop = 220;
// The top left corner of the part of the picture any count's text lies in,
// down to the picture's lower right: room for ten characters, right of the
// keys and below the switch.
constexpr POINT kCountArea = {kCountRight - 10 * kCountCharWidth, kCountTop - 2};
constexpr POINT kPulseSwitch = {301, 160};
constexpr POINT kPulseLed = {302, 135};

// Client rectangles, overlapping the drawn switch and logo.
constexpr RECT kPulseSwitchArea = {382, 240, 427, 275};
constexpr RECT kLinkArea = {378, 80, 427, 220};

// The keypad reads F to 0, top row first.
constexpr const char* kKeyLabels[kKeyCount] = {"F", "E", "D", "C", "B", "A", "9", "8",
                                               "7", "6", "5", "4", "3", "2", "1", "0"};

// Key k's face is its hit rectangle, moved into client pixels.
constexpr BoardKey PadKey(int k) {
  const POINT corner = KeyCorner(k);
  const int x = kPictureOrigin.x + corner.x;
  const int y = kPictureOrigin.y + corner.y;
  return KeyOver({x + kKeyFace.left, y + kKeyFace.top, x + kKeyFace.right, y + kKeyFace.bottom},
                 kKeyLabels[k]);
}

constexpr std::array<BoardKey, kKeyCount> PadKeys() {
  std::array<BoardKey, kKeyCount> keys = {};
  for (int k = 0; k < kKeyCount; ++k) keys[k] = PadKey(k);
  return keys;
}

constexpr std::array<BoardKey, kKeyCount> kKeys = PadKeys();

}  // namespace fullboard
