// The board simulator's main window: a menu with the plug-ins' items, which
// open and close their boards, and a line that tells the simulation's state.
#pragma once

#include <windows.h>

#include <string>

#include "HostSimulator.h"

class HostWindow {
 public:
  explicit HostWindow(HostSimulator& host);
  ~HostWindow();
  HostWindow(const HostWindow&) = delete;
  HostWindow& operator=(const HostWindow&) = delete;

  bool Create(bool visible);
  HWND Handle() const { return window; }
  void SetStatus(const std::string& text);

 private:
  static LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
  void OnCommand(int id);
  void OnInitMenuPopup(HMENU menu);
  void OnPaint();
  HMENU BuildMenu();

  HostSimulator& host;
  HWND window = nullptr;
  HMENU peripherals = nullptr;
  std::string status;
};
