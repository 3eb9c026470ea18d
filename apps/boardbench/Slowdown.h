// How much each board slows the simulation down: each program runs for the
// same simulated time, free-running against the wall clock as in the board
// simulator's window, with no plug-in, with a board's plug-in loaded but
// its window closed (its port handling alone), and with the board open (port
// handling, refreshes and repaints).
#pragma once

// Prints one line per display program, every case side by side; false if a
// program or a plug-in could not be loaded.
bool PrintSlowdowns();
