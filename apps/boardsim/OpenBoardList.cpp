#include "OpenBoardList.h"

std::vector<OpenBoard> ListOpenBoards(const HostSimulator& host) {
  std::vector<OpenBoard> boards;
  for (size_t i = 0; i < host.Registrations().MenuEntryCount(); ++i) {
    HWND window = host.Registrations().MenuEntry(i)->dialog->window;
    int plugin = host.Registrations().MenuEntryPlugin(i);
    if (window && plugin >= 0) boards.push_back({window, host.Plugins().Name(plugin)});
  }
  return boards;
}
