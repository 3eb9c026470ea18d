// The plug-ins' board windows: opening every one at the start of a run, and
// the ones open now, each with the file name of the plug-in whose menu
// entry opened it.
#pragma once

#include <string>
#include <vector>

#include "HostSimulator.h"

struct OpenBoard {
  HWND window;
  const char* pluginFile;
};

std::vector<OpenBoard> ListOpenBoards(const HostSimulator& host);

// Chooses every plug-in's menu item once. False, with the cause, unless each
// board's window opened.
bool OpenEveryBoard(HostSimulator& host, std::string& failure);
