// The debugger's commands as the windows' menus and keys give them: the
// steps, Run to cursor and the breakpoint on the selected line, the machine
// window; and Run, Stop and Reset, which go through the debugger too, so
// that a run leaves its stop behind for what changes to stand out.
#pragma once

#include <windows.h>

#include "Debugger.h"
#include "MachineWindow.h"

class DebugCommands {
 public:
  DebugCommands(Debugger& debugger, MachineWindow& machine)
      : debugger(debugger), machine(machine) {}

  // True for a command of the debugger's, which has then been carried out;
  // the machine window opens owned by the window that got the command.
  bool Do(int command, HWND commandWindow);
  // A program loaded from the window's menu.
  void ProgramLoaded() { debugger.ProgramLoaded(); }
  // Grays and checks the debugger's items in a menu that is opening.
  void UpdateMenu(HMENU menu) const;
  // The Debug menu, as both windows show it (IDS_MENU_DEBUG).
  static HMENU BuildPopup();

 private:
  Debugger& debugger;
  MachineWindow& machine;
};
