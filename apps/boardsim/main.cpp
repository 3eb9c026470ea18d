// The board simulator: our host with an 8051 core, the plug-ins it is given
// and a program, in a window of its own or headless.
#include <cctype>
#include <cstdio>

#include "HeadlessRun.h"
#include "Options.h"
#include "Report.h"
#include "Simulation.h"
#include "WindowRun.h"

namespace {

constexpr const char* kDefaultPlugin = "Trevalon.dll";

int Fail(const std::string& message) {
  std::fprintf(stderr, "boardsim: %s\n", message.c_str());
  return 1;
}

std::string ProgramFolder() {
  char path[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string folder = path;
  return folder.substr(0, folder.find_last_of("\\/") + 1);
}

// The demo program built for a board: demos\<board>-demo.hex beside us.
std::string DemoProgram(const std::string& plugin) {
  std::string board = plugin.substr(plugin.find_last_of("\\/") + 1);
  board = board.substr(0, board.find_last_of('.'));
  for (char& c : board) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ProgramFolder() + "demos\\" + board + "-demo.hex";
}

int Run(HostSimulator& host, const BoardSimOptions& options) {
  for (const std::string& plugin : options.plugins) {
    if (!host.Plugins().Load(plugin.c_str())) return Fail(host.Plugins().LastError());
  }
  Simulation simulation(host);
  std::string program = options.program;
  if (program.empty()) {
    program = DemoProgram(options.plugins[0]);
    if (GetFileAttributesA(program.c_str()) == INVALID_FILE_ATTRIBUTES) {
      return Fail("no program given, and there is no demo program for " + options.plugins[0]);
    }
  }
  std::string message;
  if (!simulation.LoadProgram(program, message)) return Fail(message);
  if (options.report) {
    PrintRegistrations(host, stdout);
    return 0;
  }
  for (size_t i = 0; i < host.Registrations().MenuEntryCount(); ++i) {
    host.Boards().ChooseMenuItem(i);
  }
  return options.headless ? RunHeadless(host, simulation, options)
                          : RunWindow(host, simulation, options.freeRun);
}

}  // namespace

int main(int argc, char** argv) {
  BoardSimOptions options;
  if (std::optional<int> exitCode = ReadOptions(argc, argv, options)) return *exitCode;
  if (options.plugins.empty()) options.plugins.push_back(kDefaultPlugin);
  HostSimulator& host = HostSimulator::Instance();
  int result = Run(host, options);
  host.Reset();
  return result;
}
