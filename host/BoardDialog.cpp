#include "BoardDialog.h"

#include <shellapi.h>

#include "ServiceBinding.h"

BEGIN_MESSAGE_MAP(BoardDialog, CBufferedWnd<CDialog>)
ON_WM_ACTIVATE()
ON_WM_CLOSE()
ON_WM_DESTROY()
ON_WM_LBUTTONDBLCLK()
END_MESSAGE_MAP()

BOOL BoardDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  UpdateFromPorts();
  return TRUE;
}

// Enter keeps the board open.
void BoardDialog::OnOK() {}

void BoardDialog::OnCancel() { OnClose(); }

// The close box, Esc and the host's kill callback all end here. The default
// processing is not run: the window is destroyed, never ended.
void BoardDialog::OnClose() {
  SaveRectAndForgetWindow();
  DestroyWindow();
}

// A window destroyed some other way leaves the record as a close would, so
// that the board can be opened again.
void BoardDialog::OnDestroy() {
  CDialog::OnDestroy();
  KillTimer(kRunStateTimer);
  if (menuEntry->dialog->window == m_hWnd) SaveRectAndForgetWindow();
}

// The dialog class asks for double-clicks, so a second click soon after the
// first comes as one; on a board it is a press like any other.
void BoardDialog::OnLButtonDblClk(UINT flags, CPoint point) {
  ::SendMessageA(m_hWnd, WM_LBUTTONDOWN, flags, MAKELPARAM(point.x, point.y));
}

void BoardDialog::PostNcDestroy() {
  BoardLife& outlivesThis = life;
  delete this;
  outlivesThis.currentBoard = nullptr;
}

void BoardDialog::OnActivate(UINT state, CWnd* other, BOOL minimized) {
  CDialog::OnActivate(state, other, minimized);
  if (state == WA_INACTIVE) {
    hostApi.AgsiHandleFocus(nullptr);
  } else if (state == WA_ACTIVE || state == WA_CLICKACTIVE) {
    hostApi.AgsiHandleFocus(m_hWnd);
  }
}

void BoardDialog::StartRunStatePoll() {
  simRunning = 0;
  SetTimer(kRunStateTimer, kRunStatePeriodMs);
}

// A clock that has not moved since the last tick means the simulation is
// stopped; the host is then asked to refresh, since no port traffic will.
void BoardDialog::PollRunState() {
  uint64_t clock = hostApi.AgsiGetClock();
  if (clock == life.lastClock) {
    simRunning = 0;
    hostApi.AgsiUpdateWindows();
  } else {
    simRunning = 1;
    life.lastClock = clock;
  }
}

void BoardDialog::SaveRectAndForgetWindow() {
  HostDialogRecord* record = menuEntry->dialog;
  GetWindowRect(&record->savedRect);
  record->window = nullptr;
}

void BoardDialog::OpenMakerPage() {
  ::ShellExecuteA(nullptr, "open", MAKER_WEB_ADDRESS, nullptr, nullptr, SW_SHOWDEFAULT);
}

void BoardDialog::PointAt(bool overLink, UINT handCursorId) {
  const HCURSOR hand = AfxGetApp()->LoadCursor(handCursorId);
  const HCURSOR arrow = AfxGetApp()->LoadStandardCursor(IDC_ARROW);
  ::SetCursor(overLink ? hand : arrow);
}

CRect BoardDialog::ChildRect(HWND child) const {
  CRect rect;
  ::GetWindowRect(child, rect);
  ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

void BoardDialog::PlaceChild(HWND child, const CRect& rect) {
  ::SetWindowPos(child, nullptr, rect.left, rect.top, rect.Width(), rect.Height(),
                 SWP_NOZORDER | SWP_NOACTIVATE);
}
