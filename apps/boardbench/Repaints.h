// What painting each board costs, as means over a few thousand repaints of
// its open window: a full repaint (the ports changed, a refresh request, the
// whole window with its children invalidated with erase and painted at
// once), a host refresh (P1 and one digit changed, a refresh request, and
// only what the board invalidated painted), and a refresh with nothing
// changed.
#pragma once

// Prints one line per board; false if a plug-in could not be loaded.
bool PrintRepaints();
