// Where a user clicks to press a board key named by its label: "0".."F" and
// "PULSE" on the full board, "P3.2".."P3.5" on the four-key board; and which
// board key a key of the PC keyboard presses.
#pragma once

#include <windows.h>

#include <string>

#include "HostSimulator.h"

struct KeyPlace {
  HWND board = nullptr;  // the open board window that has the key
  POINT point = {};      // client point in the middle of the key
};

// Finds the key among the open boards of the loaded plug-ins.
bool FindKey(const HostSimulator& host, const std::string& label, KeyPlace& place);

// True if some board of that plug-in file name has a key with this label.
bool IsKeyLabel(const std::string& label);

// The key that a key of the PC keyboard presses on an open board window:
// the keypad's 0-9 and A-F on the full board, 2-5 for P3.2-P3.5 on the
// four-key board, from the digit row or the number pad alike.
bool FindKeyOfKeyboard(const HostSimulator& host, HWND board, UINT virtualKey, KeyPlace& place);
