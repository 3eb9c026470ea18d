/*
 * Builds the Debug menu, carries out its commands and sets the state of its items. Do first tries
 * the table of commands that map straight to a debugger method, then handles those that need the
 * machine window or its selected line. UpdateMenu reads the same debugger and machine window
 * afresh, so it has to be called whenever a menu opens for the items to match.
 */
#include "DebugCommands.h"

#include "CommandTexts.h"

namespace {

// The items of the Debug menu; 0 for a separator.
constexpr CommandId kDebugMenu[] = {
    kRunCommand,         kStopCommand,     kResetCommand,         CommandId(0),
    kStepIntoCommand,    kStepOverCommand, kStepOutCommand,       kRunToCursorCommand,
    kToggleBreakCommand, CommandId(0),     kMachineWindowCommand,
};

// The commands that are the debugger's own without more to them.
struct Plain {
  CommandId command;
  void (Debugger::*run)();
};
constexpr Plain kPlainCommands[] = {
    {kRunCommand, &Debugger::Run},           {kStopCommand, &Debugger::Stop},
    {kResetCommand, &Debugger::Reset},       {kStepIntoCommand, &Debugger::StepInto},
    {kStepOverCommand, &Debugger::StepOver}, {kStepOutCommand, &Debugger::StepOut},
};

void Enable(HMENU menu, int command, bool on) {
  EnableMenuItem(menu, command, MF_BYCOMMAND | (on ? MF_ENABLED : MF_GRAYED));
}

}  // namespace

HMENU DebugCommands::BuildPopup() {
  HMENU debug = CreatePopupMenu();
  for (CommandId command : kDebugMenu) {
    // The zero entries name no command and become separators.
    if (command) {
      AppendCommandItem(debug, command);
    } else {
      AppendMenuW(debug, MF_SEPARATOR, 0, nullptr);
    }
  }
  return debug;
}

bool DebugCommands::Do(int command, HWND commandWindow) {
  for (const Plain& plain : kPlainCommands) {
    if (plain.command != command) continue;
    (debugger.*plain.run)();
    return true;
  }
  // Read once for the two commands that act on a line; empty when no line is selected.
  const std::optional<uint16_t> line = machine.SelectedAddress();
  switch (command) {
    case kRunToCursorCommand:
      // Without a selected line nothing happens, yet the command still counts as handled. The keys
      // can send it while its menu item is grayed.
      if (line) debugger.RunTo(*line);
      return true;
    case kToggleBreakCommand:
      if (line) debugger.ToggleCodeBreak(*line);
      return true;
    case kMachineWindowCommand:
      // One command both opens and closes the window; UpdateMenu's check mark shows which it will
      // do.
      if (machine.IsOpen()) {
        machine.Close();
      } else {
        machine.Open(commandWindow);
      }
      return true;
    default:
      return false;
  }
}

// Steps start from a stop; the line's commands need a line.
void DebugCommands::UpdateMenu(HMENU menu) const {
  const bool running = debugger.Running();
  const bool line = machine.SelectedAddress().has_value();
  Enable(menu, kRunCommand, !running);
  Enable(menu, kStopCommand, running);
  for (int step : {kStepIntoCommand, kStepOverCommand, kStepOutCommand})
    Enable(menu, step, !running);
  Enable(menu, kRunToCursorCommand, !running && line);
  // Unlike Run to cursor, a breakpoint can be toggled while the simulation runs.
  Enable(menu, kToggleBreakCommand, line);
  CheckMenuItem(menu, kMachineWindowCommand,
                MF_BYCOMMAND | (machine.IsOpen() ? MF_CHECKED : MF_UNCHECKED));
}
