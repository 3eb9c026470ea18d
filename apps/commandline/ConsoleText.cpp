#include "ConsoleText.h"

#include <io.h>
#include <windows.h>

#include <cstdarg>
#include <vector>

#include "AnsiPath.h"

void PrintWide(FILE* stream, const std::wstring& text) {
  HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
  DWORD mode = 0;
  if (GetConsoleMode(handle, &mode)) {
    std::fflush(stream);
    DWORD written = 0;
    WriteConsoleW(handle, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    return;
  }
  const std::string utf8 = AnsiFromWide(text, CP_UTF8);
  std::fwrite(utf8.data(), 1, utf8.size(), stream);
  // The C runtime buffers stderr when it is a pipe or a file: a message of a
  // window run would only show when the run ends, and not at all if it is
  // killed.
  if (stream == stderr) std::fflush(stream);
}

void PrintF(FILE* stream, const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  va_list again;
  va_copy(again, arguments);
  const int size = std::vsnprintf(nullptr, 0, format, arguments);
  va_end(arguments);
  std::vector<char> text(size > 0 ? size + 1 : 1, '\0');
  if (size > 0) std::vsnprintf(text.data(), text.size(), format, again);
  va_end(again);
  PrintWide(stream, WideFromAnsi(text.data()));
}
