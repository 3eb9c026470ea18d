#include "FreeRun.h"

#include "WallClock.h"
#include "WallClockRun.h"

double FreeRunSeconds(HostSimulator& host, Simulation& simulation, double simulatedSeconds) {
  WallClockRun clock(host, simulation);
  clock.SetPace(0);
  simulation.SetRunning(true);
  const uint64_t end =
      simulation.Cycles() + uint64_t(simulatedSeconds * Simulation::kCyclesPerSecond);
  const double start = WallSeconds();
  while (simulation.Cycles() < end && clock.Turn()) {
  }
  return WallSeconds() - start;
}
