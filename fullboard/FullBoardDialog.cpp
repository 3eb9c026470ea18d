#include "FullBoardDialog.h"

#include <new>

BEGIN_MESSAGE_MAP(FullBoardDialog, BoardDialog)
ON_WM_CREATE()
ON_WM_TIMER()
END_MESSAGE_MAP()

BoardDialog* NewBoardDialog(HostMenuEntry* entry) {
  return new (std::nothrow) FullBoardDialog(entry);
}

int FullBoardDialog::OnCreate(LPCREATESTRUCT create) {
  if (BoardDialog::OnCreate(create) == -1) return -1;
  StartRunStatePoll();
  return 0;
}

void FullBoardDialog::OnTimer(UINT_PTR id) {
  if (id == kRunStateTimer) PollRunState();
  BoardDialog::OnTimer(id);
}

void FullBoardDialog::UpdateFromPorts() {}
