/*
 * Resets the shared host, loads a program, lets the caller's setUp add to it, and then times turns
 * of the wall clock run until enough cycles have passed.
 */
#include "FreeRun.h"

#include <cstdio>

#include "WallClock.h"
#include "WallClockRun.h"

bool MeasureFreeRun(const std::string& program, double simulatedSeconds,
                    const std::function<bool(HostSimulator&, Simulation&)>& setUp,
                    const std::function<double(HostSimulator&)>& figure, CaseMeasure& measure) {
  HostSimulator& host = HostSimulator::Instance();
  host.Reset();
  Simulation simulation(host);
  std::string message;
  if (!simulation.LoadProgram(program, message)) {
    std::fprintf(stderr, "boardbench: %s\n", message.c_str());
    return false;
  }
  if (!setUp(host, simulation)) return false;
  WallClockRun clock(host, simulation);
  clock.SetPace(0);
  simulation.SetRunning(true);
  // Counted from the present cycle, so cycles already run are not taken off the measured time.
  const uint64_t end =
      simulation.Cycles() + uint64_t(simulatedSeconds * Simulation::kCyclesPerSecond);
  const double start = WallSeconds();
  // A turn that returns false also ends the run, and the measure is still filled in.
  while (simulation.Cycles() < end && clock.Turn()) {
  }
  measure.seconds = WallSeconds() - start;
  measure.figure = figure(host);
  host.Reset();
  return true;
}
