/*
 * Creates modeless dialogs whose messages run through the object's message map instead of a dialog
 * procedure. Create installs a CreationHook, so the object is already bound when WM_INITDIALOG
 * arrives; that message leads through OnInitDialog and UpdateData to DoDataExchange, where members
 * can be bound to items.
 */
#include "Dialog.h"

#include "App.h"
#include "CreationHook.h"

namespace {

// Everything is handled by the window procedure the object installs; the
// dialog manager's own processing is all this has to leave in place.
INT_PTR CALLBACK LeaveToDefault(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

}  // namespace

void DDX_Control(CDataExchange* dx, int id, CWnd& control) {
  if (!control.m_hWnd) control.SubclassDlgItem(id, dx->m_pDlgWnd);
}

CDialog::CDialog(UINT templateId, CWnd* parent) : m_templateId(templateId), m_pParentWnd(parent) {}

BOOL CDialog::Create(UINT templateId, CWnd* parent) {
  if (m_hWnd) return FALSE;
  m_templateId = templateId;
  m_pParentWnd = parent;
  // While this is set, FinishWindow skips PostNcDestroy, so a window that dies during creation
  // does not trigger the object's final cleanup.
  m_creating = true;
  HWND created;
  {
    CreationHook hook(this);
    created = ::CreateDialogParamA(AfxGetResourceHandle(), MAKEINTRESOURCEA(templateId),
                                   parent ? parent->m_hWnd : nullptr, &LeaveToDefault, 0);
  }
  m_creating = false;
  // A mismatch means that the hook did not bind this window, or that the binding ended again
  // before creation returned.
  if (!created || created != m_hWnd) {
    UnsubclassWindow();
    if (created) ::DestroyWindow(created);
    return FALSE;
  }
  // Set only on success; from here on the CWnd destructor destroys a window that is still open.
  m_ownsWindow = true;
  return TRUE;
}

BOOL CDialog::Create() { return Create(m_templateId, m_pParentWnd); }

BOOL CDialog::UpdateData() {
  CDataExchange dx = {this};
  DoDataExchange(&dx);
  return TRUE;
}

BOOL CDialog::OnInitDialog() {
  UpdateData();
  return TRUE;
}

void CDialog::OnOK() { DestroyWindow(); }

void CDialog::OnCancel() { DestroyWindow(); }

LRESULT CDialog::HandleInitDialog(WPARAM, LPARAM) { return OnInitDialog(); }

LRESULT CDialog::HandleCommand(WPARAM wParam, LPARAM) {
  // Button clicks and menus carry code 0, accelerators code 1.
  if (HIWORD(wParam) <= 1 && LOWORD(wParam) == IDOK)
    OnOK();
  else if (HIWORD(wParam) <= 1 && LOWORD(wParam) == IDCANCEL)
    OnCancel();
  else
    return Default();
  // No member is touched here, because OnOK or OnCancel may have destroyed the window and, with
  // it, led to the object's deletion.
  return 0;
}

BEGIN_MESSAGE_MAP(CDialog, CWnd)
ON_MESSAGE(WM_INITDIALOG, HandleInitDialog)
ON_MESSAGE(WM_COMMAND, HandleCommand)
END_MESSAGE_MAP()
