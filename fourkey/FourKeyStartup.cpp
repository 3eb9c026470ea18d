// The four-key board's start-up: its two port watches and its menu entry.
#include "BoardLifecycle.h"
#include "BoardStartup.h"
#include "FourKeyPorts.h"

namespace {

const WatchRegistration watches[] = {
    {kSfrP1, OnP1Write, kWatchWrite},
    {kSfrP3, OnP3Read, kWatchRead},
};

}  // namespace

HostMenuEntry boardMenuEntry = {1, "键盘LED仿真板(&K)", ToggleBoard, 0, 3004, &boardDialogRecord};

bool RunBoardSteps() { return RegisterWatchList(watches); }
