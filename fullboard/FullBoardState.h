// Everything of the full board that outlives its window: one instance for
// the plug-in's whole life, shared by the watch callbacks and the window.
#pragma once

#include <cstdint>

#include "BoardDescription.h"
#include "FullBoardPorts.h"

struct FullBoardState {
  BoardLife life;
  FullBoardPorts ports;
  // Halves the timer's rate for the pulse source. It belongs to the board,
  // not to a window, so a new window's first pulse step comes on its first
  // or second tick.
  uint32_t tickParity = 0;
};

extern FullBoardState fullBoard;
