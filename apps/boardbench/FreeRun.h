// A free-running simulation against the wall clock, as the board
// simulator's window runs it, for a number of simulated seconds.
#pragma once

#include "Simulation.h"

// The wall seconds it took.
double FreeRunSeconds(HostSimulator& host, Simulation& simulation, double simulatedSeconds);
