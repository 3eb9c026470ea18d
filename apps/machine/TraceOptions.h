// The trace options both programs take: --trace FILE.vcd and --trace-limit MB.
#pragma once

#include <cstdint>
#include <string>

#include "CommandLine.h"

struct TraceSettings {
  static constexpr uint64_t kDefaultLimitMb = 64;
  static constexpr uint64_t kLargestLimitMb = 1 << 20;  // a terabyte

  bool wanted = false;
  std::string path;
  uint64_t limitMb = kDefaultLimitMb;  // a megabyte is 2^20 bytes
  bool limitGiven = false;
};

// Rows of an option table: --trace and --trace-limit.
CommandLine::Option TraceOption(TraceSettings& settings);
CommandLine::Option TraceLimitOption(TraceSettings& settings);

// What is wrong with the options together, or "".
std::string TraceOptionsMistake(const TraceSettings& settings);
