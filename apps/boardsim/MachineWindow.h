// The machine window: the registers, every SFR, internal and external RAM
// and the disassembly around the program counter, with what changed since
// the last stop in red; editable while the simulation stands. It shows the
// debugger's model and holds no machine state of its own. Its menu's
// commands go to the window that owns it, as the host window's do.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "CodeList.h"
#include "CodeView.h"
#include "Debugger.h"
#include "FieldBoxes.h"
#include "HexView.h"
#include "WindowObject.h"

class MachineWindow {
 public:
  explicit MachineWindow(Debugger& debugger);
  ~MachineWindow();
  MachineWindow(const MachineWindow&) = delete;
  MachineWindow& operator=(const MachineWindow&) = delete;

  // Opens the window, owned by `owner`, or brings it forward when open.
  bool Open(HWND owner, bool visible = true);
  void Close();
  bool IsOpen() const { return window != nullptr; }
  HWND Handle() const { return window; }

  // Shows the machine as it is now. Called after each of the debugger's
  // changes and at each of the run loop's refreshes; closed, it costs
  // nothing.
  void Refresh();
  // What the debugger changed clears the status line's complaint.
  void OnDebuggerChange();
  // The instruction of the line selected in the code view, if any.
  std::optional<uint16_t> SelectedAddress() const;

  // The controls, as a user sees them.
  HWND FieldBox(const std::string& name) const { return boxes.BoxOf(name); }
  const CodeList& Code() const { return codeList; }
  HexView& Iram() { return iram; }
  HexView& Xram() { return xram; }
  HWND CodeGoTo() const { return codeGoTo; }
  HWND BreakList() const { return breakList; }
  HWND BreakEntry() const { return breakEntry; }
  HWND RemoveBreakButton() const { return removeBreak; }
  HWND XramGoTo() const { return xramGoTo; }
  HWND StatusLine() const { return status; }

 private:
  friend LRESULT CALLBACK ObjectProcedure<MachineWindow>(HWND, UINT, WPARAM, LPARAM);
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
  void Build();
  // Internal or external RAM, for a hex view.
  HexView::Memory Memory(MemorySpace space);
  void OnCommand(WORD id, WORD code, HWND control);
  // The address a go-to box holds, or nothing, said on the status line.
  std::optional<uint16_t> AddressIn(HWND goTo, SymbolSpace space);
  void GoToCode();
  void GoToXram();
  void AddBreak();
  void RemoveSelectedBreak();
  void ShowBreaks();
  void Complain(const std::wstring& text);
  void ShowStatus();
  void ShowMarks();

  Debugger& debugger;
  HWND window = nullptr;
  HWND owner = nullptr;
  HFONT fixedFont = nullptr;
  HFONT labelFont = nullptr;
  FieldBoxes boxes;
  CodeView code;
  CodeList codeList;
  HexView iram;
  HexView xram;
  HWND bank = nullptr;
  HWND codeGoTo = nullptr;
  HWND xramGoTo = nullptr;
  HWND breakList = nullptr;
  HWND breakEntry = nullptr;
  HWND addBreak = nullptr;
  HWND removeBreak = nullptr;
  std::vector<std::string> shownBreaks;
  HWND status = nullptr;
  std::wstring shownBank;
  std::wstring shownStatus;
  std::optional<std::wstring> complaint;
  // The program counter when a go-to held the code view where it went; the
  // view follows the counter again once it runs or moves.
  std::optional<uint16_t> codeHeldAt;
  unsigned listedProgram = 0;  // the program the code view was listed from
};
