// The plug-ins' menu entries, dialog records and board windows as the host
// keeps and drives them.
#include "HostState.h"

size_t HostSimulator::MenuEntryCount() const { return state->menu.size(); }
HostMenuEntry* HostSimulator::MenuEntry(size_t index) const { return state->menu[index].item; }
int HostSimulator::MenuEntryPlugin(size_t index) const { return state->menu[index].owner; }
// The plug-in's own callback does the work and gets its entry back.
void HostSimulator::ChooseMenuItem(size_t index) {
  HostMenuEntry* entry = state->menu[index].item;
  entry->toggle(entry);
}
size_t HostSimulator::DialogRecordCount() const { return state->records.size(); }
HostDialogRecord* HostSimulator::DialogRecord(size_t index) const {
  return state->records[index].item;
}

void HostSimulator::UpdateWindows() {
  for (size_t i = 0; i < state->records.size(); ++i) {
    if (state->records[i].item->update) state->records[i].item->update();
  }
}

bool HostSimulator::PumpMessages() { return Pump(0); }

// Leaves WM_PAINT in the queue, as PM_QS_PAINT is not asked for. Timer messages still come, since
// PM_QS_POSTMESSAGE covers them.
bool HostSimulator::PumpInput() {
  return Pump(PM_QS_INPUT | PM_QS_POSTMESSAGE | PM_QS_SENDMESSAGE);
}

bool HostSimulator::Pump(UINT filter) {
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE | filter)) {
    // WM_QUIT has left the queue by now, so the caller must act on this false; a later call does
    // not report it again.
    if (message.message == WM_QUIT) return false;
    // Real timers of boards are dropped while TickBoards supplies the ticks; otherwise a board
    // would run on both.
    if (message.message == WM_TIMER && state->virtualTimers && state->IsBoardWindow(message.hwnd)) {
      continue;
    }
    bool handled = false;
    for (size_t i = 0; i < state->records.size() && !handled; ++i) {
      HWND board = state->records[i].item->window;
      // IsDialogMessageA handles Tab and arrow keys and dispatches what it takes, so a handled
      // message must not be dispatched again.
      handled = board && IsDialogMessageA(board, &message);
    }
    if (!handled) {
      TranslateMessage(&message);
      DispatchMessageA(&message);
    }
  }
  return true;
}

void HostSimulator::SetVirtualBoardTimers(bool on) { state->virtualTimers = on; }

void HostSimulator::TickBoards(UINT_PTR timerId) {
  for (size_t i = 0; i < state->records.size(); ++i) {
    HWND window = state->records[i].item->window;
    // Sent, not posted: the board has handled the tick on return, and the timer check in Pump does
    // not see it.
    if (window) SendMessageA(window, WM_TIMER, timerId, 0);
  }
}

HWND HostSimulator::FocusWindow() const { return state->focus; }
size_t HostSimulator::InterruptCount() const { return state->interrupts.size(); }
const HostInterruptRecord* HostSimulator::Interrupt(size_t index) const {
  return state->interrupts[index].item;
}
