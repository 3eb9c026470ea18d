/*
 * Subclasses an edit box so that Enter and Esc reach its parent as WM_COMMAND, and reads a box's
 * text.
 */
#include "EditKeys.h"

#include <commctrl.h>

namespace {

LRESULT CALLBACK EditProcedure(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                               DWORD_PTR) {
  if (message == WM_KEYDOWN && (wParam == VK_RETURN || wParam == VK_ESCAPE)) {
    const WORD code = wParam == VK_RETURN ? kEditEnter : kEditEscape;
    SendMessageW(GetParent(edit), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(edit), code),
                 reinterpret_cast<LPARAM>(edit));
    return 0;
  }
  // The key press also yields a character message, at which the box would beep, so it is swallowed
  // too.
  if (message == WM_CHAR && (wParam == L'\r' || wParam == 0x1B)) return 0;
  if (message == WM_NCDESTROY) RemoveWindowSubclass(edit, EditProcedure, 0);
  return DefSubclassProc(edit, message, wParam, lParam);
}

}  // namespace

void ReportEditKeys(HWND edit) { SetWindowSubclass(edit, EditProcedure, 0, 0); }

std::wstring EditText(HWND edit) {
  const int length = GetWindowTextLengthW(edit);
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  // The count includes the closing null, hence the extra character, which the resize then drops.
  GetWindowTextW(edit, text.data(), length + 1);
  text.resize(static_cast<size_t>(length));
  return text;
}
