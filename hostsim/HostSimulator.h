// Our host simulator: it plays the host of the plug-in contract. It keeps the
// simulated chip's SFR bus (SFRs, watch flags, clock), loads plug-ins, keeps
// what they register and drives their board windows. Its interface uses only
// plain types, so that programs built with another copy of the C++ runtime
// can use it safely. The services themselves are the DLL's plain exports.
#pragma once

#include <cstdint>

#include "AgsiContract.h"
#include "HostBoardWindows.h"
#include "HostExport.h"
#include "HostPlugins.h"
#include "HostRegistrations.h"
#include "SfrBus.h"
#include "WatchAccess.h"

class AGSIHOST_API HostSimulator {
 public:
  // The one host of this process; the exported services reach it too.
  static HostSimulator& Instance();
  HostSimulator(const HostSimulator&) = delete;
  HostSimulator& operator=(const HostSimulator&) = delete;

  // Closes the open boards, unloads every plug-in and forgets everything
  // they registered; clears the bus, the log and the test settings. The bus
  // stays where it is: a core keeps running on it.
  void Reset();

  // --- The simulated chip ---
  SfrBus& Bus();
  const SfrBus& Bus() const;
  // The SFR's watches, in the order they were set. They run on every watched
  // access of the program, so an SFR's only watch, the usual case, is called
  // straight from a table, inline in the caller.
  void FireReadWatches(uint8_t sfr) { FireWatches(kWatchedRead, sfr); }
  void FireWriteWatches(uint8_t sfr) { FireWatches(kWatchedWrite, sfr); }
  // What the running program does: a write followed by the write watches; the
  // read watches followed by taking the value.
  void ProgramWrite(uint8_t sfr, uint8_t value);
  uint8_t ProgramRead(uint8_t sfr);
  // What a chip reset does to the boards: P0 to P3 read 0xFF, and their
  // write watches run, so that every board shows its ports' reset state.
  void ResetPorts();
  // The clock counts machine cycles, and only while the simulation runs.
  bool Running() const;
  void SetRunning(bool running);
  void AdvanceClock(uint64_t cycles);

  // --- By concern ---
  HostPlugins& Plugins() { return plugins; }
  const HostPlugins& Plugins() const { return plugins; }
  const HostRegistrations& Registrations() const { return registrations; }
  HostBoardWindows& Boards() { return boards; }
  const HostBoardWindows& Boards() const { return boards; }

 private:
  HostSimulator();
  void FireWatches(WatchAccess access, uint8_t sfr) {
    const WatchCallback only = onlyWatches[access][sfr];
    if (!only) return FireWatchList(access, sfr, 0);
    only();
    // A watch that the callback set on the same SFR runs in this access too.
    if (onlyWatches[access][sfr] != only) FireWatchList(access, sfr, 1);
  }
  void FireWatchList(WatchAccess access, uint8_t sfr, size_t from);

  HostState& state;
  const WatchCallback (&onlyWatches)[kWatchAccessCount][256];
  HostPlugins plugins;
  HostRegistrations registrations;
  HostBoardWindows boards;
};
