// --disassemble START:END: a listing of the program in code memory,
// labelled with the symbols of its linker map when one lies beside it.
#pragma once

#include <string>

#include "IntelHex.h"
#include "SfrNames.h"

// Prints the listing of a range, START:END, to stdout, with the SFRs and bits
// that chip has by name. Returns the exit code: 0, or 2 for a range that
// names no address.
int ListProgram(const CodeImage& code, Chip chip, const std::string& programPath,
                const std::string& range);
