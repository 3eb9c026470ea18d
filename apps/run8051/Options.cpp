#include "Options.h"

#include "CommandLine.h"

std::optional<int> ReadOptions(int argc, char** argv, RunOptions& options) {
  const CommandLine line(
      "run8051",
      "Runs an Intel HEX program on the 8051 core inside our host and prints the machine state.",
      {
          {"--plugin", "DLL", "a DLL path",
           "loads the plug-in into the host before the run; may be given more than once",
           CommandLine::Texts(options.plugins), CommandLine::kRepeats},
          {"--steps", "N", "a number",
           "runs N instructions, N a whole number from 0 to 18446744073709551615",
           CommandLine::WholeNumber(options.steps), CommandLine::kRequired},
      },
      {"PROGRAM.hex", "program", true, CommandLine::Text(options.program)},
      {"The state goes to stdout as NAME=VALUE lines, every value in hex, CYCLES too:",
       "PC, the SFRs by name, CYCLES (machine cycles run) and IRAM[00]..IRAM[7F]."});
  return line.Read(argc, argv);
}
