// What the programs print, as the reader sees it. Their strings are 8-bit
// text in the ANSI code page (936 where the boards are used), which is how
// Windows hands over file names; printed as they stand, those bytes are
// garbled on any terminal that reads another code page, a UTF-8 terminal
// under Wine above all. So a console gets the text as UTF-16, which it shows
// in its own way, and a pipe or a file gets it as UTF-8.
//
// Every line a program prints goes through here; plain ASCII comes out the
// same either way.
#pragma once

#include <cstdio>
#include <string>

void PrintWide(FILE* stream, const std::wstring& text);
// Formats as printf does, with 8-bit text in the ANSI code page.
void PrintF(FILE* stream, const char* format, ...) __attribute__((format(printf, 2, 3)));
