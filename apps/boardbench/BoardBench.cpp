// Benchmark: how much a board slows the simulation down. Each program runs
// for the same simulated time, free-running against the wall clock as in the
// board simulator's window: with no plug-in, with the full board's plug-in
// loaded but its window closed (its port handling alone), and with the board
// open (port handling, refreshes and repaints); the wall times are compared.
#include <cstdio>
#include <string>

#include "Simulation.h"
#include "WallClockRun.h"

namespace {

constexpr double kSimulatedSeconds = 60.0;
// The three cases run in turn this many rounds, and each keeps its fastest
// run, the one least disturbed by the rest of the machine.
constexpr int kRounds = 5;

double WallSeconds() {
  LARGE_INTEGER now, frequency;
  QueryPerformanceCounter(&now);
  QueryPerformanceFrequency(&frequency);
  return double(now.QuadPart) / double(frequency.QuadPart);
}

struct Measure {
  double seconds = 0;
  size_t refreshes = 0;
};

enum class Board { kNone, kClosed, kOpen };

bool RunOnce(const std::string& program, Board board, Measure& measure) {
  HostSimulator& host = HostSimulator::Instance();
  host.Reset();
  Simulation simulation(host);
  std::string message;
  if (!simulation.LoadProgram(program, message)) {
    std::fprintf(stderr, "boardbench: %s\n", message.c_str());
    return false;
  }
  if (board != Board::kNone) {
    if (!host.Plugins().Load("Trevalon.dll")) {
      std::fprintf(stderr, "boardbench: %s\n", host.Plugins().LastError());
      return false;
    }
    if (board == Board::kOpen) host.Boards().ChooseMenuItem(0);
  }
  WallClockRun run(host, simulation);
  run.SetFreeRunning(true);
  simulation.SetRunning(true);
  uint64_t end = simulation.Cycles() + uint64_t(kSimulatedSeconds * Simulation::kCyclesPerSecond);
  double start = WallSeconds();
  while (simulation.Cycles() < end && run.Turn()) {
  }
  measure.seconds = WallSeconds() - start;
  measure.refreshes = host.Boards().RefreshRequestCount();
  host.Reset();
  return true;
}

}  // namespace

int main() {
  std::printf("%-14s %8s %18s %18s %14s\n", "program", "bare s", "window closed s", "window open s",
              "refresh req/s");
  for (const char* name : {"scan-steady", "scan-changing"}) {
    std::string program = std::string("bench\\") + name + ".hex";
    Measure fastest[3];
    for (int round = 0; round < kRounds; ++round) {
      for (int board = 0; board < 3; ++board) {
        Measure measure;
        if (!RunOnce(program, static_cast<Board>(board), measure)) return 1;
        if (round == 0 || measure.seconds < fastest[board].seconds) fastest[board] = measure;
      }
    }
    const Measure& bare = fastest[0];
    const Measure& closed = fastest[1];
    const Measure& open = fastest[2];
    auto slowdown = [&](const Measure& m) {
      return (m.seconds - bare.seconds) / bare.seconds * 100;
    };
    std::printf("%-14s %8.3f %9.3f (%+6.1f%%) %9.3f (%+6.1f%%) %14.0f\n", name, bare.seconds,
                closed.seconds, slowdown(closed), open.seconds, slowdown(open),
                open.refreshes / kSimulatedSeconds);
  }
  std::printf(
      "(%.0f simulated seconds at 12 MHz, free-running, fastest of %d rounds; board windows "
      "repainted 30 times a second of wall time)\n",
      kSimulatedSeconds, kRounds);
  return 0;
}
