// The options both programs take for the chip, its serial line and where a
// run stops: --cpu 8051|8052, --serial-in FILE, --serial-out FILE and
// --break WHERE.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "SfrNames.h"

struct MachineSettings {
  Chip chip = kChip8051;
  std::string serialIn;   // "" none, "-" standard input
  std::string serialOut;  // "" none, "-" standard output
  std::vector<std::string> breaks;  // as given; read once the program's symbols are known
};

// Rows of an option table.
CommandLine::Option CpuOption(MachineSettings& settings);
CommandLine::Option SerialInOption(MachineSettings& settings);
CommandLine::Option SerialOutOption(MachineSettings& settings);
CommandLine::Option BreakOption(MachineSettings& settings);

// The number the host names the processor by to the plug-ins (code 0).
uint32_t ProcessorNumber(Chip chip);
