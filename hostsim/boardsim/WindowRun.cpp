/*
 * Runs the simulation in the thread that owns the windows, alternating short slices with message
 * handling. The cycles due are worked out from the wall time since the pacing period began, so
 * rounding and late slices do not add up. Boards are refreshed and the status line renewed at
 * their own intervals within the same loop.
 */
#include "WindowRun.h"

#include <algorithm>
#include <cstdio>

#include "HostWindow.h"

namespace {

// A slice short enough to keep the windows responsive.
constexpr uint64_t kMaxSliceCycles = Simulation::kCyclesPerSecond / 100;
constexpr double kRefreshSeconds = 1.0 / 30;
constexpr double kStatusSeconds = 0.5;

class WallClock {
 public:
  WallClock() {
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&start);
  }
  double Seconds() const {
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return double(now.QuadPart - start.QuadPart) / double(frequency.QuadPart);
  }

 private:
  LARGE_INTEGER frequency, start;
};

std::string StatusText(const Simulation& simulation, double speed) {
  char text[256];
  std::string program = simulation.ProgramPath();
  // Without a separator find_last_of gives npos, and npos + 1 is 0: the whole text stays.
  program = program.substr(program.find_last_of("\\/") + 1);
  if (simulation.Running()) {
    std::snprintf(text, sizeof text, "Running at %.2fx real time  -  %s", speed, program.c_str());
  } else {
    std::snprintf(text, sizeof text, "Stopped  -  %s", program.c_str());
  }
  return text;
}

}  // namespace

int RunWindow(HostSimulator& host, Simulation& simulation) {
  HostWindow window(host, simulation);
  if (!window.Create(true)) {
    std::fprintf(stderr, "boardsim: cannot create the main window\n");
    return 1;
  }
  for (size_t i = 0; i < host.MenuEntryCount(); ++i) host.ChooseMenuItem(i);
  simulation.SetRunning(true);

  WallClock wall;
  double paceStart = wall.Seconds();
  uint64_t paceCycles = simulation.Cycles();
  double nextRefresh = 0, nextStatus = 0, speedStart = paceStart;
  uint64_t speedCycles = paceCycles;
  double speed = 0;
  bool wasRunning = true;
  while (host.PumpMessages()) {
    double now = wall.Seconds();
    // Without a fresh start, a resumed simulation would race to make up the time it stood still.
    if (simulation.Running() != wasRunning || window.FreeRunning()) {
      paceStart = now;  // a stop or free run ends the pacing period
      paceCycles = simulation.Cycles();
      wasRunning = simulation.Running();
    }
    if (!simulation.Running()) {
      window.SetStatus(StatusText(simulation, 0));
      // Sleeps without using the processor until a new message arrives.
      WaitMessage();
      continue;
    }
    uint64_t due = window.FreeRunning()
                       ? simulation.Cycles() + kMaxSliceCycles
                       : paceCycles + uint64_t((now - paceStart) * Simulation::kCyclesPerSecond);
    // Being 20 ms behind means two slices of at most 10 ms, with messages handled in between.
    if (due > simulation.Cycles()) {
      simulation.RunUntil(std::min(due, simulation.Cycles() + kMaxSliceCycles));
    } else {
      // Level with real time or ahead of it: wait 1 ms, or less if a message arrives.
      MsgWaitForMultipleObjects(0, nullptr, FALSE, 1, QS_ALLINPUT);
    }
    if (now >= nextRefresh) {
      host.UpdateWindows();
      nextRefresh = now + kRefreshSeconds;
    }
    if (now >= nextStatus) {
      // Half a simulated second in half a wall second shows as 1.00x. The lower bound keeps a very
      // short interval from dividing by zero.
      speed = double(simulation.Cycles() - speedCycles) / Simulation::kCyclesPerSecond /
              std::max(1e-6, now - speedStart);
      speedStart = now;
      speedCycles = simulation.Cycles();
      window.SetStatus(StatusText(simulation, speed));
      nextStatus = now + kStatusSeconds;
    }
  }
  return 0;
}
