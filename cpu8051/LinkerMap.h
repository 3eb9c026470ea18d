// Reads the global symbols from the map file that SDCC's linker writes
// beside a program (PROGRAM.map for PROGRAM.ihx).
#pragma once

#include <istream>
#include <string>

#include "SymbolTable.h"

// False, with the reason, when the text is not a linker map.
bool ReadLinkerMap(std::istream& text, SymbolTable& symbols, std::string& message);

enum class MapStatus {
  kNone,  // no map beside the program
  kLoaded,
  kUnreadable,  // there is one, but it cannot be read or is not a map
};

// The map's path for a program: its own with the extension .map.
std::string MapPathFor(const std::string& programPath);

// Reads the map beside a program into symbols. When it is unreadable the
// message names the file and the reason, and symbols are left as they were.
MapStatus LoadMapFor(const std::string& programPath, SymbolTable& symbols, std::string& message);
