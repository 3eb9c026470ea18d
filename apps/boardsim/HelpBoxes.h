// The Help menu's boxes: how to use the window (its keys from the key
// table), and which program and version this is.
#pragma once

#include <windows.h>

void ShowHowToUse(HWND owner);
void ShowAbout(HWND owner);
