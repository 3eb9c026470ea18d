#include "Repaints.h"

#include <cstdio>

#include "HostSimulator.h"
#include "WallClock.h"

namespace {

constexpr int kRepaints = 2000;
// The boards take turns in each round, so both meet the same load, and each
// figure is the fastest of the rounds, the one least disturbed by the rest
// of the machine: Wine's server, which every paint waits for, is shared with
// whatever else runs.
constexpr int kRounds = 5;
// Repaints before the timing starts: the first paint of a window makes what
// the window keeps for its size.
constexpr int kWarmUp = 20;

const char* const kBoards[] = {"Trevalon.dll", "Quennet.dll"};
constexpr int kBoardCount = sizeof kBoards / sizeof kBoards[0];

constexpr uint8_t kP0 = 0x80, kP1 = 0x90, kP2 = 0xA0;

// One LED and the leftmost digit change, back and forth between two states,
// as a program's running light and counter do. The four-key board has no
// display and ignores P0 and P2.
void ChangePorts(HostSimulator& host, int step) {
  host.ProgramWrite(kP1, step & 1 ? 0xFE : 0xFF);
  host.ProgramWrite(kP0, step & 1 ? 0xC0 : 0xF9);
  host.ProgramWrite(kP2, 0x7F);
}

void FullRepaint(HWND board) {
  RedrawWindow(board, nullptr, nullptr,
               RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

// Paints whatever the board and its controls invalidated, and nothing else.
void PaintInvalidated(HWND board) {
  RedrawWindow(board, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

// Milliseconds per step, as a mean over kRepaints steps.
template <typename Step>
double MeanMilliseconds(Step step) {
  for (int i = 0; i < kWarmUp; ++i) step(i);
  const double start = WallSeconds();
  for (int i = 0; i < kRepaints; ++i) step(i);
  return (WallSeconds() - start) / kRepaints * 1e3;
}

enum Figure { kFull, kRefresh, kUnchanged, kFigureCount };

// One round of one board: its window opened, the three figures, closed.
bool MeasureBoard(const char* plugin, double (&figures)[kFigureCount]) {
  HostSimulator& host = HostSimulator::Instance();
  host.Reset();
  if (!host.Plugins().Load(plugin)) {
    std::fprintf(stderr, "boardbench: %s\n", host.Plugins().LastError());
    return false;
  }
  // The board's own timers would add their work at random moments.
  host.Boards().SetVirtualTimers(true);
  host.Boards().ChooseMenuItem(0);
  host.Boards().PumpMessages();
  const HWND board = host.Registrations().DialogRecord(0)->window;
  figures[kFull] = MeanMilliseconds([&](int i) {
    ChangePorts(host, i);
    host.Boards().UpdateWindows();
    FullRepaint(board);
  });
  figures[kRefresh] = MeanMilliseconds([&](int i) {
    ChangePorts(host, i);
    host.Boards().UpdateWindows();
    PaintInvalidated(board);
  });
  figures[kUnchanged] = MeanMilliseconds([&](int) {
    host.Boards().UpdateWindows();
    PaintInvalidated(board);
  });
  host.Reset();
  return true;
}

}  // namespace

bool PrintRepaints() {
  double fastest[kBoardCount][kFigureCount] = {};
  for (int round = 0; round < kRounds; ++round) {
    for (int board = 0; board < kBoardCount; ++board) {
      double figures[kFigureCount];
      if (!MeasureBoard(kBoards[board], figures)) return false;
      for (int figure = 0; figure < kFigureCount; ++figure) {
        double& best = fastest[board][figure];
        if (round == 0 || figures[figure] < best) best = figures[figure];
      }
    }
  }
  std::printf("\n%-14s %16s %16s %16s\n", "board", "full repaint ms", "host refresh ms",
              "no change ms");
  for (int board = 0; board < kBoardCount; ++board) {
    std::printf("%-14s %16.3f %16.3f %16.3f\n", kBoards[board], fastest[board][kFull],
                fastest[board][kRefresh], fastest[board][kUnchanged]);
  }
  std::printf("(means over %d repaints of the open board, fastest of %d rounds, timers held)\n",
              kRepaints, kRounds);
  return true;
}
