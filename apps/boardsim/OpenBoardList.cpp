/*
 * Lists the open boards and opens them at the start of a run, going through the host's menu
 * entries in order and telling by a dialog's window handle whether its board is open.
 */
#include "OpenBoardList.h"

#include "DisplayCheck.h"

std::vector<OpenBoard> ListOpenBoards(const HostSimulator& host) {
  std::vector<OpenBoard> boards;
  for (size_t i = 0; i < host.Registrations().MenuEntryCount(); ++i) {
    HWND window = host.Registrations().MenuEntry(i)->dialog->window;
    int plugin = host.Registrations().MenuEntryPlugin(i);
    if (window && plugin >= 0) boards.push_back({window, host.Plugins().Name(plugin)});
  }
  return boards;
}

bool OpenEveryBoard(HostSimulator& host, std::string& failure) {
  for (size_t i = 0; i < host.Registrations().MenuEntryCount(); ++i) {
    host.Boards().ChooseMenuItem(i);
    if (host.Registrations().MenuEntry(i)->dialog->window) continue;
    failure = WhyNoWindows();
    // An empty reason means the display is not to blame, so the message names the plug-in instead.
    // Boards opened before the failure stay open.
    if (failure.empty()) {
      int plugin = host.Registrations().MenuEntryPlugin(i);
      failure = std::string("the board of ") + host.Plugins().Name(plugin) + " did not open";
    }
    return false;
  }
  return true;
}
