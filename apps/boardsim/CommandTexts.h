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
    {kLoadCommand, IDS_MENU_LOAD},        {kReloadCommand, IDS_MENU_RELOAD},
    {kExitCommand, IDS_MENU_EXIT},        {kRunCommand, IDS_MENU_RUN},
    {kStopCommand, IDS_MENU_STOP},        {kResetCommand, IDS_MENU_RESET},
    {kFreeRunCommand, IDS_MENU_FREE_RUN}, {kHelpCommand, IDS_MENU_HOW_TO},
    {kAboutCommand, IDS_MENU_ABOUT},
};

// The command's menu text in the user's language, with its key after a tab
// when it has one ("&Run\tF5").
std::wstring MenuTextOf(CommandId command);

// The command's name in running text: the menu text without its mnemonic
// ("&Run", "运行(&R)") and without a closing "...".
std::wstring PlainTextOf(CommandId command);
