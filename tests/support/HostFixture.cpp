/*
 * Converts through a 256-byte stack buffer, the terminating null included in that size.
 */
#include "HostFixture.h"

std::string Gbk(const wchar_t* text) {
  char bytes[256] = {};
  WideCharToMultiByte(936, 0, text, -1, bytes, sizeof bytes, nullptr, nullptr);
  return bytes;
}
