#include "WindowRun.h"

#include <cstdio>

#include "AnsiPath.h"
#include "MainWindow.h"
#include "WallClockRun.h"

namespace {

std::string StatusText(const Simulation& simulation, double speed) {
  char text[256];
  const std::string program = AnsiFileName(simulation.ProgramPath());
  if (simulation.Running()) {
    std::snprintf(text, sizeof text, "Running at %.2fx real time  -  %s", speed, program.c_str());
  } else {
    std::snprintf(text, sizeof text, "Stopped  -  %s", program.c_str());
  }
  return text;
}

}  // namespace

int RunWindow(HostSimulator& host, Simulation& simulation, bool freeRunning) {
  MainWindow window(host, simulation);
  window.SetFreeRunning(freeRunning);
  if (!window.Create(true)) {
    std::fprintf(stderr, "boardsim: cannot create the main window\n");
    return 1;
  }
  simulation.SetRunning(true);
  WallClockRun run(host, simulation);
  while (run.Turn()) {
    run.SetFreeRunning(window.FreeRunning());
    window.SetStatus(StatusText(simulation, run.Speed()));
  }
  return 0;
}
