// The board simulator's window texts (menus, dialogs, message boxes, the
// status line) come from the string tables in Texts.rc, in the user's
// language: Chinese under a Chinese user interface language, English
// otherwise. Console output stays English and never uses them.
//
// To add a text: an id in TextIds.h, its line in both tables of Texts.rc (a
// test checks that every id is in both), then Text(IDS_...) given to the wide
// calls (AppendMenuW, MessageBoxW, SetWindowTextW). Values go in with Fill:
// "%1" to "%9" in the text, so that a translation may put them in any order.
#pragma once

#include <windows.h>

#include <initializer_list>
#include <string>

#include "TextIds.h"

enum class TextLanguage { kEnglish, kChinese };

// The table for a user interface language.
TextLanguage TextLanguageFor(LANGID userInterface);

// The text in the user's language, which is read once per run.
std::wstring Text(UINT id);
// The text from one table; empty if the table lacks it.
std::wstring TextIn(TextLanguage language, UINT id);

// The form with %1 to %9 replaced by the values in order.
std::wstring Fill(const std::wstring& form, std::initializer_list<std::wstring> values);
