/*
 * Drives the open boards through state shared with the host's services. Both public pumps run one
 * loop, in which a message meets the virtual-time check, then the filter, then the boards' dialog
 * keys, and is dispatched only if none of them took it. Ticks sent by Tick bypass that queue.
 */
#include "HostBoardWindows.h"

#include "HostState.h"

void HostBoardWindows::ChooseMenuItem(size_t index) {
  HostMenuEntry* entry = state.menu[index].item;
  entry->toggle(entry);
}

void HostBoardWindows::UpdateWindows() { state.UpdateWindows(); }
size_t HostBoardWindows::RefreshRequestCount() const { return state.refreshRequests; }

bool HostBoardWindows::PumpMessages() { return Pump(0); }

bool HostBoardWindows::PumpInput() {
  return Pump(PM_QS_INPUT | PM_QS_POSTMESSAGE | PM_QS_SENDMESSAGE);
}

bool HostBoardWindows::Pump(UINT filter) {
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE | filter)) {
    if (message.message == WM_QUIT) return false;
    // Dropped ahead of the filter, which therefore never sees these ticks; timers of other windows
    // still run.
    if (message.message == WM_TIMER && state.virtualTimers && state.IsBoardWindow(message.hwnd)) {
      continue;
    }
    if (state.filter && state.filter(state.filterContext, message)) continue;
    bool handled = false;
    // Each record's window is read afresh, since a handled message may close a board and null it.
    // IsDialogMessageA dispatches what it takes, so a second dispatch would deliver it twice.
    for (size_t i = 0; i < state.records.size() && !handled; ++i) {
      HWND board = state.records[i].item->window;
      handled = board && IsDialogMessageA(board, &message);
    }
    if (!handled) {
      TranslateMessage(&message);
      DispatchMessageA(&message);
    }
  }
  return true;
}

void HostBoardWindows::SetVirtualTimers(bool on) { state.virtualTimers = on; }

void HostBoardWindows::Tick(UINT_PTR timerId) {
  for (size_t i = 0; i < state.records.size(); ++i) {
    HWND window = state.records[i].item->window;
    if (window) SendMessageA(window, WM_TIMER, timerId, 0);
  }
}

HWND HostBoardWindows::FocusWindow() const { return state.focus; }

void HostBoardWindows::SetMessageFilter(MessageFilter filter, void* context) {
  state.filter = filter;
  state.filterContext = context;
}
