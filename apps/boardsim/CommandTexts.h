// The text each command of the window goes by, in its menu and in the help.
#pragma once

#include <windows.h>

#include <string>

#include "CommandIds.h"
#include "TextIds.h"

struct CommandText {
  CommandId command;
  UINT text;  // an IDS_ id of TextIds.h
};

constexpr CommandText kCommandTexts[] = {
    {kLoadCommand, IDS_MENU_LOAD},
    {kReloadCommand, IDS_MENU_RELOAD},
    {kExitCommand, IDS_MENU_EXIT},
    {kRunCommand, IDS_MENU_RUN},
    {kStopCommand, IDS_MENU_STOP},
    {kResetCommand, IDS_MENU_RESET},
    {kFreeRunCommand, IDS_MENU_FREE_RUN},
    {kHelpCommand, IDS_MENU_HOW_TO},
    {kAboutCommand, IDS_MENU_ABOUT},
    {kMachineWindowCommand, IDS_MENU_MACHINE_WINDOW},
    {kStepIntoCommand, IDS_MENU_STEP_INTO},
    {kStepOverCommand, IDS_MENU_STEP_OVER},
    {kStepOutCommand, IDS_MENU_STEP_OUT},
    {kRunToCursorCommand, IDS_MENU_RUN_TO_CURSOR},
    {kToggleBreakCommand, IDS_MENU_TOGGLE_BREAK},
    {kThousandthSpeedCommand, IDS_MENU_SPEED_THOUSANDTH},
    {kHundredthSpeedCommand, IDS_MENU_SPEED_HUNDREDTH},
    {kTenthSpeedCommand, IDS_MENU_SPEED_TENTH},
    {kRealTimeCommand, IDS_MENU_SPEED_REAL_TIME},
    {kTerminalCommand, IDS_MENU_TERMINAL},
};

// The command's menu text in the user's language, with its key after a tab
// when it has one ("&Run\tF5").
std::wstring MenuTextOf(CommandId command);

// Appends the command's item to a menu, with its menu text.
void AppendCommandItem(HMENU menu, CommandId command);

// The command's name in running text: the menu text without its mnemonic
// ("&Run", "运行(&R)") and without a closing "...".
std::wstring PlainTextOf(CommandId command);
