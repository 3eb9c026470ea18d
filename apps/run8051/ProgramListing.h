// --disassemble START:END: a listing of the program in code memory,
// labelled with the symbols of its linker map when one lies beside it.
#pragma once

#include <string>

#include "IntelHex.h"

// Prints the listing of a range, START:END, to stdout. Returns the exit
// code: 0, or 2 for a range that names no address.
int ListProgram(const CodeImage& code, const std::string& programPath, const std::string& range);
