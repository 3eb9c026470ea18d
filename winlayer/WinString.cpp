/*
 * Assigns text, taking null as empty, and formats in two passes, one to measure and one to write.
 */
#include "WinString.h"

#include <cstdarg>
#include <cstdio>

CString& CString::operator=(const char* text) {
  m_text = text ? text : "";
  return *this;
}

void CString::Format(const char* format, ...) {
  va_list args;
  va_start(args, format);
  // Measuring uses up its argument list, so it gets a copy and args stays fresh for the second
  // pass.
  va_list measure;
  va_copy(measure, args);
  const int length = std::vsnprintf(nullptr, 0, format, measure);
  va_end(measure);
  std::string result;
  if (length > 0) {
    // Makes room for the terminator, which is cut off again below: "%d" with 123 measures 3, grows
    // to 4 and ends at 3.
    result.resize(static_cast<size_t>(length) + 1);
    std::vsnprintf(&result[0], result.size(), format, args);
    result.resize(static_cast<size_t>(length));
  }
  va_end(args);
  m_text.swap(result);
}
