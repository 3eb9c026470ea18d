#pragma once
#include <windows.h>

class CWnd;

// For its lifetime, routes the next window this thread creates to the given
// object as it is created (at HCBT_CREATEWND), so the object receives even
// the first messages, WM_NCCREATE and WM_CREATE, that a dialog procedure
// never sees.
class CreationHook {
 public:
  explicit CreationHook(CWnd* target);
  ~CreationHook();
  CreationHook(const CreationHook&) = delete;
  CreationHook& operator=(const CreationHook&) = delete;

 private:
  HHOOK m_hook;
  CWnd* m_outerTarget;
};
