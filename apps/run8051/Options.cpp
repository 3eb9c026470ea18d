/*
 * Reads the runner's command line into RunOptions, then refuses combinations that a single row
 * cannot judge. The rows store their values while the line is read; the checks after it look at
 * the options together. An exit code returned means the program is to end with it, and nullopt
 * that the options are ready for use.
 */
#include "Options.h"

#include "CommandLine.h"

namespace {

// START and END are resolved once the program's symbols are read; here
// only the form is checked.
CommandLine::Take Range(std::string& range) {
  return [&range](const std::string& option, const std::string& value) {
    const size_t colon = value.find(':');
    // Wants exactly one colon with text on both sides: "main:0x20" passes, while ":5", "5:" and
    // "1:2:3" do not. The missing colon is ruled out before colon + 1 is used, since npos + 1
    // would wrap to 0.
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
  // Kept apart from the value, because --steps 0 is valid and the number alone could not show that
  // the option was given.
  bool haveSteps = false;
  // Does the parsing into options.steps; the row below wraps it only to set haveSteps as well.
  const CommandLine::Take steps = CommandLine::WholeNumber(options.steps);
  const CommandLine line(
      "run8051",
      "Runs an Intel HEX program on the 8051 core inside our host and prints the machine state.",
      {
          {"--plugin", "DLL", "a DLL path",
           "loads the plug-in into the host before the run; may be given more than once",
           CommandLine::Texts(options.plugins), CommandLine::kRepeats},
          {"--steps", "N", "a number",
           "runs at most N instructions, N a whole number from 0 to 18446744073709551615",
           [&](const std::string& option, const std::string& value) {
             haveSteps = true;
             return steps(option, value);
           }},
          {"--disassemble", "START:END", "START:END",
           "lists the instructions from START through END (addresses or symbols); runs nothing",
           Range(options.disassemble)},
          CpuOption(options.machine),
          BreakOption(options.machine),
          SerialInOption(options.machine),
          SerialOutOption(options.machine),
          {"--state", "FILE", "a file name",
           "writes the state to FILE instead of standard output",
           CommandLine::Text(options.stateFile)},
          TraceOption(options.trace),
          TraceLimitOption(options.trace),
      },
      {"PROGRAM.hex", "program", true, CommandLine::Text(options.program)},
      {"The state goes to stdout as NAME=VALUE lines: STOP (steps, or break and the break as",
       "given), then in hex PC, the SFRs by name (the 8052's timer 2 too), CYCLES (machine",
       "cycles run) and IRAM[00]..IRAM[7F] (..IRAM[FF] on the 8052). With --serial-out -,",
       "standard output carries the serial bytes, and the state needs --state FILE.",
       "A break's ADDR is hex with 0x, decimal, a symbol, or for sfr a register's name.",
       "A listing's lines are address, bytes and instruction; its labels and symbols come",
       "from PROGRAM.map beside the program, the linker map SDCC writes, when there is one."});
  // Comes before the checks, which need every row's value in place.
  if (std::optional<int> exitCode = line.Read(argc, argv)) return exitCode;
  const bool listing = !options.disassemble.empty();
  const MachineSettings& machine = options.machine;
  // Gathers what makes sense only for a run. --cpu is left out, so a listing may be made for
  // either chip; --trace-limit is too, but without --trace it is refused further down.
  const bool runs = haveSteps || !options.plugins.empty() || options.trace.wanted ||
                    !machine.breaks.empty() || !machine.serialIn.empty() ||
                    !machine.serialOut.empty() || !options.stateFile.empty();
  if (listing && runs) {
    return line.Refuse(
        "--disassemble runs nothing: it takes no --steps, --plugin or --trace, nor --break, "
        "--serial-in, --serial-out or --state");
  }
  // A run needs something to end it: a step count, even 0, or at least one break. With breaks
  // alone, haveSteps stays false and options.steps keeps the value it came with.
  if (!listing && !haveSteps && machine.breaks.empty()) {
    return line.Refuse("--steps N is required, unless a --break ends the run");
  }
  // The serial bytes are raw, and state lines among them could not be told apart.
  if (machine.serialOut == "-" && options.stateFile.empty()) {
    return line.Refuse("--serial-out - takes standard output from the state: give --state FILE");
  }
  // Asked last, so a command line with several mistakes is refused for an earlier one first.
  const std::string traceMistake = TraceOptionsMistake(options.trace);
  if (!traceMistake.empty()) return line.Refuse(traceMistake);
  return std::nullopt;
}
