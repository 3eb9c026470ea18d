// What each board adds to the plug-in's start-up: its own registration steps
// and the menu entry that opens its window.
#pragma once

#include "ServiceBinding.h"

// The board's interrupt and watch steps, run after the services are bound.
bool RunBoardSteps();

// The board's menu entry, handed to the host as the last start-up step.
extern HostMenuEntry boardMenuEntry;

struct WatchRegistration {
  uint32_t sfr;
  WatchCallback callback;
  uint32_t kind;
};

// Registers every watch of the list before judging any result; succeeds only
// if every registration reported success in its lowest bit.
template <size_t N>
bool RegisterWatchList(const WatchRegistration (&watches)[N]);

template <size_t N>
bool RegisterWatchList(const WatchRegistration (&watches)[N]) {
  uint32_t combined = 1;
  for (const WatchRegistration& watch : watches) {
    combined &= hostApi.AgsiSetWatchOnSFR(watch.sfr, watch.callback, watch.kind);
  }
  return combined == 1;
}
