// The keys of the window's commands, one row per command, handled in the
// host's message loop wherever the focus is: the host window or a board.
// Only function keys and Ctrl combinations: plain letters and digits, Esc
// and Enter stay with the board windows (the PC keyboard presses the boards'
// keys). Alt stays with the menus.
#pragma once

#include <windows.h>

#include <string>

#include "CommandIds.h"

enum KeyModifiers : UINT { kPlainKey = 0, kShift = 1, kControl = 2 };

struct CommandKey {
  CommandId command;
  UINT key;  // a virtual key: VK_F1.., 'A'..'Z', '0'..'9'
  UINT modifiers;
};

constexpr CommandKey kCommandKeys[] = {
    {kRunCommand, VK_F5, kPlainKey},         {kStopCommand, VK_F5, kShift},
    {kResetCommand, 'R', kControl},          {kLoadCommand, 'O', kControl},
    {kStepOverCommand, VK_F10, kPlainKey},   {kStepIntoCommand, VK_F11, kPlainKey},
    {kStepOutCommand, VK_F11, kShift},       {kRunToCursorCommand, VK_F10, kControl},
    {kToggleBreakCommand, VK_F9, kPlainKey},
    {kTerminalCommand, 'T', kControl},
};

// The command of a key pressed with these modifiers; 0 for none.
int CommandOfKey(UINT key, UINT modifiers);

// The command's key as menus and the help show it ("Shift+F5", "Ctrl+O");
// empty for a command without one.
std::wstring KeyNameOf(int command);
