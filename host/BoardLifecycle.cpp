#include "BoardLifecycle.h"

#include "BoardDialog.h"

// The window is created once the object is whole, so that its creation can
// reach the board's own handlers. A window that cannot be created leaves the
// record closed, and the next menu choice tries again.
void ToggleBoard(const BoardDescription& board, HostMenuEntry* entry) {
  HostDialogRecord* record = entry->dialog;
  if (record->window) {
    KillBoard(board, record);
    return;
  }
  BoardLife& life = *board.life;
  BoardDialog* dialog = board.newDialog(entry, life);
  life.currentBoard = dialog;
  if (!dialog) return;
  if (!dialog->Create(IDD_BOARD)) {
    delete dialog;
    life.currentBoard = nullptr;
    return;
  }
  record->window = dialog->m_hWnd;
}

void UpdateBoard(const BoardDescription& board) {
  if (BoardDialog* dialog = board.life->currentBoard) dialog->UpdateFromPorts();
}

void KillBoard(const BoardDescription& board, HostDialogRecord* record) {
  BoardLife& life = *board.life;
  if (!life.currentBoard) return;
  life.currentBoard->SendMessage(WM_CLOSE);
  life.currentBoard = nullptr;
  record->openFlag = 0;
  record->window = nullptr;
}
