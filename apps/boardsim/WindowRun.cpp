/*
 * Carries a window run from its breakpoints to its exit code: it builds the debugger, windows and
 * terminal around one simulation, turns the wall clock loop until the thread is asked to quit,
 * then saves the settings. Menu choices are polled between turns, while news of the run comes back
 * through callbacks that update the machine window and status line. Those callbacks refer to
 * RunWindow's locals, so they are valid only while it runs.
 */
#include "WindowRun.h"

#include <cstdio>

#include "AnsiPath.h"
#include "ConsoleText.h"
#include "DebugCommands.h"
#include "Debugger.h"
#include "KeyboardRouting.h"
#include "MachineWindow.h"
#include "MainWindow.h"
#include "OpenBoardList.h"
#include "RunPlacement.h"
#include "Settings.h"
#include "TextTable.h"
#include "WallClockRun.h"

namespace {

// "Paused" whenever simulated time does not advance: stopped, or running
// with the clock standing still over the last measure; a stop at a
// breakpoint names it.
void ShowStatus(MainWindow& window, Debugger& debugger, const Simulation& simulation,
                std::optional<double> speed) {
  std::wstring state = Text(IDS_STATUS_PAUSED);
  // An empty speed while running means no half second has been measured yet; testing it first also
  // guards the dereference below. A measured 0 falls through to the breakpoint test.
  if (simulation.Running() && !speed) {
    state = Text(IDS_STATUS_STARTED);
  } else if (simulation.Running() && *speed > 0) {
    state = Fill(Text(IDS_STATUS_RUNNING),
                 {WideFromAnsi(SpeedFigure(*speed)), Text(window.Speed().statusText)});
  } else if (const std::string* hit = debugger.StoppedAtBreak()) {
    wchar_t pc[8];
    swprintf(pc, 8, L"%04X", debugger.Now().state.pc);
    state = Fill(Text(IDS_STATUS_AT_BREAK), {WideFromAnsi(*hit), pc});
  }
  window.SetStatus(state, PathFromAnsi(simulation.ProgramPath()).filename().wstring());
}

}  // namespace

int RunWindow(HostSimulator& host, Simulation& simulation, const BoardSimOptions& options) {
  Debugger debugger(host, simulation);
  for (const std::string& where : options.machine.breaks) {
    std::string message;
    if (!debugger.AddBreak(where, message)) {
      PrintF(stderr, "boardsim: %s (see --help)\n", message.c_str());
      // Leaves before any window is created or the settings are read.
      return 2;
    }
  }
  const std::filesystem::path settingsFile = SettingsFile();
  Settings settings = LoadSettings(settingsFile);
  MachineWindow machine(debugger);
  DebugCommands commands(debugger, machine);
  SerialTerminal terminal(AnsiLeadBytes(), [&] { simulation.SerialInputArrived(); });
  TerminalWindow terminalWindow(terminal);
  MainWindow window(host, simulation);
  window.SetDebugCommands(&commands);
  window.SetSpeed(options.speed);
  window.SetRecentPrograms(settings.recent);
  window.SetTerminal(&terminalWindow);
  if (!window.Create(false)) {
    PrintF(stderr, "boardsim: cannot create the main window\n");
    return 1;
  }
  if (!terminalWindow.Create()) {
    PrintF(stderr, "boardsim: cannot create the terminal window\n");
    return 1;
  }
  PlaceWindows(host, window.Handle(), settings);
  // With no board, the terminal is what there is to see.
  if (ListOpenBoards(host).empty()) window.ShowTerminal(true);
  simulation.AttachSerial(&terminal);
  KeyboardRouting keys(host, window.Handle());
  WallClockRun run(host, simulation);
  auto status = [&] { ShowStatus(window, debugger, simulation, run.Speed()); };
  debugger.OnChange([&] {
    machine.OnDebuggerChange();
    status();
  });
  run.OnSpeedMeasured(status);
  run.OnRefresh([&] { machine.Refresh(); });
  // A breakpoint reached shows where.
  run.OnRunEnded([&] {
    debugger.RunEnded();
    if (debugger.StoppedAtBreak()) machine.Open(window.Handle());
  });
  if (options.machineWindow) machine.Open(window.Handle());
  // Started once the listeners are set, so that they hear of this run from its beginning.
  debugger.Run();
  while (run.Turn()) {
    // Cheap to repeat: an unchanged pace returns at once, without restarting the pacing or the
    // speed measure.
    run.SetPace(window.Speed().pace);
    window.WatchBoards();
    window.WatchTerminal();
  }
  // The simulation belongs to the caller and outlives the terminal, a local here, so it must not
  // keep the pointer.
  simulation.AttachSerial(nullptr);
  const std::vector<std::filesystem::path>& recent = window.RecentPrograms();
  const bool saved = UpdateSettings(settingsFile, [&](Settings& latest) {
    RememberPlaces(host, window.LastPlace(), latest);
    // Walked backwards because each program is put first in turn: A, B, C goes in as C, B, A and
    // leaves A at the front.
    for (auto program = recent.rbegin(); program != recent.rend(); ++program) {
      PutFirst(latest.recent, *program);
    }
  });
  // A failed save is only reported; the exit code stays 0.
  if (!saved) {
    PrintF(stderr, "boardsim: cannot write the settings file %s\n",
           AnsiFromPath(settingsFile).c_str());
  }
  return 0;
}
