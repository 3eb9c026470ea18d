// A program run free against the wall clock, as the board simulator's
// window runs it, for a number of simulated seconds, in a host of its own.
#pragma once

#include <functional>
#include <string>

#include "CaseTable.h"
#include "Simulation.h"

// setUp adds what the run goes with (a board, a terminal) once the program
// is loaded; false, having said why on stderr, when it cannot. The measure
// gets the run's wall seconds and, taken at its end, figure's count; then
// the host is reset.
bool MeasureFreeRun(const std::string& program, double simulatedSeconds,
                    const std::function<bool(HostSimulator&, Simulation&)>& setUp,
                    const std::function<double(HostSimulator&)>& figure, CaseMeasure& measure);
