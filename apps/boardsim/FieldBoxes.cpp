/*
 * Keeps edit boxes and flag check boxes in step with the debugger's values and writes back what
 * the user enters. Refresh compares the values with what each box last showed and touches the
 * boxes that differ; a changed colour is repainted through Colour when the parent asks for it.
 * OnCommand leads to Commit or Revert for an edit box and to a flipped PSW bit for a flag. Add the
 * boxes before the first Refresh, since ShowRunning acts on the boxes there are and then waits for
 * the running state to change.
 */
#include "FieldBoxes.h"

#include "AnsiPath.h"
#include "EditKeys.h"
#include "SfrMap.h"
#include "TextTable.h"

namespace {

constexpr COLORREF kChangedColour = RGB(0xD0, 0x00, 0x00);
const MachineField kPsw = {"PSW", FieldPlace::kSfr, sfr::PSW};

HWND Child(HWND parent, const wchar_t* windowClass, DWORD style, RECT box, HFONT font,
           const wchar_t* text = L"") {
  HWND child = CreateWindowExW(0, windowClass, text, WS_CHILD | WS_VISIBLE | style, box.left,
                               box.top, box.right - box.left, box.bottom - box.top, parent, nullptr,
                               GetModuleHandleW(nullptr), nullptr);
  SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  return child;
}

}  // namespace

FieldBoxes::FieldBoxes(Debugger& debugger, std::function<void(const std::wstring&)> complain)
    : debugger(debugger), complain(std::move(complain)) {}

void FieldBoxes::AddField(HWND parent, const MachineField& field, RECT box, HFONT font) {
  // Scrolling sideways, a box narrower than "0x" and the digits takes them.
  HWND edit =
      Child(parent, L"EDIT", WS_BORDER | WS_TABSTOP | ES_UPPERCASE | ES_AUTOHSCROLL, box, font);
  SendMessageW(edit, EM_SETLIMITTEXT, field.Digits() + 2, 0);  // room for 0x
  ReportEditKeys(edit);
  // The remembered text starts empty, like the box, so the first Refresh fills it in.
  fields.push_back({field, edit, L"", false});
}

void FieldBoxes::AddFlag(HWND parent, const FlagBit& flag, RECT box, HFONT font) {
  // BS_CHECKBOX does not check itself on a click: the mark moves when Refresh sees the bit changed
  // in PSW.
  HWND check = Child(parent, L"BUTTON", BS_CHECKBOX | WS_TABSTOP, box, font,
                     WideFromAnsi(flag.name).c_str());
  flags.push_back({flag, check, false, false});
}

HWND FieldBoxes::BoxOf(const std::string& name) const {
  for (const FieldBox& box : fields) {
    if (box.field.name == name) return box.box;
  }
  for (const FlagBox& box : flags) {
    if (box.flag.name == name) return box.box;
  }
  return nullptr;
}

uint8_t FieldBoxes::PswNow() { return static_cast<uint8_t>(ReadField(kPsw, debugger.Now())); }

// A box being typed into keeps what is typed.
void FieldBoxes::Refresh() {
  ShowRunning(debugger.Running());
  const MachineValues now = debugger.Now();
  for (FieldBox& box : fields) {
    // Focus alone does not hold back an update; the box must also have been modified. Its
    // shownText then stays old, so a Refresh after the typing ends catches up.
    const bool typing = GetFocus() == box.box && SendMessageW(box.box, EM_GETMODIFY, 0, 0);
    const std::wstring text = WideFromAnsi(FieldText(box.field, ReadField(box.field, now)));
    if (!typing && text != box.shownText) {
      SetWindowTextW(box.box, text.c_str());
      box.shownText = text;
    }
    const bool changed = debugger.LastStop().Changed(box.field, now);
    if (changed != box.shownChanged) {
      box.shownChanged = changed;
      // The text may be the same while the colour is not, so the box is repainted for the colour
      // by itself.
      InvalidateRect(box.box, nullptr, TRUE);
    }
  }
  const uint8_t psw = PswNow();
  const uint8_t pswThen = static_cast<uint8_t>(ReadField(kPsw, debugger.LastStop().Values()));
  for (FlagBox& box : flags) {
    const bool set = psw & box.flag.mask;
    if (set != box.shownSet) {
      box.shownSet = set;
      SendMessageW(box.box, BM_SETCHECK, set ? BST_CHECKED : BST_UNCHECKED, 0);
    }
    // With PSW at 0x81 now and 0x01 at the last stop, the XOR is 0x80, so just the flag with that
    // mask turns red.
    const bool changed = (psw ^ pswThen) & box.flag.mask;
    if (changed != box.shownChanged) {
      box.shownChanged = changed;
      InvalidateRect(box.box, nullptr, TRUE);
    }
  }
}

void FieldBoxes::ShowRunning(bool running) {
  // An empty shownRunning equals neither true nor false, so the first call sets up the boxes
  // whatever the state.
  if (shownRunning == running) return;
  shownRunning = running;
  for (FieldBox& box : fields) SendMessageW(box.box, EM_SETREADONLY, running, 0);
  for (FlagBox& box : flags) EnableWindow(box.box, !running);
}

// Read-only boxes and check boxes sit on the window's face.
HBRUSH FieldBoxes::Colour(HWND control, HDC dc) const {
  // Stays empty when the control is none of these boxes, which gives the null brush below.
  std::optional<bool> changed;
  bool onFace = shownRunning.value_or(false);
  for (const FieldBox& box : fields) {
    if (box.box == control) changed = box.shownChanged;
  }
  for (const FlagBox& box : flags) {
    if (box.box == control) changed = box.shownChanged, onFace = true;
  }
  if (!changed) return nullptr;
  const int background = onFace ? COLOR_BTNFACE : COLOR_WINDOW;
  SetTextColor(dc, *changed ? kChangedColour : GetSysColor(COLOR_WINDOWTEXT));
  SetBkColor(dc, GetSysColor(background));
  return GetSysColorBrush(background);
}

bool FieldBoxes::OnCommand(HWND control, WORD code) {
  if (FieldBox* box = Find(control)) {
    // Enter leaves the focus in the box, so leaving it later calls Commit again; the cleared
    // modified mark makes that second call do nothing.
    if (code == EN_KILLFOCUS || code == kEditEnter) Commit(*box);
    if (code == kEditEscape) Revert(*box);
    return true;
  }
  for (const FlagBox& box : flags) {
    if (box.box != control) continue;
    // Flips the bit in the current PSW, not in what the check box shows, and leaves the other bits
    // as they are.
    if (code == BN_CLICKED) debugger.WriteField(kPsw, PswNow() ^ box.flag.mask);
    return true;
  }
  return false;
}

FieldBoxes::FieldBox* FieldBoxes::Find(HWND edit) {
  for (FieldBox& box : fields) {
    if (box.box == edit) return &box;
  }
  return nullptr;
}

// Nothing typed, nothing written: leaving a box is not an edit.
void FieldBoxes::Commit(FieldBox& box) {
  if (!SendMessageW(box.box, EM_GETMODIFY, 0, 0)) return;
  // Cleared before anything else can happen: a complaint that takes the focus away sends
  // EN_KILLFOCUS, and the same text would be committed again.
  SendMessageW(box.box, EM_SETMODIFY, FALSE, 0);
  const std::wstring typed = EditText(box.box);
  uint16_t value = 0;
  if (!ParseFieldText(box.field, AnsiFromWide(typed), value)) {
    Revert(box);
    complain(Fill(Text(IDS_MACHINE_BAD_VALUE),
                  {WideFromAnsi(box.field.name), typed, std::to_wstring(box.field.Digits())}));
    return;
  }
  // A write the debugger turns down puts the old text back.
  if (!debugger.WriteField(box.field, value)) Revert(box);
}

void FieldBoxes::Revert(FieldBox& box) {
  SendMessageW(box.box, EM_SETMODIFY, FALSE, 0);
  SetWindowTextW(box.box, box.shownText.c_str());
}
