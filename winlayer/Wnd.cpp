#include "Wnd.h"

#include <cstdio>

#include "App.h"

namespace {

// The message being routed on this thread, for Default(). Kept off the
// object, which a handler may delete before the dispatch unwinds.
struct RoutedMessage {
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
};
thread_local RoutedMessage currentMessage = {0, 0, 0};

// Named after the module, so that two DLLs that each link this layer never
// take each other's objects for their own.
const char* ObjectProperty() {
  static char name[32] = "";
  if (!name[0])
    std::snprintf(name, sizeof name, "WinLayerObject.%p",
                  static_cast<void*>(AfxGetResourceHandle()));
  return name;
}

}  // namespace

CWnd::~CWnd() {
  const bool owned = m_ownsWindow;
  if (HWND hwnd = UnsubclassWindow()) {
    if (owned) ::DestroyWindow(hwnd);
  }
}

CWnd* CWnd::FromHandlePermanent(HWND hwnd) {
  return hwnd ? static_cast<CWnd*>(::GetPropA(hwnd, ObjectProperty())) : nullptr;
}

BOOL CWnd::SubclassWindow(HWND hwnd) {
  if (m_hWnd || !::IsWindow(hwnd) || FromHandlePermanent(hwnd)) return FALSE;
  if (!::SetPropA(hwnd, ObjectProperty(), this)) return FALSE;
  m_hWnd = hwnd;
  m_originalProc = reinterpret_cast<WNDPROC>(
      ::SetWindowLongPtrA(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CWnd::RoutingProc)));
  return TRUE;
}

BOOL CWnd::SubclassDlgItem(int id, CWnd* parent) {
  return SubclassWindow(::GetDlgItem(parent->m_hWnd, id));
}

HWND CWnd::UnsubclassWindow() {
  HWND hwnd = m_hWnd;
  if (!hwnd) return nullptr;
  // A procedure installed after ours cannot be unhooked from under it; it
  // keeps ours, which gives plain default processing from then on.
  if (::GetWindowLongPtrA(hwnd, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(&CWnd::RoutingProc))
    ::SetWindowLongPtrA(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_originalProc));
  ::RemovePropA(hwnd, ObjectProperty());
  m_hWnd = nullptr;
  m_wholeAreaInvalid = false;
  m_originalProc = nullptr;
  m_ownsWindow = false;
  return hwnd;
}

LRESULT CALLBACK CWnd::RoutingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  CWnd* wnd = FromHandlePermanent(hwnd);
  if (!wnd) return ::DefWindowProcA(hwnd, message, wParam, lParam);
  const RoutedMessage outer = currentMessage;
  currentMessage = {message, wParam, lParam};
  const LRESULT result =
      message == WM_NCDESTROY ? wnd->FinishWindow() : wnd->Dispatch(message, wParam, lParam);
  currentMessage = outer;
  return result;
}

LRESULT CWnd::Dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_PAINT) m_wholeAreaInvalid = false;
  if (const MessageMapEntry* entry = FindMessageEntry(message))
    return entry->handler(this, wParam, lParam);
  return Default();
}

LRESULT CWnd::FinishWindow() {
  const LRESULT result = Default();
  const bool creating = m_creating;
  UnsubclassWindow();
  if (!creating) PostNcDestroy();
  return result;
}

LRESULT CWnd::Default() {
  if (!m_hWnd) return 0;
  return ::CallWindowProcA(m_originalProc, m_hWnd, currentMessage.message, currentMessage.wParam,
                           currentMessage.lParam);
}

BOOL CWnd::DestroyWindow() { return ::DestroyWindow(m_hWnd); }

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  return ::SendMessageA(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  return ::PostMessageA(m_hWnd, message, wParam, lParam);
}

// Invalidating again a whole client area that already waits for its paint
// changes nothing, and costs a round trip to the window system on every
// update of a fast-changing display; such calls are skipped.
void CWnd::InvalidateRect(const RECT* rect, BOOL erase) {
  if (!rect && !erase && m_wholeAreaInvalid) return;
  ::InvalidateRect(m_hWnd, rect, erase);
  if (!rect) m_wholeAreaInvalid = true;
}

void CWnd::UpdateWindow() { ::UpdateWindow(m_hWnd); }

void CWnd::GetClientRect(LPRECT rect) const { ::GetClientRect(m_hWnd, rect); }

void CWnd::GetWindowRect(LPRECT rect) const { ::GetWindowRect(m_hWnd, rect); }

UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT elapse, TIMERPROC proc) {
  return ::SetTimer(m_hWnd, id, elapse, proc);
}

BOOL CWnd::KillTimer(UINT_PTR id) { return ::KillTimer(m_hWnd, id); }

HWND CWnd::GetDlgItem(int id) const { return ::GetDlgItem(m_hWnd, id); }
