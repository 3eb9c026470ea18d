/*
 * Turns keyboard messages into commands and board clicks. Filter splits key downs from key ups,
 * and a true result means the key was used here. A command's key is tried first, then a key of the
 * board window in front. The held map joins the two halves: OnKeyDown notes where a key was
 * pressed, and OnKeyUp releases it there.
 */
#include "KeyboardRouting.h"

#include "CommandKeys.h"

namespace {

constexpr LPARAM kRepeatBit = 1 << 30;  // the key was down already

bool Down(int virtualKey) { return GetKeyState(virtualKey) < 0; }

}  // namespace

KeyboardRouting::KeyboardRouting(HostSimulator& host, HWND commandWindow)
    : host(host), commandWindow(commandWindow) {
  host.Boards().SetMessageFilter(Filter, this);
}

KeyboardRouting::~KeyboardRouting() { host.Boards().SetMessageFilter(nullptr, nullptr); }

bool KeyboardRouting::Filter(void* context, const MSG& message) {
  auto* self = static_cast<KeyboardRouting*>(context);
  switch (message.message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:  // F10 comes as a system key
      return self->OnKeyDown(message);
    case WM_KEYUP:
    case WM_SYSKEYUP:
      return self->OnKeyUp(message);
    default:
      return false;
  }
}

bool KeyboardRouting::OnKeyDown(const MSG& message) {
  // Combinations with Alt are left to Windows; F10 alone passes, as it arrives without Alt.
  if (Down(VK_MENU)) return false;
  const UINT key = static_cast<UINT>(message.wParam);
  const UINT modifiers =
      (Down(VK_SHIFT) ? kShift : kPlainKey) | (Down(VK_CONTROL) ? kControl : kPlainKey);
  if (int command = CommandOfKey(key, modifiers)) {
    SendMessageW(commandWindow, WM_COMMAND, MAKEWPARAM(command, 1), 0);
    return true;
  }
  if (modifiers & kControl) return false;
  KeyPlace place;
  if (!FindKeyOfKeyboard(host, GetAncestor(message.hwnd, GA_ROOT), key, place)) return false;
  // Auto-repeat is swallowed without a second click, so a held key stays one long press.
  if (!(message.lParam & kRepeatBit) && !held.count(key)) {
    held[key] = place;
    SendMessageA(place.board, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(place.point.x, place.point.y));
  }
  return true;
}

bool KeyboardRouting::OnKeyUp(const MSG& message) {
  auto found = held.find(static_cast<UINT>(message.wParam));
  if (found == held.end()) return false;
  const KeyPlace place = found->second;
  held.erase(found);
  if (IsWindow(place.board)) {
    SendMessageA(place.board, WM_LBUTTONUP, 0, MAKELPARAM(place.point.x, place.point.y));
  }
  return true;
}
