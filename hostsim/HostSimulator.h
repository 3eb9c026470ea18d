// Our host simulator: it plays the host of the plug-in contract. It keeps the
// simulated chip's SFR bus (SFRs, watch flags, clock), loads plug-ins, keeps
// what they register and drives their board windows. Its interface uses only
// plain types, so that programs built with another copy of the C++ runtime
// can use it safely. The services themselves are the DLL's plain exports.
#pragma once

#include <cstdint>

#include "HostBoardWindows.h"
#include "HostExport.h"
#include "HostPlugins.h"
#include "HostRegistrations.h"
#include "SfrBus.h"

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
  void FireReadWatches(uint8_t sfr);
  void FireWriteWatches(uint8_t sfr);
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
  HostState& state;
  HostPlugins plugins;
  HostRegistrations registrations;
  HostBoardWindows boards;
};
