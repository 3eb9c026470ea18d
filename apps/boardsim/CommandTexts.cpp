/*
 * Joins a command's text with its key's name for menus, and strips the same text down to a bare
 * name for running text.
 */
#include "CommandTexts.h"

#include "CommandKeys.h"
#include "TextTable.h"

namespace {

std::wstring TextOf(CommandId command) {
  for (const CommandText& row : kCommandTexts) {
    if (row.command == command) return Text(row.text);
  }
  return L"";
}

}  // namespace

std::wstring MenuTextOf(CommandId command) {
  const std::wstring key = KeyNameOf(command);
  return key.empty() ? TextOf(command) : TextOf(command) + L"\t" + key;
}

void AppendCommandItem(HMENU menu, CommandId command) {
  AppendMenuW(menu, MF_STRING, command, MenuTextOf(command).c_str());
}

std::wstring PlainTextOf(CommandId command) {
  std::wstring text = TextOf(command);
  const size_t mnemonic = text.find(L"(&");
  // In "运行(&R)" the "(&" is at 2 and the ")" at 5, so four characters go and "运行" stays. This
  // comes before the loop below, which would leave "(R)".
  if (mnemonic != std::wstring::npos && text.compare(mnemonic + 3, 1, L")") == 0) {
    text.erase(mnemonic, 4);
  }
  std::wstring plain;
  for (wchar_t c : text) {
    if (c != L'&') plain += c;
  }
  if (plain.size() >= 3 && plain.compare(plain.size() - 3, 3, L"...") == 0)
    plain.resize(plain.size() - 3);
  return plain;
}
