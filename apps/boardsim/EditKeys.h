// Single-line edit boxes of the machine window that tell their parent of
// Enter and Esc, which such a box by itself only beeps at: a WM_COMMAND
// with one of these notification codes, the box's handle as its lParam.
#pragma once

#include <windows.h>

#include <string>

constexpr WORD kEditEnter = 0x7F00;
constexpr WORD kEditEscape = 0x7F01;

void ReportEditKeys(HWND edit);

// What a box holds.
std::wstring EditText(HWND edit);
