#include "TextTable.h"

#include <vector>

namespace {

LANGID TableLanguage(TextLanguage language) {
  return language == TextLanguage::kChinese ? MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_SIMPLIFIED)
                                            : MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);
}

}  // namespace

TextLanguage TextLanguageFor(LANGID userInterface) {
  return PRIMARYLANGID(userInterface) == LANG_CHINESE ? TextLanguage::kChinese
                                                      : TextLanguage::kEnglish;
}

// A string table resource is a block of sixteen texts, each a length and
// that many UTF-16 units; text n lies in block n / 16 + 1. The block is
// looked up in one language, where LoadString would pick one itself.
std::wstring TextIn(TextLanguage language, UINT id) {
  HMODULE module = GetModuleHandleW(nullptr);
  HRSRC block = FindResourceExW(module, MAKEINTRESOURCEW(6) /* RT_STRING */,
                                MAKEINTRESOURCEW(id / 16 + 1), TableLanguage(language));
  if (!block) return {};
  const WORD* entry = static_cast<const WORD*>(LockResource(LoadResource(module, block)));
  for (UINT i = 0; i < id % 16; ++i) entry += 1 + *entry;
  return std::wstring(reinterpret_cast<const wchar_t*>(entry + 1), *entry);
}

std::wstring Text(UINT id) {
  static const TextLanguage language = TextLanguageFor(GetUserDefaultUILanguage());
  return TextIn(language, id);
}

std::wstring Fill(const std::wstring& form, std::initializer_list<std::wstring> values) {
  const std::vector<std::wstring> value(values);
  std::wstring text;
  for (size_t i = 0; i < form.size(); ++i) {
    const wchar_t next = i + 1 < form.size() ? form[i + 1] : L'\0';
    if (form[i] == L'%' && next >= L'1' && next < L'1' + static_cast<int>(value.size())) {
      text += value[next - L'1'];
      ++i;
    } else {
      text += form[i];
    }
  }
  return text;
}
