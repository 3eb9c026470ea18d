/*
 * Gets a program's symbols from its linker map; an unreadable map costs one warning, and the
 * caller still gets a table.
 */
#include "ProgramSymbols.h"

#include <cstdio>

#include "ConsoleText.h"
#include "LinkerMap.h"

SymbolTable SymbolsBeside(const std::string& programPath, const char* programName) {
  SymbolTable symbols;
  std::string message;
  if (LoadMapFor(programPath, symbols, message) == MapStatus::kUnreadable) {
    PrintF(stderr, "%s: %s; its symbols are left out\n", programName, message.c_str());
  }
  return symbols;
}
