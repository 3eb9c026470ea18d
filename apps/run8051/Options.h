// The runner's command line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "MachineOptions.h"
#include "TraceOptions.h"

struct RunOptions {
  std::vector<std::string> plugins;
  uint64_t steps = UINT64_MAX;  // a cap: a break may end the run first
  std::string program;
  std::string disassemble;  // START:END to list, or empty to run
  TraceSettings trace;
  MachineSettings machine;
  std::string stateFile;  // "": standard output
};

// Fills options from argv. Returns nothing when the run should go on, else
// the exit code, with the usage, the version or the error already printed.
std::optional<int> ReadOptions(int argc, char** argv, RunOptions& options);
