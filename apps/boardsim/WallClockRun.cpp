#include "WallClockRun.h"

#include <algorithm>

#include "WallClock.h"

namespace {

// Slices short enough for input to be handled on time at any speed.
constexpr uint64_t kSliceCycles = 20000;
constexpr double kInputSeconds = 0.01;
constexpr double kRefreshSeconds = 1.0 / 30;
constexpr double kSpeedSeconds = 0.5;

}  // namespace

WallClockRun::WallClockRun(HostSimulator& host, Simulation& simulation)
    : host(host), simulation(simulation) {
  RestartPacing(WallSeconds());
}

void WallClockRun::RestartPacing(double now) {
  paceStart = now;
  paceCycles = simulation.Cycles();
}

bool WallClockRun::Turn() {
  double now = WallSeconds();
  if (!simulation.Running()) {
    wasRunning = false;
    speed = 0;
    if (!host.Boards().PumpMessages()) return false;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
    return true;
  }
  if (!wasRunning) {
    speedStart = now;
    speedCycles = simulation.Cycles();
  }
  if (!wasRunning || freeRunning) RestartPacing(now);
  wasRunning = true;

  uint64_t cycles = simulation.Cycles();
  uint64_t due = freeRunning
                     ? cycles + kSliceCycles
                     : paceCycles + uint64_t((now - paceStart) * Simulation::kCyclesPerSecond);
  if (due > cycles) {
    simulation.RunUntil(std::min(due, cycles + kSliceCycles));
  } else {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 1, QS_ALLINPUT);
  }

  now = WallSeconds();
  if (now >= nextRefresh) {
    host.Boards().UpdateWindows();
    nextRefresh = now + kRefreshSeconds;
    nextInput = now + kInputSeconds;
    if (!host.Boards().PumpMessages()) return false;
  } else if (now >= nextInput) {
    nextInput = now + kInputSeconds;
    if (!host.Boards().PumpInput()) return false;
  }
  if (now - speedStart >= kSpeedSeconds) {
    speed = double(simulation.Cycles() - speedCycles) / Simulation::kCyclesPerSecond /
            (now - speedStart);
    speedStart = now;
    speedCycles = simulation.Cycles();
  }
  return true;
}
