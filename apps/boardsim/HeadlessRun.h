// A run without a display, in virtual time: the host delivers the boards'
// timer ticks and its own window refreshes from the simulated clock, so a
// run of N simulated seconds goes as fast as the machine allows and always
// comes out the same.
#pragma once

#include <filesystem>

#include "HostSimulator.h"
#include "Options.h"
#include "Simulation.h"

// Runs options.runFor simulated seconds with the key presses, with the
// serial line on files, unless a break ends the run first (which is said on
// stdout); then writes the snapshots. Returns the program's exit code.
int RunHeadless(HostSimulator& host, Simulation& simulation, const BoardSimOptions& options);

// The snapshot file of one board: the name itself with one board, else the
// plug-in's name before the extension (out.png -> out-Trevalon.png).
std::filesystem::path SnapshotPath(const std::filesystem::path& path, const char* pluginFile,
                                   bool severalBoards);
