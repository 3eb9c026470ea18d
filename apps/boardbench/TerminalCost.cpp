#include "TerminalCost.h"

#include <cstdio>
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

struct Measure {
  double seconds = 0;
  uint64_t bytes = 0;  // the program sent
};

bool RunOnce(const std::string& program, Line line, Measure& measure) {
  HostSimulator& host = HostSimulator::Instance();
  host.Reset();
  Simulation simulation(host);
  std::string message;
  if (!simulation.LoadProgram(program, message)) {
    std::fprintf(stderr, "boardbench: %s\n", message.c_str());
    return false;
  }
  SerialTerminal terminal(AnsiLeadBytes(), [&] { simulation.SerialInputArrived(); });
  TerminalWindow window(terminal);
  if (line != Line::kNothing) {
    if (!window.Create()) {
      std::fprintf(stderr, "boardbench: cannot create the terminal window\n");
      return false;
    }
    if (line == Line::kTerminalShown) window.Show({}, false);
    simulation.AttachSerial(&terminal);
  }
  measure.seconds = FreeRunSeconds(host, simulation, kSimulatedSeconds);
  measure.bytes = terminal.Received();
  simulation.AttachSerial(nullptr);
  host.Reset();
  return true;
}

// A screen full of 80-column lines, half of them Chinese, repainted whole.
bool PrintRepaint() {
  SerialTerminal terminal(AnsiLeadBytes(), nullptr);
  TerminalWindow window(terminal);
  if (!window.Create()) return false;
  window.Show({}, false);
  const std::string chinese = "\xB4\xAE\xBF\xDA\xD6\xD5\xB6\xCB";  // 串口终端 in code page 936
  for (int row = 0; row < TerminalWindow::kRows; ++row) {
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
      RedrawWindow(window.Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    }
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
  std::printf("\n%-14s %10s", "program", kCases[0].column);
  for (int index = 1; index < kCaseCount; ++index) std::printf(" %20s", kCases[index].column);
  std::printf(" %12s\n", "bytes/s sent");
  for (const char* name : kPrograms) {
    const std::string program = std::string("bench\\") + name + ".hex";
    Measure fastest[kCaseCount];
    for (int round = 0; round < kRounds; ++round) {
      for (int index = 0; index < kCaseCount; ++index) {
        Measure measure;
        if (!RunOnce(program, kCases[index].line, measure)) return false;
        if (round == 0 || measure.seconds < fastest[index].seconds) fastest[index] = measure;
      }
    }
    const double bare = fastest[0].seconds;
    std::printf("%-14s %10.3f", name, bare);
    for (int index = 1; index < kCaseCount; ++index) {
      std::printf(" %11.3f (%+6.1f%%)", fastest[index].seconds,
                  (fastest[index].seconds - bare) / bare * 100);
    }
    std::printf(" %12.0f\n", fastest[kCaseCount - 1].bytes / kSimulatedSeconds);
  }
  std::printf("(%.0f simulated seconds at 12 MHz, free-running, fastest of %d rounds)\n",
              kSimulatedSeconds, kRounds);
  return PrintRepaint();
}
