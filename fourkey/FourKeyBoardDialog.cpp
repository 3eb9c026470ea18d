#include "FourKeyBoardDialog.h"

#include <new>

BEGIN_MESSAGE_MAP(FourKeyBoardDialog, BoardDialog)
ON_WM_CREATE()
ON_WM_TIMER()
END_MESSAGE_MAP()

BoardDialog* NewBoardDialog(HostMenuEntry* entry) {
  return new (std::nothrow) FourKeyBoardDialog(entry);
}

int FourKeyBoardDialog::OnCreate(LPCREATESTRUCT create) {
  if (BoardDialog::OnCreate(create) == -1) return -1;
  StartRunStatePoll();
  return 0;
}

void FourKeyBoardDialog::OnTimer(UINT_PTR id) {
  if (id == kRunStateTimer) PollRunState();
  BoardDialog::OnTimer(id);
}

void FourKeyBoardDialog::UpdateFromPorts() {}
