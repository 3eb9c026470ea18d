#include "BoardLifecycle.h"

HostDialogRecord boardDialogRecord = {
    0, nullptr, nullptr, {-1, -1, -1, -1}, UpdateBoard, KillBoard,
};

void ToggleBoard(HostMenuEntry*) {}
void UpdateBoard() {}
void KillBoard(HostDialogRecord*) {}
