#include "Options.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "BoardKeys.h"

namespace {

bool ParseSeconds(const std::string& text, double& seconds) {
  if (text.empty()) return false;
  char* end = nullptr;
  seconds = std::strtod(text.c_str(), &end);
  return *end == '\0' && std::isfinite(seconds) && seconds >= 0 && seconds < 1e6;
}

bool ParsePress(const std::string& text, KeyPress& press, std::string& error) {
  size_t first = text.find(':');
  size_t second = first == std::string::npos ? first : text.find(':', first + 1);
  if (second == std::string::npos) {
    error = "--press wants KEY:DOWN:UP, got '" + text + "'";
    return false;
  }
  press.key = text.substr(0, first);
  if (!IsKeyLabel(press.key)) {
    error = "--press: no board has a key labelled '" + press.key +
            "' (keys: 0..F and PULSE, P3.2..P3.5)";
    return false;
  }
  if (!ParseSeconds(text.substr(first + 1, second - first - 1), press.down) ||
      !ParseSeconds(text.substr(second + 1), press.up) || press.up < press.down) {
    error = "--press " + text + ": DOWN and UP must be seconds with DOWN <= UP";
    return false;
  }
  return true;
}

}  // namespace

bool ParseOptions(int argc, char** argv, BoardSimOptions& options, std::string& error) {
  bool runForGiven = false;
  for (int i = 1; i < argc; ++i) {
    std::string argument = argv[i];
    bool hasValue = i + 1 < argc;
    if (argument == "--plugin" && hasValue) {
      options.plugins.push_back(argv[++i]);
    } else if (argument == "--headless") {
      options.headless = true;
    } else if (argument == "--free-run") {
      options.freeRun = true;
    } else if (argument == "--report") {
      options.report = true;
    } else if (argument == "--run-for" && hasValue) {
      if (!ParseSeconds(argv[++i], options.runFor) || options.runFor <= 0) {
        error = std::string("--run-for wants a positive number of seconds, got '") + argv[i] + "'";
        return false;
      }
      runForGiven = true;
    } else if (argument == "--snapshot" && hasValue) {
      options.snapshot = argv[++i];
    } else if (argument == "--press" && hasValue) {
      KeyPress press;
      if (!ParsePress(argv[++i], press, error)) return false;
      options.presses.push_back(press);
    } else if (argument.compare(0, 2, "--") == 0) {
      bool wantsValue = argument == "--plugin" || argument == "--run-for" ||
                        argument == "--snapshot" || argument == "--press";
      error = wantsValue ? argument + " needs a value" : "unknown option '" + argument + "'";
      return false;
    } else if (options.program.empty()) {
      options.program = argument;
    } else {
      error = "more than one program given: '" + options.program + "' and '" + argument + "'";
      return false;
    }
  }
  if (options.headless != runForGiven) {
    error = "--headless and --run-for SECONDS go together";
    return false;
  }
  if (!options.headless && (!options.snapshot.empty() || !options.presses.empty())) {
    error = "--snapshot and --press need --headless";
    return false;
  }
  return true;
}
