// The serial line to files: every byte the program sends is written raw as
// its TI rises, and the bytes of the input file arrive one after the other
// as the receiver takes them. "-" is standard output, or standard input.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "SerialLink.h"

class SerialFiles : public SerialLink {
 public:
  SerialFiles() = default;
  SerialFiles(const SerialFiles&) = delete;
  SerialFiles& operator=(const SerialFiles&) = delete;
  ~SerialFiles();

  // Either path may be empty: no such side. The output is created now, so it
  // exists, empty, when nothing is sent. On failure, message says why.
  bool Open(const std::string& inPath, const std::string& outPath, std::string& message);
  // Writes out what is still buffered. False, with the message, when the
  // output could not be written whole.
  bool Finish(std::string& message);

  void Transmitted(uint16_t frame) override;
  bool NextFrame(uint16_t& frame) override;

 private:
  std::FILE* in = nullptr;
  std::FILE* out = nullptr;
  std::string outPath;
};
