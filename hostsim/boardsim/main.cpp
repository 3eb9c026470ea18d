// The board simulator: our host with the plug-ins it is given, in a window
// of its own whose menu opens and closes their boards.
#include <cstdio>
#include <cstring>

#include "HostSimulator.h"
#include "HostWindow.h"
#include "Report.h"

namespace {

int Usage() {
  std::fprintf(stderr, "usage: boardsim.exe [--report] --plugin DLL [--plugin DLL]...\n");
  return 2;
}

// Opens every board and runs the window until the user closes it.
int RunWindow(HostSimulator& host) {
  HostWindow window(host);
  if (!window.Create(true)) {
    std::fprintf(stderr, "boardsim: cannot create the main window (no display?)\n");
    return 1;
  }
  window.SetStatus("Simulation stopped");
  for (size_t i = 0; i < host.MenuEntryCount(); ++i) host.ChooseMenuItem(i);
  while (host.PumpMessages()) WaitMessage();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  HostSimulator& host = HostSimulator::Instance();
  bool report = false;
  int plugins = 0;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--report") == 0) {
      report = true;
    } else if (std::strcmp(argv[i], "--plugin") == 0 && i + 1 < argc) {
      if (!host.LoadPlugin(argv[++i])) {
        std::fprintf(stderr, "boardsim: %s\n", host.LastError());
        return 1;
      }
      ++plugins;
    } else {
      return Usage();
    }
  }
  if (plugins == 0) return Usage();
  int result = 0;
  if (report) {
    PrintRegistrations(host, stdout);
  } else {
    result = RunWindow(host);
  }
  host.Reset();
  return result;
}
