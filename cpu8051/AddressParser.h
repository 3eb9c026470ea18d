// Addresses as a person gives them, on a command line or in a go-to box:
// a number, 0x-prefixed hexadecimal or decimal, or the name of a symbol
// from the program's map.
#pragma once

#include <cstdint>
#include <string>

#include "SymbolTable.h"

// False, with a message naming the text, when it is neither a number that
// fits the space (0xFF for internal RAM, 0xFFFF otherwise) nor a name the
// symbols have in that space. A decimal number with a leading zero is
// refused: it is more likely hexadecimal copied from a listing.
bool ParseAddress(const std::string& text, const SymbolTable& symbols, SymbolSpace space,
                  uint16_t& address, std::string& error);
