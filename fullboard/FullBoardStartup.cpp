// The full board's start-up: its A/D converter interrupt, its four port
// watches and its menu entry.
#include "BoardLifecycle.h"
#include "BoardStartup.h"
#include "FullBoardPorts.h"

namespace {

// The board only tells the host about the converter's interrupt; it defines,
// watches and raises none of the converter's SFRs.
HostInterruptRecord adcInterrupt = {
    0x33,
    "A/D Converter",
    {0x00, 0x00, ""},
    {0xD8, 0x80, "ADCI"},
    {0xA8, 0x40, "EADC"},
    {0xB8, 0x40, "Pri"},
    0,
    0,
    7,
    1,
};

const WatchRegistration watches[] = {
    {kSfrP1, OnP1Write, kWatchWrite},
    {kSfrP2, OnP2Write, kWatchWrite},
    {kSfrP0, OnP0Write, kWatchWrite},
    {kSfrP3, OnP3Read, kWatchRead},
};

bool DeclareAdcInterrupt() { return hostApi.AgsiDeclareInterrupt(&adcInterrupt) != 0; }

bool RegisterWatches() { return RegisterWatchList(watches); }

}  // namespace

HostMenuEntry boardMenuEntry = {1, "&51实验仿真板", ToggleBoard, 0, 3004, &boardDialogRecord};

bool RunBoardSteps() { return DeclareAdcInterrupt() && RegisterWatches(); }
