#pragma once
#include <string>

// 8-bit text in the process code page, as the 8-bit drawing and message box
// calls take it.
class CString {
 public:
  CString() = default;
  CString(const char* text) : m_text(text ? text : "") {}

  CString& operator=(const char* text);

  // printf semantics; the result replaces the contents, so the string may
  // itself be one of the arguments.
  void Format(const char* format, ...) __attribute__((format(__MINGW_PRINTF_FORMAT, 2, 3)));

  int GetLength() const { return static_cast<int>(m_text.size()); }
  operator const char*() const { return m_text.c_str(); }

 private:
  std::string m_text;
};
