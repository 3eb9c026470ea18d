#include "Slowdown.h"

#include <cstdio>
#include <iterator>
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
// The full board's requests are the ones shown: the programs drive its display.
constexpr int kRefreshCase = 2;

bool RunOnce(const std::string& program, const Case& run, CaseMeasure& measure) {
  auto setUp = [&](HostSimulator& host, Simulation&) {
    if (!run.plugin) return true;
    if (!host.Plugins().Load(run.plugin)) {
      std::fprintf(stderr, "boardbench: %s\n", host.Plugins().LastError());
      return false;
    }
    if (run.open) host.Boards().ChooseMenuItem(0);
    // Timed from an open window on: its first paint, which makes what the
    // window keeps, is the opening's cost, not the running's.
    host.Boards().PumpMessages();
    return true;
  };
  auto refreshes = [](HostSimulator& host) { return double(host.Boards().RefreshRequestCount()); };
  return MeasureFreeRun(program, kSimulatedSeconds, setUp, refreshes, measure);
}

}  // namespace

bool PrintSlowdowns() {
  CaseTable table = {{}, 8, 18, "refresh req/s", 14, kRefreshCase, kRounds, kSimulatedSeconds};
  for (const Case& run : kCases) table.columns.push_back(run.column);
  auto run = [](const std::string& program, int index, CaseMeasure& measure) {
    return RunOnce(program, kCases[index], measure);
  };
  if (!PrintCaseTable(table, {std::begin(kPrograms), std::end(kPrograms)}, run)) return false;
  std::printf(
      "(%.0f simulated seconds at 12 MHz, free-running, fastest of %d rounds; board windows "
      "repainted 30 times a second of wall time)\n",
      kSimulatedSeconds, kRounds);
  return true;
}
