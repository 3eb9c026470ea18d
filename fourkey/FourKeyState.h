// Everything of the four-key board that outlives its window: one instance
// for the plug-in's whole life, shared by the watch callbacks and the window.
#pragma once

#include "BoardDescription.h"
#include "FourKeyPorts.h"

struct FourKeyState {
  BoardLife life;
  FourKeyPorts ports;
};

extern FourKeyState fourKeyBoard;
