// A board as the plug-in code that both boards share sees it. Each board
// fills in one description and makes its plug-in's entry from it
// (DEFINE_PLUGIN_ENTRY in PluginEntry.h).
#pragma once

#include <cstddef>
#include <cstdint>

#include "AgsiContract.h"

class BoardDialog;

// The part of a board's state that its window's life needs and that
// outlives every window; it lives in the board's own state.
struct BoardLife {
  // The one board window object that exists, or null.
  BoardDialog* currentBoard = nullptr;
  // The clock seen by the last poll that found it moving, so that a board
  // reopened while the simulation stands still says so.
  uint64_t lastClock = 0;
};

struct WatchRegistration {
  uint32_t sfr;
  WatchCallback callback;
  uint32_t kind;
};

struct BoardDescription {
  const char* menuText;  // code page 936
  // Declared to the host first; null for a board without one.
  HostInterruptRecord* interrupt;
  // Registered in this order, after the interrupt.
  const WatchRegistration* watches;
  size_t watchCount;
  // The board's window object, not yet created; null if out of memory.
  BoardDialog* (*newDialog)(HostMenuEntry* entry, BoardLife& life);
  BoardLife* life;
};
