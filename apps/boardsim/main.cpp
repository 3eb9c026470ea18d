// The board simulator: our host with an 8051 core, the plug-ins it is given
// and a program, in a window of its own or headless.
#include <cstdio>
#include <cwctype>

#include "AnsiPath.h"
#include "ConsoleText.h"
#include "DisplayCheck.h"
#include "HeadlessRun.h"
#include "OpenBoardList.h"
#include "Options.h"
#include "Report.h"
#include "Simulation.h"
#include "WindowRun.h"

namespace {

constexpr const char* kDefaultPlugin = "Trevalon.dll";

int Fail(const std::string& message) {
  PrintF(stderr, "boardsim: %s\n", message.c_str());
  return 1;
}

// The demo program built for a board, demos\<board>-demo.hex beside us,
// or with no board the serial port's, which needs none.
std::filesystem::path DemoProgram(const std::vector<std::string>& boards) {
  std::wstring name = L"serial";
  if (!boards.empty()) {
    name = PathFromAnsi(boards[0]).stem().native();
    for (wchar_t& c : name) c = static_cast<wchar_t>(std::towlower(c));
  }
  return ModuleFolder(nullptr) / "demos" / (name + L"-demo.hex");
}

int Run(HostSimulator& host, const BoardSimOptions& options) {
  if (!options.headless && !options.report) {
    std::string unseen = WhyWindowsUnseen();
    if (!unseen.empty()) return Fail(unseen);
  }
  const Chip chip = options.machine.chip;
  host.Plugins().SetProcessor(ProcessorNumber(chip));
  // A window run goes on without a plug-in that refuses; a run that is to
  // show or report the boards fails.
  std::vector<std::string> loaded;
  for (const std::string& plugin : options.plugins) {
    if (host.Plugins().Load(plugin.c_str())) {
      loaded.push_back(plugin);
    } else if (options.headless || options.report) {
      return Fail(host.Plugins().LastError());
    } else {
      PrintF(stderr, "boardsim: %s; the run goes on without it\n", host.Plugins().LastError());
    }
  }
  WarnOfSharedPorts(host, stderr);
  Simulation simulation(host);
  simulation.Core().SetChip(chip);
  std::string program = options.program;
  if (program.empty()) {
    const std::filesystem::path demo = DemoProgram(loaded);
    std::error_code unreadable;  // counts as missing
    if (!std::filesystem::exists(demo, unreadable)) {
      return Fail("no program given, and there is no demo program " +
                  (loaded.empty() ? AnsiFromPath(demo) : "for " + loaded[0]));
    }
    program = AnsiFromPath(demo);
  }
  std::string message;
  if (!simulation.LoadProgram(program, message)) return Fail(message);
  if (options.report) {
    PrintRegistrations(host, stdout);
    return 0;
  }
  std::string failure;
  if (!OpenEveryBoard(host, failure)) return Fail(failure);
  MachineTrace trace("boardsim");
  if (options.trace.wanted) {
    if (!trace.Open(options.trace, host.Bus(), message)) return Fail(message);
    simulation.AttachTrace(&trace);
  }
  const int result = options.headless ? RunHeadless(host, simulation, options)
                                      : RunWindow(host, simulation, options);
  if (!trace.Finish(message)) return Fail(message);
  return result;
}

}  // namespace

int main(int argc, char** argv) {
  BoardSimOptions options;
  if (std::optional<int> exitCode = ReadOptions(argc, argv, options)) return *exitCode;
  // The boards are 8051 boards.
  if (options.plugins.empty() && options.machine.chip == kChip8051) {
    options.plugins.push_back(kDefaultPlugin);
  }
  HostSimulator& host = HostSimulator::Instance();
  int result = Run(host, options);
  host.Reset();
  return result;
}
