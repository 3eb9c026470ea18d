// The board simulator's command line.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "MachineOptions.h"
#include "SpeedSettings.h"
#include "TraceOptions.h"

struct KeyPress {
  std::string key;  // a board key's label, e.g. "5", "PULSE" or "P3.2"
  double down = 0;  // simulated seconds
  double up = 0;
};

struct BoardSimOptions {
  std::vector<std::string> plugins;  // none: the full board on the 8051, no board on the 8052
  std::string program;               // Intel HEX; empty: the demo of the first board
  bool report = false;
  bool headless = false;
  CommandId speed = kRealTimeCommand;  // of a window run, as the menu sets it
  bool machineWindow = false;          // a window run opens the machine window
  double runFor = 0;                   // simulated seconds, headless only
  std::string snapshot;
  std::vector<KeyPress> presses;
  TraceSettings trace;
  MachineSettings machine;  // serial files headless only
};

// Fills options from argv. Returns nothing when the run should go on, else
// the exit code, with the usage, the version or the error already printed.
std::optional<int> ReadOptions(int argc, char** argv, BoardSimOptions& options);
