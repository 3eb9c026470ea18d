// Paths and texts as the 8-bit Windows calls and the command lines carry
// them: bytes in the ANSI code page (936 here, where the second byte of a
// character can be a backslash). std::filesystem would take such bytes one by
// one as Latin-1, so a path goes through the code page on its way in and out,
// as does a text on its way to the wide window calls. Header only, for our
// host and its programs alike.
#pragma once

#include <windows.h>

#include <filesystem>
#include <string>

// Another code page may be named, such as CP_UTF8 for a terminal under Wine
// or 936 for the plug-ins' texts wherever they are shown.
inline std::wstring WideFromAnsi(const std::string& text, UINT codePage = CP_ACP) {
  const int size = static_cast<int>(text.size());
  std::wstring wide(MultiByteToWideChar(codePage, 0, text.data(), size, nullptr, 0), L'\0');
  MultiByteToWideChar(codePage, 0, text.data(), size, wide.data(), static_cast<int>(wide.size()));
  return wide;
}

inline std::string AnsiFromWide(const std::wstring& wide, UINT codePage = CP_ACP) {
  const int size = static_cast<int>(wide.size());
  std::string text(
      WideCharToMultiByte(codePage, 0, wide.data(), size, nullptr, 0, nullptr, nullptr), '\0');
  WideCharToMultiByte(codePage, 0, wide.data(), size, text.data(), static_cast<int>(text.size()),
                      nullptr, nullptr);
  return text;
}

inline std::filesystem::path PathFromAnsi(const std::string& text) { return WideFromAnsi(text); }

inline std::string AnsiFromPath(const std::filesystem::path& path) {
  return AnsiFromWide(path.native());
}

// The last part of a path, folders left off.
inline std::string AnsiFileName(const std::string& path) {
  return AnsiFromPath(PathFromAnsi(path).filename());
}

// The folder of a loaded module (nullptr: the program's own).
inline std::filesystem::path ModuleFolder(HMODULE module) {
  wchar_t path[MAX_PATH] = {};
  GetModuleFileNameW(module, path, MAX_PATH);
  return std::filesystem::path(path).parent_path();
}
