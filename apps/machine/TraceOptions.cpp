/*
 * Reads the two trace options into TraceSettings, noting for each that it was given. The options
 * may come in either order, so TraceOptionsMistake judges them together and is to be asked after
 * the whole command line is read.
 */
#include "TraceOptions.h"

namespace {

std::string TakeLimit(const std::string& option, const std::string& value,
                      TraceSettings& settings) {
  // Parsed into a local, so a refused value leaves the settings untouched.
  uint64_t limit = 0;
  const std::string problem = CommandLine::WholeNumber(limit)(option, value);
  // Text that is no number, 0 and anything above 1048576 all get the same message, which names the
  // range.
  if (!problem.empty() || limit == 0 || limit > TraceSettings::kLargestLimitMb) {
    return option + " wants a whole number of megabytes from 1 to " +
           std::to_string(TraceSettings::kLargestLimitMb) + ", got '" + value + "'";
  }
  settings.limitMb = limit;
  settings.limitGiven = true;
  return "";
}

}  // namespace

CommandLine::Option TraceOption(TraceSettings& settings) {
  return {"--trace", "FILE.vcd", "a file name",
          "records the ports and the serial line cycle by cycle, as a Value Change Dump",
          [&settings](const std::string&, const std::string& value) {
            settings.wanted = true;
            settings.path = value;
            return std::string();
          }};
}

CommandLine::Option TraceLimitOption(TraceSettings& settings) {
  // Static because the row is given a pointer to these characters, which must still be there after
  // the return.
  static const std::string help = "stops the trace at that size, the run going on (default " +
                                  std::to_string(TraceSettings::kDefaultLimitMb) + " MB)";
  return {"--trace-limit", "MB", "a number of megabytes", help.c_str(),
          [&settings](const std::string& option, const std::string& value) {
            return TakeLimit(option, value, settings);
          }};
}

std::string TraceOptionsMistake(const TraceSettings& settings) {
  // Goes by limitGiven, since a limit given as 64 looks just like the default.
  return settings.limitGiven && !settings.wanted ? "--trace-limit needs --trace FILE.vcd" : "";
}
