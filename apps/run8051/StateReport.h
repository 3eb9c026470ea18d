// The final state of a run as NAME=VALUE lines: why the run ended, then the
// machine, every value hexadecimal.
#pragma once

#include <cstdio>
#include <string>

#include "Cpu8051.h"

// stop is "steps", or "break " and the break as it was given.
void PrintState(std::FILE* out, const std::string& stop, const Cpu8051& cpu, const SfrBus& bus);
