/*
 * Hands the next window a thread creates to a waiting object, through a thread-local pointer that
 * the hook procedure reads and clears.
 */
#include "CreationHook.h"

#include "Wnd.h"

namespace {

thread_local CWnd* pendingTarget = nullptr;

LRESULT CALLBACK RouteNewWindow(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_CREATEWND && pendingTarget) {
    CWnd* target = pendingTarget;
    // Cleared before subclassing, so later windows, such as the dialog's own controls, are not
    // routed to the same target.
    pendingTarget = nullptr;
    target->SubclassWindow(reinterpret_cast<HWND>(wParam));
  }
  return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

CreationHook::CreationHook(CWnd* target)
    : m_hook(::SetWindowsHookExA(WH_CBT, &RouteNewWindow, nullptr, ::GetCurrentThreadId())),
      m_outerTarget(pendingTarget) {
  pendingTarget = target;
}

CreationHook::~CreationHook() {
  // Puts back the target of an enclosing hook, so nested creations on one thread do not lose it.
  pendingTarget = m_outerTarget;
  if (m_hook) ::UnhookWindowsHookEx(m_hook);
}
