// The PC keyboard in the board simulator's message loop: the keys of the
// window's commands work wherever the focus is, and while a board window
// has the focus, its keys are pressed with the mouse messages a click sends
// (the plug-ins know nothing of it). Every other key goes on to the windows.
#pragma once

#include <windows.h>

#include <map>

#include "BoardKeys.h"
#include "HostSimulator.h"

class KeyboardRouting {
 public:
  // Commands go to commandWindow as WM_COMMAND, with the code keys send (1).
  KeyboardRouting(HostSimulator& host, HWND commandWindow);
  ~KeyboardRouting();
  KeyboardRouting(const KeyboardRouting&) = delete;
  KeyboardRouting& operator=(const KeyboardRouting&) = delete;

 private:
  static bool Filter(void* context, const MSG& message);
  bool OnKeyDown(const MSG& message);
  bool OnKeyUp(const MSG& message);

  HostSimulator& host;
  HWND commandWindow;
  // Board keys held from the keyboard, by virtual key: a key comes up on the
  // board it went down on, wherever the focus went meanwhile.
  std::map<UINT, KeyPlace> held;
};
