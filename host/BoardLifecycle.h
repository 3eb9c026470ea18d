// The life of a board window as the host sees it: opened and closed from the
// host's menu, refreshed and killed through the dialog record's callbacks.
#pragma once

#include "AgsiContract.h"

class BoardDialog;

// The one board window object that exists, or null.
extern BoardDialog* currentBoard;
extern HostDialogRecord boardDialogRecord;

void ToggleBoard(HostMenuEntry* entry);
void UpdateBoard();
void KillBoard(HostDialogRecord* record);
