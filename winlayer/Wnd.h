#pragma once
#include <windows.h>

#include "Dc.h"
#include "Geometry.h"
#include "MessageMap.h"

// A C++ object routed the messages of one window. The layer finds the object
// of a window in a table of its own; the object keeps the window's original
// procedure, which default processing calls.
class CWnd : public CCmdTarget {
 public:
  CWnd() = default;
  // A window still routed here is released first; one this object created
  // is then destroyed, one it subclassed is left to its owner.
  ~CWnd() override;
  CWnd(const CWnd&) = delete;
  CWnd& operator=(const CWnd&) = delete;

  // The object routed the messages of a window, or null.
  static CWnd* FromHandlePermanent(HWND hwnd);

  HWND GetSafeHwnd() const { return m_hWnd; }
  // Routes an existing window's messages to this object from now on.
  BOOL SubclassWindow(HWND hwnd);
  BOOL SubclassDlgItem(int id, CWnd* parent);
  HWND UnsubclassWindow();

  BOOL DestroyWindow();
  LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
  BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
  void InvalidateRect(const RECT* rect, BOOL erase = TRUE);
  void UpdateWindow();
  void GetClientRect(LPRECT rect) const;
  void GetWindowRect(LPRECT rect) const;
  UINT_PTR SetTimer(UINT_PTR id, UINT elapse, TIMERPROC proc = nullptr);
  BOOL KillTimer(UINT_PTR id);
  HWND GetDlgItem(int id) const;

  HWND m_hWnd = nullptr;

 protected:
  // Called after the window's last message, WM_NCDESTROY. The object may
  // delete itself here; nothing touches it afterwards.
  virtual void PostNcDestroy() {}
  // Called once the window has had its last message, before PostNcDestroy:
  // what the object kept for this window alone is released here.
  virtual void WindowDestroyed() {}
  // The window's original procedure, given the message being handled.
  LRESULT Default();
  // The window's original procedure, given a message of the caller's.
  LRESULT CallOriginal(UINT message, WPARAM wParam, LPARAM lParam);

  // Default processing for each routed message, so a handler passes the
  // message on by calling its base class's version.
  int OnCreate(LPCREATESTRUCT) { return static_cast<int>(Default()); }
  void OnDestroy() { Default(); }
  void OnClose() { Default(); }
  void OnPaint() { Default(); }
  BOOL OnEraseBkgnd(CDC*) { return static_cast<BOOL>(Default()); }
  void OnTimer(UINT_PTR) { Default(); }
  void OnActivate(UINT, CWnd*, BOOL) { Default(); }
  void OnLButtonDown(UINT, CPoint) { Default(); }
  void OnLButtonUp(UINT, CPoint) { Default(); }
  void OnRButtonDown(UINT, CPoint) { Default(); }
  void OnMouseMove(UINT, CPoint) { Default(); }

  // Set while this object creates its own window: a window destroyed
  // before creation returns does not reach PostNcDestroy, because the
  // creator still holds the object and learns of the failure.
  bool m_creating = false;
  bool m_ownsWindow = false;

 private:
  static LRESULT CALLBACK RoutingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Dispatch(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT FinishWindow();

  bool AlreadyPending(const RECT* rect) const;
  void NotePending(const RECT* rect);

  WNDPROC m_originalProc = nullptr;
  // What was invalidated without erasing since the last WM_PAINT: the whole
  // client area, or up to kPendingAreas rectangles.
  static constexpr int kPendingAreas = 16;
  bool m_wholeAreaPending = false;
  int m_pendingCount = 0;
  RECT m_pendingAreas[kPendingAreas];
};
