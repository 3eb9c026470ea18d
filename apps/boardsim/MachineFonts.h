// The machine window's fonts, a fixed-pitch one for values, code and memory
// and the system's for labels, and the measures the window lays itself out
// by.
#pragma once

#include <windows.h>

#include <string>

HFONT CreateFixedFont();
HFONT LabelFont();
// The advance of a digit and the height of a line in a font.
SIZE CellOf(HFONT font);
// The width of a text in a font, in pixels.
int TextWidth(HFONT font, const std::wstring& text);
