// Machine cycles of every opcode, as listed in the instruction set table.
#pragma once

#include <cstdint>

extern const uint8_t kCycleTable[256];
