// A plug-in whose board never opens: its menu item's toggle makes no window,
// as a board whose template or window cannot be made. The board simulator's
// failure paths load it in place of a real board.
#include "AgsiContract.h"

namespace {

HostDialogRecord record = {0, nullptr, nullptr, {-1, -1, -1, -1}, nullptr, nullptr};

void ToggleBoard(HostMenuEntry*) {}

HostMenuEntry entry = {1, "Boardless", ToggleBoard, 0, 3004, &record};

}  // namespace

extern "C" __declspec(dllexport) int32_t AgsiEntry(int32_t code, void* data) {
  if (code != 1) return 1;
  auto define = reinterpret_cast<AgsiDefineMenuItemFn>(reinterpret_cast<void (*)()>(
      GetProcAddress(static_cast<HostConfig*>(data)->hostModule, "AgsiDefineMenuItem")));
  return define && define(&entry) ? 1 : 0;
}
