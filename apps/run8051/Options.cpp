#include "Options.h"

#include "CommandLine.h"

namespace {

// START and END are resolved once the program's symbols are read; here
// only the form is checked.
CommandLine::Take Range(std::string& range) {
  return [&range](const std::string& option, const std::string& value) {
    const size_t colon = value.find(':');
    if (colon == 0 || colon == std::string::npos || colon + 1 == value.size() ||
        value.find(':', colon + 1) != std::string::npos) {
      return option + ": '" + value + "' is not START:END";
    }
    range = value;
    return std::string();
  };
}

}  // namespace

std::optional<int> ReadOptions(int argc, char** argv, RunOptions& options) {
  bool haveSteps = false;
  const CommandLine::Take steps = CommandLine::WholeNumber(options.steps);
  const CommandLine line(
      "run8051",
      "Runs an Intel HEX program on the 8051 core inside our host and prints the machine state.",
      {
          {"--plugin", "DLL", "a DLL path",
           "loads the plug-in into the host before the run; may be given more than once",
           CommandLine::Texts(options.plugins), CommandLine::kRepeats},
          {"--steps", "N", "a number",
           "runs N instructions, N a whole number from 0 to 18446744073709551615",
           [&](const std::string& option, const std::string& value) {
             haveSteps = true;
             return steps(option, value);
           }},
          {"--disassemble", "START:END", "START:END",
           "lists the instructions from START through END (addresses or symbols); runs nothing",
           Range(options.disassemble)},
          TraceOption(options.trace),
          TraceLimitOption(options.trace),
      },
      {"PROGRAM.hex", "program", true, CommandLine::Text(options.program)},
      {"The state goes to stdout as NAME=VALUE lines, every value in hex, CYCLES too:",
       "PC, the SFRs by name, CYCLES (machine cycles run) and IRAM[00]..IRAM[7F].",
       "A listing's lines are address, bytes and instruction; its labels and symbols come",
       "from PROGRAM.map beside the program, the linker map SDCC writes, when there is one."});
  if (std::optional<int> exitCode = line.Read(argc, argv)) return exitCode;
  const bool listing = !options.disassemble.empty();
  if (listing && (haveSteps || !options.plugins.empty() || options.trace.wanted)) {
    return line.Refuse("--disassemble runs nothing: it takes no --steps, --plugin or --trace");
  }
  if (!listing && !haveSteps) return line.Refuse("--steps N is required");
  const std::string traceMistake = TraceOptionsMistake(options.trace);
  if (!traceMistake.empty()) return line.Refuse(traceMistake);
  return std::nullopt;
}
