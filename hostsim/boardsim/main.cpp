// The board simulator: our host with the plug-ins it is given.
#include <cstdio>
#include <cstring>

#include "HostSimulator.h"
#include "Report.h"

namespace {

int Usage() {
  std::fprintf(stderr, "usage: boardsim.exe --report --plugin DLL [--plugin DLL]...\n");
  return 2;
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
  if (!report || plugins == 0) return Usage();
  PrintRegistrations(host, stdout);
  host.Reset();
  return 0;
}
