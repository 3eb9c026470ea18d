// The runner's disassembly listing: one line per instruction (address,
// bytes, instruction), each code symbol on a line of its own before the
// instruction it names. Without the first two columns it assembles again.
#pragma once

#include <cstdio>

#include "Disassembler.h"

// Lists the instructions that start from first through last.
void PrintListing(std::FILE* out, const CodeImage& code, uint16_t first, uint16_t last,
                  const OperandNames& names);
