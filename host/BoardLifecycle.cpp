#include "BoardLifecycle.h"

#include "BoardDialog.h"

BoardDialog* currentBoard = nullptr;

HostDialogRecord boardDialogRecord = {
    0, nullptr, nullptr, {-1, -1, -1, -1}, UpdateBoard, KillBoard,
};

// The window is created once the object is whole, so that its creation can
// reach the board's own handlers. A window that cannot be created leaves the
// record closed, and the next menu choice tries again.
void ToggleBoard(HostMenuEntry* entry) {
  HostDialogRecord* record = entry->dialog;
  if (record->window) {
    KillBoard(record);
    return;
  }
  BoardDialog* board = NewBoardDialog(entry);
  currentBoard = board;
  if (!board) return;
  if (!board->Create(kBoardTemplateId)) {
    delete board;
    currentBoard = nullptr;
    return;
  }
  record->window = board->m_hWnd;
}

void UpdateBoard() {
  if (currentBoard) currentBoard->UpdateFromPorts();
}

void KillBoard(HostDialogRecord* record) {
  if (!currentBoard) return;
  currentBoard->SendMessage(WM_CLOSE);
  currentBoard = nullptr;
  record->openFlag = 0;
  record->window = nullptr;
}
