/*
 * Fills the Help menu's two message boxes from the text table.
 */
#include "HelpBoxes.h"

#include "AnsiPath.h"
#include "CommandKeys.h"
#include "CommandTexts.h"
#include "ProjectVersion.h"
#include "TextTable.h"

namespace {

void ShowBox(HWND owner, const std::wstring& text) {
  MessageBoxW(owner, text.c_str(), Text(IDS_PROGRAM_NAME).c_str(), MB_OK | MB_ICONINFORMATION);
}

}  // namespace

void ShowHowToUse(HWND owner) {
  std::wstring keys;
  for (const CommandKey& row : kCommandKeys) {
    // A new row in the key table appears here by itself, but its command needs a row in
    // kCommandTexts too, or the line has a key and no name.
    keys += Fill(Text(IDS_HELP_KEY_LINE), {KeyNameOf(row.command), PlainTextOf(row.command)});
    keys += L"\n";
  }
  ShowBox(owner, Fill(Text(IDS_HELP_TEXT), {keys}));
}

void ShowAbout(HWND owner) {
  ShowBox(owner,
          Fill(Text(IDS_ABOUT_TEXT), {Text(IDS_PROGRAM_NAME), WideFromAnsi(kProjectVersion)}));
}
