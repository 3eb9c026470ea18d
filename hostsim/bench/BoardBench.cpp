// Benchmark: how much a board slows the simulation down. Each program runs
// for the same simulated time with no plug-in and with the full board open,
// headless in virtual time, and the wall times are compared.
#include <cstdio>
#include <string>

#include "HeadlessRun.h"
#include "Simulation.h"

namespace {

constexpr double kSimulatedSeconds = 5.0;

// Only the difference of two results means anything: the counter's zero point is arbitrary.
double WallSeconds() {
  LARGE_INTEGER now, frequency;
  QueryPerformanceCounter(&now);
  QueryPerformanceFrequency(&frequency);
  return double(now.QuadPart) / double(frequency.QuadPart);
}

struct Measure {
  double seconds = 0;
  size_t refreshes = 0;
  uint64_t instructions = 0;
};

bool RunOnce(const std::string& program, bool withBoard, Measure& measure) {
  HostSimulator& host = HostSimulator::Instance();
  // Drops what an earlier run left, so the bare run has no plug-in and the board run starts with
  // an empty menu.
  host.Reset();
  Simulation simulation(host);
  std::string message;
  if (!simulation.LoadProgram(program, message)) {
    std::fprintf(stderr, "boardbench: %s\n", message.c_str());
    return false;
  }
  if (withBoard) {
    if (!host.LoadPlugin("Trevalon.dll")) {
      std::fprintf(stderr, "boardbench: %s\n", host.LastError());
      return false;
    }
    host.ChooseMenuItem(0);
  }
  BoardSimOptions options;
  options.headless = true;
  options.runFor = kSimulatedSeconds;
  // A formatted line per service call would be charged to the board.
  host.SetCallLogging(false);
  // Requests made while the board opened are subtracted, just as loading and opening stay outside
  // the timed stretch.
  size_t requestsBefore = host.RefreshRequestCount();
  double start = WallSeconds();
  RunHeadless(host, simulation, options);
  measure.seconds = WallSeconds() - start;
  measure.refreshes = host.RefreshRequestCount() - requestsBefore;
  host.Reset();
  return true;
}

}  // namespace

int main() {
  std::printf("%-14s %10s %12s %10s %14s %16s\n", "program", "bare s", "with board s",
              "slowdown", "refresh req/s", "cost per req us");
  for (const char* name : {"scan-steady", "scan-changing"}) {
    std::string program = std::string("bench\\") + name + ".hex";
    Measure bare, board;
    if (!RunOnce(program, false, bare) || !RunOnce(program, true, board)) return 1;
    // With 2.0 s bare and 2.5 s with the board this is 0.5 / 2.0 * 100 = 25%. Noise can make it
    // negative.
    double slowdown = (board.seconds - bare.seconds) / bare.seconds * 100;
    // The extra 0.5 s spread over 10,000 requests is 50 us each; a run without requests gives 0
    // instead of a division by zero.
    double perRequest = board.refreshes ? (board.seconds - bare.seconds) / board.refreshes * 1e6 : 0;
    std::printf("%-14s %10.3f %12.3f %9.1f%% %14.0f %16.2f\n", name, bare.seconds, board.seconds,
                slowdown, board.refreshes / kSimulatedSeconds, perRequest);
  }
  std::printf("(%.0f simulated seconds each, 12 MHz crystal, headless in virtual time)\n",
              kSimulatedSeconds);
  return 0;
}
