// A run in the board simulator's own window, beside the boards already
// open, paced to real time for a 12 MHz crystal, slowed down, or as fast as
// the machine goes, as chosen in the menu or from the start; with the
// debugger and its machine window.
#pragma once

#include "HostSimulator.h"
#include "Options.h"
#include "Simulation.h"

// Returns the exit code: 2 for a --break that is none.
int RunWindow(HostSimulator& host, Simulation& simulation, const BoardSimOptions& options);
