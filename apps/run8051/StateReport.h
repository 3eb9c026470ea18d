// The final state of a run as NAME=VALUE lines, all values hexadecimal.
#pragma once

#include <cstdio>

#include "Cpu8051.h"

void PrintState(std::FILE* out, const Cpu8051& cpu, const SfrBus& bus);
