// The plug-ins' board windows as the host drives them: opened and closed
// from the menu, refreshed, fed their messages and timer ticks.
#pragma once

#include <windows.h>

#include <cstddef>

#include "HostExport.h"

class AGSIHOST_API HostBoardWindows {
 public:
  HostBoardWindows(const HostBoardWindows&) = delete;
  HostBoardWindows& operator=(const HostBoardWindows&) = delete;

  // Chooses a plug-in's menu item: its toggle callback opens or closes the board.
  void ChooseMenuItem(size_t index);
  // Calls the update callback of every dialog record held, synchronously.
  void UpdateWindows();
  // How many times plug-ins asked for a refresh (AgsiUpdateWindows).
  size_t RefreshRequestCount() const;
  // Dispatches the thread's waiting messages, letting board windows handle
  // their dialog keys (Enter, Esc). Returns false once WM_QUIT arrives.
  bool PumpMessages();
  // The same without painting: input, timers and posted messages only, so a
  // fast simulation loop can repaint at its own refresh rate.
  bool PumpInput();
  // In virtual time the host drops the boards' real timer messages and
  // delivers their ticks itself from the simulated clock (Tick), so that a
  // run goes as fast as the machine allows and repeats exactly.
  void SetVirtualTimers(bool on);
  void Tick(UINT_PTR timerId);
  // The board window a plug-in last named active (AgsiHandleFocus).
  HWND FocusWindow() const;
  // A filter sees each message the pumps take before any window does; it
  // returns true for a message it has handled, which then goes no further.
  // Null: no filter. The host's Reset clears it.
  using MessageFilter = bool (*)(void* context, const MSG& message);
  void SetMessageFilter(MessageFilter filter, void* context);

 private:
  friend class HostSimulator;
  explicit HostBoardWindows(HostState& state) : state(state) {}
  bool Pump(UINT filter);
  HostState& state;
};
