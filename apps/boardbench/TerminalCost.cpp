/*
 * Measures the serial terminal in two parts: whole simulations through the shared free run and
 * case table, then repaints of a filled terminal window with no simulation at all. The table comes
 * first, and a failure in it skips the repaint figure.
 */
#include "TerminalCost.h"

#include <cstdio>
#include <iterator>
#include <string>

#include "FreeRun.h"
#include "TerminalWindow.h"
#include "WallClock.h"

namespace {

constexpr double kSimulatedSeconds = 20.0;
constexpr int kRounds = 5;  // each case keeps its fastest, as the board figures do
constexpr int kRepaints = 500;

const char* const kPrograms[] = {"scan-steady", "serial-flood"};

enum class Line { kNothing, kTerminalHidden, kTerminalShown };

struct Case {
  const char* column;
  Line line;
};

// Nothing on the line first: the others are compared with it.
constexpr Case kCases[] = {
    {"no line s", Line::kNothing},
    {"terminal hidden s", Line::kTerminalHidden},
    {"terminal shown s", Line::kTerminalShown},
};
constexpr int kCaseCount = sizeof kCases / sizeof kCases[0];

// The terminal and its window live here rather than in setUp, because the simulation is handed the
// terminal's address and must not outlast it.
bool RunOnce(const std::string& program, Line line, CaseMeasure& measure) {
  SerialTerminal terminal(AnsiLeadBytes(), nullptr);  // nothing is typed
  TerminalWindow window(terminal);
  auto setUp = [&](HostSimulator&, Simulation& simulation) {
    // With nothing on the line, neither the window is made nor the terminal attached.
    if (line == Line::kNothing) return true;
    if (!window.Create()) {
      std::fprintf(stderr, "boardbench: cannot create the terminal window\n");
      return false;
    }
    if (line == Line::kTerminalShown) window.Show({}, false);
    simulation.AttachSerial(&terminal);
    return true;
  };
  // The count comes from the terminal, not the host, so it covers what reached the terminal.
  auto bytesSent = [&](HostSimulator&) { return double(terminal.Received()); };
  return MeasureFreeRun(program, kSimulatedSeconds, setUp, bytesSent, measure);
}

// A screen full of 80-column lines, half of them Chinese, repainted whole.
bool PrintRepaint() {
  SerialTerminal terminal(AnsiLeadBytes(), nullptr);
  TerminalWindow window(terminal);
  if (!window.Create()) return false;
  window.Show({}, false);
  const std::string chinese = "\xB4\xAE\xBF\xDA\xD6\xD5\xB6\xCB";  // 串口终端 in code page 936
  for (int row = 0; row < TerminalWindow::kRows; ++row) {
    // Both patterns fill 80 columns exactly, the 8-byte one ten times and the 10-byte one eight
    // times, so the cut below never splits a two-byte character.
    std::string text;
    while (text.size() < TerminalScreen::kColumns) text += row % 2 ? chinese : "0123456789";
    for (char byte : text.substr(0, TerminalScreen::kColumns) + "\r\n") {
      terminal.Transmitted(uint8_t(byte));
    }
  }
  window.Refresh();
  double fastest = 0;
  for (int round = 0; round < kRounds; ++round) {
    const double start = WallSeconds();
    for (int i = 0; i < kRepaints; ++i) {
      // Painting at once matters: without it, repeated invalidations would merge into a single
      // later paint.
      RedrawWindow(window.Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    }
    // Seconds for the batch become milliseconds per repaint: 0.25 s over 500 is 0.5 ms.
    const double milliseconds = (WallSeconds() - start) / kRepaints * 1e3;
    if (round == 0 || milliseconds < fastest) fastest = milliseconds;
  }
  std::printf(
      "full terminal repaint: %.3f ms (%d lines of %zu columns, mean over %d, fastest of "
      "%d rounds)\n",
      fastest, TerminalWindow::kRows, TerminalScreen::kColumns, kRepaints, kRounds);
  return true;
}

}  // namespace

bool PrintTerminalCost() {
  // The columns are filled in below. The last case, the shown terminal, supplies the bytes figure.
  CaseTable table = {{}, 10, 20, "bytes/s sent", 12, kCaseCount - 1, kRounds, kSimulatedSeconds};
  for (const Case& run : kCases) table.columns.push_back(run.column);
  auto run = [](const std::string& program, int index, CaseMeasure& measure) {
    return RunOnce(program, kCases[index].line, measure);
  };
  std::printf("\n");
  if (!PrintCaseTable(table, {std::begin(kPrograms), std::end(kPrograms)}, run)) return false;
  std::printf("(%.0f simulated seconds at 12 MHz, free-running, fastest of %d rounds)\n",
              kSimulatedSeconds, kRounds);
  return PrintRepaint();
}
