#pragma once
#include <windows.h>

#include "Wnd.h"

class CDialog;

// Passed to DoDataExchange: the dialog whose items are bound.
struct CDataExchange {
  CDialog* m_pDlgWnd;
};

// Binds a member to dialog item id: the member receives the item's messages
// from now on, its default processing going to the item's own procedure.
// A member already bound is left as it is.
void DDX_Control(CDataExchange* dx, int id, CWnd& control);

// A modeless dialog from a template in this module's own resources. Its
// object receives the window's messages from creation on, WM_CREATE included.
class CDialog : public CWnd {
 public:
  explicit CDialog(UINT templateId = 0, CWnd* parent = nullptr);

  // FALSE if there is no window afterwards (no template, WM_CREATE or
  // OnInitDialog failed...); PostNcDestroy is not called then, and the
  // object stays the caller's.
  BOOL Create(UINT templateId, CWnd* parent = nullptr);
  // With the template and parent given to the constructor.
  BOOL Create();
  // Binds the dialog's items to their members (DoDataExchange).
  BOOL UpdateData();

  virtual BOOL OnInitDialog();
  virtual void DoDataExchange(CDataExchange*) {}

  DECLARE_MESSAGE_MAP()

  // IDOK (Enter) and IDCANCEL (Esc, the close box). A modeless dialog
  // cannot be ended, so by default both destroy the window.
  virtual void OnOK();
  virtual void OnCancel();

  UINT m_templateId;
  CWnd* m_pParentWnd;

 private:
  LRESULT HandleInitDialog(WPARAM, LPARAM);
  LRESULT HandleCommand(WPARAM wParam, LPARAM);
};
