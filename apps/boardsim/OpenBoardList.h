// The board windows open now, each with the file name of the plug-in whose
// menu entry opened it.
#pragma once

#include <vector>

#include "HostSimulator.h"

struct OpenBoard {
  HWND window;
  const char* pluginFile;
};

std::vector<OpenBoard> ListOpenBoards(const HostSimulator& host);
