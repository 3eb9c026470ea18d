// The commands of the board simulator's window, as its menus and its keys
// send them (the ids of WM_COMMAND).
#pragma once

enum CommandId : int {
  kExitCommand = 1,
  kLoadCommand,
  kReloadCommand,
  kRunCommand,
  kStopCommand,
  kResetCommand,
  kHelpCommand,
  kAboutCommand,
  kTerminalCommand,
  // The debugger's.
  kMachineWindowCommand = 20,
  kStepIntoCommand,
  kStepOverCommand,
  kStepOutCommand,
  kRunToCursorCommand,
  kToggleBreakCommand,
  // The speeds, slowest first, in one run for the menu's radio items.
  kThousandthSpeedCommand = 30,
  kHundredthSpeedCommand,
  kTenthSpeedCommand,
  kRealTimeCommand,
  kFreeRunCommand,
  // The recent programs, most recent first.
  kFirstRecentCommand = 50,
  // The plug-ins' menu items, in the order they were defined.
  kFirstPluginCommand = 100,
};
