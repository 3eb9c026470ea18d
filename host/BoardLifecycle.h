// The life of a board window as the host sees it: opened and closed from the
// host's menu, refreshed and killed through the dialog record's callbacks.
#pragma once

#include "HostAbi.h"

extern HostDialogRecord boardDialogRecord;

void ToggleBoard(HostMenuEntry* entry);
void UpdateBoard();
void KillBoard(HostDialogRecord* record);
