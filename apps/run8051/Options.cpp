#include "Options.h"

#include <cstring>

namespace {

bool ParseCount(const char* text, uint64_t& value) {
  if (*text == '\0') return false;
  value = 0;
  for (const char* c = text; *c; ++c) {
    if (*c < '0' || *c > '9') return false;
    const uint64_t digit = static_cast<uint64_t>(*c - '0');
    if (value > (UINT64_MAX - digit) / 10) return false;
    value = value * 10 + digit;
  }
  return true;
}

}  // namespace

bool ParseOptions(int argc, char** argv, RunOptions& options, std::string& error) {
  bool haveSteps = false;
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (std::strcmp(arg, "--plugin") == 0) {
      if (!hasValue) return error = "--plugin needs a DLL path", false;
      options.plugins.push_back(argv[++i]);
    } else if (std::strcmp(arg, "--steps") == 0) {
      if (!hasValue) return error = "--steps needs a number", false;
      if (!ParseCount(argv[++i], options.steps)) {
        return error = std::string("--steps: not a whole number: ") + argv[i], false;
      }
      haveSteps = true;
    } else if (arg[0] == '-' && arg[1] != '\0') {
      return error = std::string("unknown option ") + arg, false;
    } else if (!options.program.empty()) {
      return error = "more than one program given", false;
    } else {
      options.program = arg;
    }
  }
  if (!haveSteps) return error = "--steps N is required", false;
  if (options.program.empty()) return error = "no program given", false;
  return true;
}
