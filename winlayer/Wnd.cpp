#include "Wnd.h"

#include <unordered_map>

namespace {

// The message being routed on this thread, for Default(). Kept off the
// object, which a handler may delete before the dispatch unwinds.
struct RoutedMessage {
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
};
thread_local RoutedMessage currentMessage = {0, 0, 0};

// The objects of routed windows, looked up on every message. A table in the
// module's own memory costs nothing next to a window property, which is a
// round trip to the window system's server under Wine; and since each DLL
// that links this layer has its own table, two never take each other's
// objects for their own. The lock keeps a window routed from any thread.
class RoutedWindows {
 public:
  CWnd* Find(HWND hwnd) {
    AcquireSRWLockShared(&lock);
    const auto found = objects.find(hwnd);
    CWnd* wnd = found == objects.end() ? nullptr : found->second;
    ReleaseSRWLockShared(&lock);
    return wnd;
  }
  bool Add(HWND hwnd, CWnd* wnd) {
    AcquireSRWLockExclusive(&lock);
    const bool added = objects.emplace(hwnd, wnd).second;
    ReleaseSRWLockExclusive(&lock);
    return added;
  }
  void Remove(HWND hwnd) {
    AcquireSRWLockExclusive(&lock);
    objects.erase(hwnd);
    ReleaseSRWLockExclusive(&lock);
  }

 private:
  SRWLOCK lock = SRWLOCK_INIT;
  std::unordered_map<HWND, CWnd*> objects;
};

RoutedWindows& Routed() {
  static RoutedWindows table;
  return table;
}

bool Contains(const RECT& outer, const RECT& inner) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

}  // namespace

CWnd::~CWnd() {
  const bool owned = m_ownsWindow;
  if (HWND hwnd = UnsubclassWindow()) {
    if (owned) ::DestroyWindow(hwnd);
  }
}

CWnd* CWnd::FromHandlePermanent(HWND hwnd) { return hwnd ? Routed().Find(hwnd) : nullptr; }

BOOL CWnd::SubclassWindow(HWND hwnd) {
  if (m_hWnd || !::IsWindow(hwnd) || !Routed().Add(hwnd, this)) return FALSE;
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
  Routed().Remove(hwnd);
  m_hWnd = nullptr;
  m_wholeAreaPending = false;
  m_pendingCount = 0;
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
  if (message == WM_PAINT) {
    m_wholeAreaPending = false;
    m_pendingCount = 0;
  }
  if (const MessageMapEntry* entry = FindMessageEntry(message))
    return entry->handler(this, wParam, lParam);
  return Default();
}

LRESULT CWnd::FinishWindow() {
  const LRESULT result = Default();
  const bool creating = m_creating;
  UnsubclassWindow();
  WindowDestroyed();
  if (!creating) PostNcDestroy();
  return result;
}

LRESULT CWnd::Default() {
  return CallOriginal(currentMessage.message, currentMessage.wParam, currentMessage.lParam);
}

LRESULT CWnd::CallOriginal(UINT message, WPARAM wParam, LPARAM lParam) {
  if (!m_hWnd) return 0;
  return ::CallWindowProcA(m_originalProc, m_hWnd, message, wParam, lParam);
}

BOOL CWnd::DestroyWindow() { return ::DestroyWindow(m_hWnd); }

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  return ::SendMessageA(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  return ::PostMessageA(m_hWnd, message, wParam, lParam);
}

// Invalidating again an area that already waits for its paint changes
// nothing, and costs a round trip to the window system on every update of a
// fast-changing display; such calls are skipped. Erasing ones always go
// through, since they ask for more than a paint.
void CWnd::InvalidateRect(const RECT* rect, BOOL erase) {
  if (!erase && AlreadyPending(rect)) return;
  ::InvalidateRect(m_hWnd, rect, erase);
  NotePending(rect);
}

bool CWnd::AlreadyPending(const RECT* rect) const {
  if (m_wholeAreaPending) return true;
  if (!rect) return false;
  for (int i = 0; i < m_pendingCount; ++i) {
    if (Contains(m_pendingAreas[i], *rect)) return true;
  }
  return false;
}

// Once the list is full, further areas are invalidated every time.
void CWnd::NotePending(const RECT* rect) {
  if (!rect) {
    m_wholeAreaPending = true;
  } else if (m_pendingCount < kPendingAreas) {
    m_pendingAreas[m_pendingCount++] = *rect;
  }
}

void CWnd::UpdateWindow() { ::UpdateWindow(m_hWnd); }

void CWnd::GetClientRect(LPRECT rect) const { ::GetClientRect(m_hWnd, rect); }

void CWnd::GetWindowRect(LPRECT rect) const { ::GetWindowRect(m_hWnd, rect); }

UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT elapse, TIMERPROC proc) {
  return ::SetTimer(m_hWnd, id, elapse, proc);
}

BOOL CWnd::KillTimer(UINT_PTR id) { return ::KillTimer(m_hWnd, id); }

HWND CWnd::GetDlgItem(int id) const { return ::GetDlgItem(m_hWnd, id); }
