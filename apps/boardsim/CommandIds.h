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
  kFreeRunCommand,
  kHelpCommand,
  kAboutCommand,
  // The recent programs, most recent first.
  kFirstRecentCommand = 50,
  // The plug-ins' menu items, in the order they were defined.
  kFirstPluginCommand = 100,
};
