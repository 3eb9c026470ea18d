// run8051: loads an Intel HEX program and the given plug-ins into our host,
// runs it until a break or for a number of instructions, with its serial
// line on files, and prints the final machine state, with a trace of the
// ports when asked; or lists a part of the program.
#include <cstdio>
#include <memory>

#include "AnsiPath.h"
#include "ConsoleText.h"
#include "HostCpu.h"
#include "Options.h"
#include "ProgramListing.h"
#include "SerialFiles.h"
#include "StateReport.h"
#include "StopConditions.h"

namespace {

int Fail(const std::string& message) {
  PrintF(stderr, "run8051: %s\n", message.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  RunOptions options;
  if (std::optional<int> exitCode = ReadOptions(argc, argv, options)) return *exitCode;
  const Chip chip = options.machine.chip;
  HostSimulator& host = HostSimulator::Instance();
  host.Plugins().SetProcessor(ProcessorNumber(chip));
  auto cpu = std::make_unique<HostCpu>(host);
  cpu->Core().SetChip(chip);
  std::string message;
  if (!cpu->LoadProgram(options.program, message)) return Fail(message);
  if (!options.disassemble.empty()) {
    return ListProgram(cpu->Core().State().code, chip, options.program, options.disassemble);
  }
  // A break that names no place is a mistake of the command line.
  StopConditions stops;
  if (!ReadBreaks(options.machine.breaks, options.program, "run8051", chip, stops, message)) {
    PrintF(stderr, "run8051: %s (see --help)\n", message.c_str());
    return 2;
  }
  for (const std::string& plugin : options.plugins) {
    if (!host.Plugins().Load(plugin.c_str())) return Fail(host.Plugins().LastError());
  }
  SerialFiles serial;
  if (!serial.Open(options.machine.serialIn, options.machine.serialOut, message)) {
    return Fail(message);
  }
  std::FILE* stateOut = stdout;
  if (!options.stateFile.empty() &&
      !(stateOut = _wfopen(PathFromAnsi(options.stateFile).c_str(), L"w"))) {
    return Fail("cannot write the state to " + options.stateFile);
  }
  cpu->Core().AttachSerial(&serial);
  cpu->AttachStops(&stops);
  MachineTrace trace("run8051");
  if (options.trace.wanted) {
    if (!trace.Open(options.trace, host.Bus(), message)) return Fail(message);
    cpu->AttachTrace(&trace);
  }
  host.SetRunning(true);
  const bool ranAllSteps = cpu->RunSteps(options.steps);
  host.SetRunning(false);
  std::string traceMessage, serialMessage;
  const bool traced = trace.Finish(traceMessage);
  const bool sent = serial.Finish(serialMessage);
  PrintState(stateOut, ranAllSteps ? "steps" : "break " + *stops.Hit(), cpu->Core(), host.Bus());
  const bool stated = stateOut == stdout || std::fclose(stateOut) == 0;
  cpu->Core().AttachSerial(nullptr);
  host.Reset();
  if (!traced) return Fail(traceMessage);
  if (!sent) return Fail(serialMessage);
  return stated ? 0 : Fail("the state could not be written whole to " + options.stateFile);
}
