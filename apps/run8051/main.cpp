// run8051: loads an Intel HEX program and the given plug-ins into our host,
// runs a number of instructions and prints the final machine state, with a
// trace of the ports when asked; or lists a part of the program.
#include <cstdio>
#include <memory>

#include "ConsoleText.h"
#include "HostCpu.h"
#include "Options.h"
#include "ProgramListing.h"
#include "StateReport.h"

namespace {

int Fail(const std::string& message) {
  PrintF(stderr, "run8051: %s\n", message.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  RunOptions options;
  if (std::optional<int> exitCode = ReadOptions(argc, argv, options)) return *exitCode;
  HostSimulator& host = HostSimulator::Instance();
  auto cpu = std::make_unique<HostCpu>(host);
  std::string message;
  if (!cpu->LoadProgram(options.program, message)) return Fail(message);
  if (!options.disassemble.empty()) {
    return ListProgram(cpu->Core().State().code, options.program, options.disassemble);
  }
  for (const std::string& plugin : options.plugins) {
    if (!host.Plugins().Load(plugin.c_str())) return Fail(host.Plugins().LastError());
  }
  MachineTrace trace("run8051");
  if (options.trace.wanted) {
    if (!trace.Open(options.trace, host.Bus(), message)) return Fail(message);
    cpu->AttachTrace(&trace);
  }
  host.SetRunning(true);
  cpu->RunSteps(options.steps);
  host.SetRunning(false);
  const bool traced = trace.Finish(message);
  PrintState(stdout, cpu->Core(), host.Bus());
  host.Reset();
  return traced ? 0 : Fail(message);
}
