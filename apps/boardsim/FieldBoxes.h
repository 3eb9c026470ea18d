// The machine window's boxes for the machine's fields: an edit box for each
// register and SFR, and a check box for each flag of PSW. A value typed in
// is written when Enter is pressed or the box loses the focus, Esc puts back
// what the box showed; a click on a flag flips it. Only while the
// simulation stands: while it runs the boxes show and take nothing. Values
// that changed since the last stop are red.
#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Debugger.h"
#include "MachineFields.h"

class FieldBoxes {
 public:
  // Complaints about a value typed in go to `complain`, in the user's words.
  FieldBoxes(Debugger& debugger, std::function<void(const std::wstring&)> complain);
  FieldBoxes(const FieldBoxes&) = delete;
  FieldBoxes& operator=(const FieldBoxes&) = delete;

  void AddField(HWND parent, const MachineField& field, RECT box, HFONT font);
  void AddFlag(HWND parent, const FlagBit& flag, RECT box, HFONT font);

  void Refresh();
  // For the parent's WM_CTLCOLOREDIT and WM_CTLCOLORSTATIC: the brush for
  // one of our boxes, its colours set in the DC; null for another control.
  HBRUSH Colour(HWND control, HDC dc) const;
  // For the parent's WM_COMMAND from a control, Enter and Esc (EditKeys.h)
  // included: true when it was one of ours.
  bool OnCommand(HWND control, WORD code);

  // The edit box of a field, or the check box of a flag, by name.
  HWND BoxOf(const std::string& name) const;

 private:
  struct FieldBox {
    MachineField field;
    HWND box;
    std::wstring shownText;
    bool shownChanged;
  };
  struct FlagBox {
    FlagBit flag;
    HWND box;
    bool shownSet;
    bool shownChanged;
  };

  FieldBox* Find(HWND edit);
  void Commit(FieldBox& box);
  void Revert(FieldBox& box);
  void ShowRunning(bool running);
  uint8_t PswNow();

  Debugger& debugger;
  std::function<void(const std::wstring&)> complain;
  std::vector<FieldBox> fields;
  std::vector<FlagBox> flags;
  std::optional<bool> shownRunning;
};
