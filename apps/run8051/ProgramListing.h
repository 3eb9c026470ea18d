// --disassemble START:END: the program's listing, labelled with the symbols
// of its linker map when one lies beside it.
#pragma once

#include <string>

// Prints the listing of a range, START:END, to stdout. Returns the exit
// code: 2 for a range that names no address, 1 for a program that cannot be
// loaded.
int ListProgram(const std::string& programPath, const std::string& range);
