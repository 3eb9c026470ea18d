// The full board as a plug-in: its state, its A/D converter interrupt, its
// four port watches, its menu entry and window, and the entry made of them.
#include <iterator>

#include "FullBoardDialog.h"
#include "FullBoardState.h"
#include "PluginEntry.h"

FullBoardState fullBoard = {};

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

constexpr WatchRegistration kWatches[] = {
    {kSfrP1, OnP1Write, kWatchWrite},
    {kSfrP2, OnP2Write, kWatchWrite},
    {kSfrP0, OnP0Write, kWatchWrite},
    {kSfrP3, OnP3Read, kWatchRead},
};

constexpr BoardDescription kFullBoard = {
    "&51实验仿真板", &adcInterrupt, kWatches, std::size(kWatches), NewBoardDialog<FullBoardDialog>,
    &fullBoard.life,
};

}  // namespace

DEFINE_PLUGIN_ENTRY(kFullBoard)
