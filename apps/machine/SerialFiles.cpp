/*
 * Plays the far end of the serial line with C streams: NextFrame reads the input a byte at a time
 * and Transmitted writes to the output. Write errors go unnoticed while running and are gathered
 * by Finish, so call it before destruction, which closes the files without a report.
 */
#include "SerialFiles.h"

#include <fcntl.h>
#include <io.h>

#include <cerrno>
#include <cstring>

#include "AnsiPath.h"

namespace {

// Standard input and output carry the bytes as they are: no CR before LF.
std::FILE* OpenFile(const std::string& path, bool output) {
  if (path == "-") {
    std::FILE* standard = output ? stdout : stdin;
    _setmode(_fileno(standard), _O_BINARY);
    return standard;
  }
  return _wfopen(PathFromAnsi(path).c_str(), output ? L"wb" : L"rb");
}

// The standard streams belong to the process and stay open. The null lets the destructor run after
// Finish without closing twice.
void Close(std::FILE*& file) {
  if (file && file != stdin && file != stdout) std::fclose(file);
  file = nullptr;
}

}  // namespace

SerialFiles::~SerialFiles() {
  Close(in);
  Close(out);
}

bool SerialFiles::Open(const std::string& inPath, const std::string& outPath, std::string& message) {
  if (!inPath.empty() && !(in = OpenFile(inPath, false))) {
    message = "cannot read the serial input " + inPath + ": " + std::strerror(errno);
    return false;
  }
  if (!outPath.empty() && !(out = OpenFile(outPath, true))) {
    message = "cannot write the serial output " + outPath + ": " + std::strerror(errno);
    return false;
  }
  this->outPath = outPath;
  return true;
}

bool SerialFiles::Finish(std::string& message) {
  if (!out) return true;
  // The flush brings out errors of buffered bytes, ferror those of earlier writes; both need the
  // stream still open.
  const bool written = std::fflush(out) == 0 && !std::ferror(out);
  Close(out);
  if (!written) message = "the serial output " + outPath + " could not be written whole";
  return written;
}

void SerialFiles::Transmitted(uint16_t frame) {
  // Drops the ninth bit: 0x141 is written as 0x41.
  if (out) std::fputc(frame & 0xFF, out);
}

bool SerialFiles::NextFrame(uint16_t& frame) {
  const int byte = in ? std::fgetc(in) : EOF;
  // Compared as an int, so a 0xFF byte (255) is not taken for the end.
  if (byte == EOF) return false;
  frame = static_cast<uint16_t>(byte | kNinthBit);
  return true;
}
