// The four-key board as a plug-in: its state, its two port watches, its menu
// entry and window, and the entry made of them.
#include <iterator>

#include "FourKeyBoardDialog.h"
#include "FourKeyState.h"
#include "PluginEntry.h"

FourKeyState fourKeyBoard = {};

namespace {

constexpr WatchRegistration kWatches[] = {
    {kSfrP1, OnP1Write, kWatchWrite},
    {kSfrP3, OnP3Read, kWatchRead},
};

constexpr BoardDescription kFourKeyBoard = {
    "键盘LED仿真板(&K)", nullptr, kWatches, std::size(kWatches), NewBoardDialog<FourKeyBoardDialog>,
    &fourKeyBoard.life,
};

}  // namespace

DEFINE_PLUGIN_ENTRY(kFourKeyBoard)
