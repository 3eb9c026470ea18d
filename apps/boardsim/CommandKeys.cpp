/*
 * Searches the key table both ways, from a pressed key to its command and from a command to its
 * key's name; the first matching row wins.
 */
#include "CommandKeys.h"

int CommandOfKey(UINT key, UINT modifiers) {
  for (const CommandKey& row : kCommandKeys) {
    if (row.key == key && row.modifiers == modifiers) return row.command;
  }
  return 0;
}

std::wstring KeyNameOf(int command) {
  for (const CommandKey& row : kCommandKeys) {
    if (row.command != command) continue;
    std::wstring name;
    if (row.modifiers & kControl) name += L"Ctrl+";
    if (row.modifiers & kShift) name += L"Shift+";
    // VK_F5 less VK_F1 is 4, so adding 1 gives "F5".
    if (row.key >= VK_F1 && row.key <= VK_F24)
      return name + L"F" + std::to_wstring(row.key - VK_F1 + 1);
    return name + static_cast<wchar_t>(row.key);
  }
  return L"";
}
