// A window run's windows on screen: the host window and the boards the
// plug-ins opened, which the host moves once they are open. They go where
// the settings remember them, or else by the placement rules beside the
// windows of other runs of the board simulator; at the end of the run the
// settings note where they are.
#pragma once

#include <windows.h>

#include <string>

#include "HostSimulator.h"
#include "Settings.h"

// The run's name in the settings, after its plug-ins: "Trevalon",
// "Trevalon+Quennet".
std::string RunName(const HostSimulator& host);

// Places and shows the (hidden) host window and moves the open boards.
// Other runs wait meanwhile, so that runs started together never find the
// screen empty and open on top of each other.
void PlaceWindows(const HostSimulator& host, HWND hostWindow, const Settings& settings);

// A board opened again during the run goes back where it was closed.
void PlaceReopenedBoard(const HostDialogRecord& record);

// Notes the host window's last rectangle and each board's: an open one
// where it is, a closed one where it was closed.
void RememberPlaces(const HostSimulator& host, const RECT& hostWindow, Settings& settings);
