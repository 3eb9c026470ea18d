// The symbols of a program, for whatever takes an address from a person:
// read from the linker map beside the program when there is one.
#pragma once

#include <string>

#include "SymbolTable.h"

// None when there is no map. An unreadable map is said in one line on
// stderr, "<programName>: <map>: <cause>; its symbols are left out", and
// then ignored.
SymbolTable SymbolsBeside(const std::string& programPath, const char* programName);
