#include "Slowdown.h"

#include <cstdio>
#include <string>

#include "FreeRun.h"

namespace {

constexpr double kSimulatedSeconds = 60.0;
// The cases run in turn this many rounds, and each keeps its fastest run,
// the one least disturbed by the rest of the machine.
constexpr int kRounds = 5;

const char* const kPrograms[] = {"scan-steady", "scan-changing"};

struct Case {
  const char* column;
  const char* plugin;  // none for the bare run
  bool open;
};

// The bare run first: the others are compared with it.
constexpr Case kCases[] = {
    {"bare s", nullptr, false},
    {"Trevalon closed s", "Trevalon.dll", false},
    {"Trevalon open s", "Trevalon.dll", true},
    {"Quennet closed s", "Quennet.dll", false},
    {"Quennet open s", "Quennet.dll", true},
};
constexpr int kCaseCount = sizeof kCases / sizeof kCases[0];
// The full board's requests are the ones shown: the programs drive its display.
constexpr int kRefreshCase = 2;

struct Measure {
  double seconds = 0;
  size_t refreshes = 0;
};

bool RunOnce(const std::string& program, const Case& run, Measure& measure) {
  HostSimulator& host = HostSimulator::Instance();
  host.Reset();
  Simulation simulation(host);
  std::string message;
  if (!simulation.LoadProgram(program, message)) {
    std::fprintf(stderr, "boardbench: %s\n", message.c_str());
    return false;
  }
  if (run.plugin) {
    if (!host.Plugins().Load(run.plugin)) {
      std::fprintf(stderr, "boardbench: %s\n", host.Plugins().LastError());
      return false;
    }
    if (run.open) host.Boards().ChooseMenuItem(0);
    // Timed from an open window on: its first paint, which makes what the
    // window keeps, is the opening's cost, not the running's.
    host.Boards().PumpMessages();
  }
  measure.seconds = FreeRunSeconds(host, simulation, kSimulatedSeconds);
  measure.refreshes = host.Boards().RefreshRequestCount();
  host.Reset();
  return true;
}

}  // namespace

bool PrintSlowdowns() {
  std::printf("%-14s %8s", "program", kCases[0].column);
  for (int index = 1; index < kCaseCount; ++index) std::printf(" %18s", kCases[index].column);
  std::printf(" %14s\n", "refresh req/s");
  for (const char* name : kPrograms) {
    const std::string program = std::string("bench\\") + name + ".hex";
    Measure fastest[kCaseCount];
    for (int round = 0; round < kRounds; ++round) {
      for (int index = 0; index < kCaseCount; ++index) {
        Measure measure;
        if (!RunOnce(program, kCases[index], measure)) return false;
        if (round == 0 || measure.seconds < fastest[index].seconds) fastest[index] = measure;
      }
    }
    const double bare = fastest[0].seconds;
    std::printf("%-14s %8.3f", name, bare);
    for (int index = 1; index < kCaseCount; ++index) {
      std::printf(" %9.3f (%+6.1f%%)", fastest[index].seconds,
                  (fastest[index].seconds - bare) / bare * 100);
    }
    std::printf(" %14.0f\n", fastest[kRefreshCase].refreshes / kSimulatedSeconds);
  }
  std::printf(
      "(%.0f simulated seconds at 12 MHz, free-running, fastest of %d rounds; board windows "
      "repainted 30 times a second of wall time)\n",
      kSimulatedSeconds, kRounds);
  return true;
}
