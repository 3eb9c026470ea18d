// The life of a board window as the host sees it: opened and closed from the
// host's menu, refreshed and killed through the dialog record's callbacks.
#pragma once

#include "BoardDescription.h"
#include "BoardResources.h"

void ToggleBoard(const BoardDescription& board, HostMenuEntry* entry);
void UpdateBoard(const BoardDescription& board);
void KillBoard(const BoardDescription& board, HostDialogRecord* record);

// The callbacks as the host calls them, without the board: each board gets
// its own.
template <const BoardDescription& board>
void ToggleBoard(HostMenuEntry* entry) {
  ToggleBoard(board, entry);
}
template <const BoardDescription& board>
void UpdateBoard() {
  UpdateBoard(board);
}
template <const BoardDescription& board>
void KillBoard(HostDialogRecord* record) {
  KillBoard(board, record);
}

// The records of a board that the host keeps: static initialised data, one
// pair per board.
template <const BoardDescription& board>
struct BoardRecords {
  static inline HostDialogRecord dialog = {
      0, nullptr, nullptr, {-1, -1, -1, -1}, UpdateBoard<board>, KillBoard<board>,
  };
  static inline HostMenuEntry menu = {1, board.menuText, ToggleBoard<board>, 0, IDD_BOARD, &dialog};
};
