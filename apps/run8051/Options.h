// The runner's command line.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct RunOptions {
  std::vector<std::string> plugins;
  uint64_t steps = 0;
  std::string program;
};

// Fills options from argv; on a mistake returns false and says why in error.
bool ParseOptions(int argc, char** argv, RunOptions& options, std::string& error);
