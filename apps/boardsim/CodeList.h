// The machine window's disassembly: a list of the code view's rows, the
// current instruction on a coloured band with an arrow, breakpoints as red
// dots in the margin. A row is selected for Run to cursor and for toggling
// a breakpoint; a double click toggles one at once.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "CodeView.h"

class CodeList {
 public:
  enum Mark : uint8_t { kCurrent = 1, kBreak = 2 };

  bool Create(HWND parent, int id, RECT area, HFONT font);
  HWND Handle() const { return list; }

  // Shows the view's rows, keeping the selected instruction selected.
  void ShowRows(const CodeView& view);
  // Marks the instruction at pc (when `current`) and those with a breakpoint,
  // repainting only the rows whose marks change.
  void ShowMarks(std::optional<uint16_t> pc, const std::function<bool(uint16_t)>& breakAt);
  void Select(uint16_t address);
  // The instruction of the selected row; its symbol's row counts as it.
  std::optional<uint16_t> SelectedAddress() const;
  uint8_t MarksOf(int row) const { return marks[static_cast<size_t>(row)]; }
  // The row of the instruction at an address, below its symbols' rows; -1
  // when it is not shown.
  int RowOf(uint16_t address) const;

  // The parent's WM_MEASUREITEM and WM_DRAWITEM for the list.
  void Measure(MEASUREITEMSTRUCT& item) const;
  void Draw(const DRAWITEMSTRUCT& item) const;

 private:
  void Repaint(int row) const;

  HWND list = nullptr;
  HFONT font = nullptr;
  int rowHeight = 0;
  std::vector<CodeRow> rows;
  std::vector<uint8_t> marks;
};
