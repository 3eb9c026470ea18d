/*
 * Lists the open board windows in menu order, passing over entries without a window or with a
 * negative plug-in number.
 */
#include "OpenBoards.h"

std::vector<OpenBoard> OpenBoards(const HostSimulator& host) {
  std::vector<OpenBoard> boards;
  for (size_t i = 0; i < host.MenuEntryCount(); ++i) {
    HWND window = host.MenuEntry(i)->dialog->window;
    int plugin = host.MenuEntryPlugin(i);
    if (window && plugin >= 0) boards.push_back({window, host.PluginName(plugin)});
  }
  return boards;
}
