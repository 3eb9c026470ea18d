// A host with one board plug-in loaded, and ways to drive its window the
// way a user and the host do.
#pragma once

#include "HostFixture.h"
#include "WindowPixels.h"

class BoardFixture : public HostFixture {
 protected:
  // Tests drive the boards' timers by sending ticks; a real tick arriving
  // on a slow machine would count twice.
  void SetUp() override {
    HostFixture::SetUp();
    host.Boards().SetVirtualTimers(true);
  }

  void LoadBoard(const char* dll) {
    Load(dll);
    entry = host.Registrations().MenuEntry(0);
    record = entry->dialog;
  }

  // Chooses the board's menu item and lets the new window settle.
  HWND Toggle() {
    host.Boards().ChooseMenuItem(0);
    Pump();
    return record->window;
  }

  void Pump() { host.Boards().PumpMessages(); }

  // Lets messages flow, as the host's message loop does, until the condition
  // holds or the time is up; true if it holds.
  template <typename Condition>
  bool PumpUntil(Condition condition, DWORD milliseconds) {
    DWORD start = GetTickCount();
    while (!condition()) {
      if (GetTickCount() - start >= milliseconds) return false;
      Pump();
      Sleep(5);
    }
    return true;
  }

  // A key as the message loop delivers it to the focused window.
  void PressKey(UINT key) {
    HWND target = GetFocus() ? GetFocus() : record->window;
    PostMessageA(target, WM_KEYDOWN, key, 1);
    PostMessageA(target, WM_KEYUP, key, 0xC0000001);
    Pump();
  }

  void Tick(UINT_PTR id = 1) { SendMessageA(record->window, WM_TIMER, id, 0); }

  // Mouse messages at a client point of the board window, as a user's
  // clicks deliver them.
  void Mouse(UINT message, int x, int y) {
    SendMessageA(record->window, message, message == WM_LBUTTONDOWN ? MK_LBUTTON : 0,
                 MAKELPARAM(x, y));
  }
  void Press(int x, int y) { Mouse(WM_LBUTTONDOWN, x, y); }
  void Release(int x, int y) { Mouse(WM_LBUTTONUP, x, y); }
  void Click(int x, int y) {
    Press(x, y);
    Release(x, y);
  }

  // What the program sees when it reads P3 now.
  uint8_t ReadP3() { return host.ProgramRead(0xB0); }

  HostMenuEntry* entry = nullptr;
  HostDialogRecord* record = nullptr;
};
