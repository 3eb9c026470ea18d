// The board simulator's command line.
#pragma once

#include <string>
#include <vector>

struct KeyPress {
  std::string key;  // a board key's label, e.g. "5", "PULSE" or "P3.2"
  double down = 0;  // simulated seconds
  double up = 0;
};

struct BoardSimOptions {
  std::vector<std::string> plugins;
  std::string program;  // Intel HEX; empty: the demo of the first board
  bool report = false;
  bool headless = false;
  bool freeRun = false;
  double runFor = 0;  // simulated seconds, headless only
  std::string snapshot;
  std::vector<KeyPress> presses;
};

constexpr const char* kBoardSimUsage =
    "usage: boardsim.exe [--plugin DLL]... [--headless --run-for SECONDS]\n"
    "                    [--snapshot FILE.png] [--press KEY:DOWN:UP]... [--free-run]\n"
    "                    [--report] [PROGRAM.hex]\n";

// False with a message naming the bad argument.
bool ParseOptions(int argc, char** argv, BoardSimOptions& options, std::string& error);
