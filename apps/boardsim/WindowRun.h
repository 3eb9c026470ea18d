// A run in the board simulator's own window, beside the boards already
// open, paced to real time for a 12 MHz crystal or, when chosen (in the menu
// or from the start), as fast as the machine goes.
#pragma once

#include "HostSimulator.h"
#include "Simulation.h"

int RunWindow(HostSimulator& host, Simulation& simulation, bool freeRunning);
