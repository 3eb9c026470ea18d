// The serial terminal's window: it shows the terminal's screen, the latest
// lines or, scrolled back, earlier ones, and gives what is typed into it to
// the program's receiver. Its Edit menu copies all the text kept, types the
// clipboard's text as if it were typed, and clears the screen. Closing it
// hides it; the terminal goes on receiving.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "SerialTerminal.h"

// The lead bytes of the ANSI code page's double-byte characters.
TerminalScreen::LeadBytes AnsiLeadBytes();

class TerminalWindow {
 public:
  static constexpr const wchar_t* kClassName = L"BoardSimulatorTerminal";
  static constexpr int kRows = 24;

  explicit TerminalWindow(SerialTerminal& terminal);
  ~TerminalWindow();
  TerminalWindow(const TerminalWindow&) = delete;
  TerminalWindow& operator=(const TerminalWindow&) = delete;

  // Hidden, sized for kRows lines of the screen's columns.
  bool Create();
  HWND Handle() const { return window; }
  bool Visible() const { return window && IsWindowVisible(window); }
  // Shown beside the windows at the given places (outer rectangles),
  // without taking the focus unless asked to.
  void Show(const std::vector<RECT>& beside, bool activate);
  void Hide() { ShowWindow(window, SW_HIDE); }
  // Whether it has been shown at all.
  bool EverShown() const { return placed; }
  const SerialTerminal& Terminal() const { return terminal; }
  // Repaints what changed on the screen since the last time, while shown;
  // the window's own timer calls it too.
  void Refresh();
  // The first line shown, counted as the screen counts lines that are no
  // longer kept (index + DroppedLines()).
  uint64_t TopLine() const { return top; }

 private:
  static LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
  void OnCommand(int id);
  void OnChar(wchar_t character, int repeats);
  bool OnKeyDown(UINT key);
  void OnScroll(int request);
  void OnPaint();
  void Paint(HDC target) const;
  void PaintLine(HDC dc, const std::string& line, int y) const;
  void PaintCursor(HDC dc, int y) const;
  HMENU BuildMenu() const;
  void CopyAll() const;
  void Paste();
  int RowsShown() const;
  uint64_t BottomTop() const;
  void ScrollTo(uint64_t line);
  void ScrollQuietly(uint64_t line);
  void OnTimer();
  void RefreshAll();
  void UpdateScrollBar();

  SerialTerminal& terminal;
  const TerminalScreen& screen;
  HWND window = nullptr;
  HFONT font = nullptr;
  SIZE cell = {8, 16};
  bool placed = false;
  // The view: its first line, and whether it follows the latest lines.
  uint64_t top = 0;
  bool following = true;
  uint64_t changesShown = 0;
  uint64_t cursorLine = 0;  // at the last refresh, counted as top is
  bool scrollBarStale = false;
  DWORD scrollBarShown = 0;  // GetTickCount
  DWORD wholeScreenShown = 0;
};
