/*
 * Stands between a running core and the plug-ins: accesses go to the bus in the shared HostState,
 * and the watches there call back into the plug-ins. The plug-in, registration and board parts
 * work on the same state. Reset empties that state in place, so references to its bus and watch
 * table keep their target.
 */
#include "HostSimulator.h"

#include "HostState.h"

HostSimulator::HostSimulator()
    : state(HostState::Instance()),
      onlyWatches(state.watches.OnlyWatches()),
      plugins(state),
      registrations(state),
      boards(state) {}

HostSimulator& HostSimulator::Instance() {
  static HostSimulator host;
  return host;
}

void HostSimulator::Reset() {
  // Close open boards the way a host does when it shuts down.
  for (size_t i = 0; i < state.records.size(); ++i) {
    HostDialogRecord* record = state.records[i].item;
    if (record->window && record->kill) record->kill(record);
  }
  // Registrations go before the module does, since they point to its callbacks and records.
  for (size_t i = state.plugins.size(); i-- > 0;) {
    state.Forget(static_cast<int>(i));
    FreeLibrary(state.plugins[i].module);
  }
  state = HostState();
}

SfrBus& HostSimulator::Bus() { return state.bus; }
const SfrBus& HostSimulator::Bus() const { return state.bus; }

void HostSimulator::FireWatchList(WatchAccess access, uint8_t sfr, size_t from) {
  state.watches.Fire(access, sfr, from);
}

// Not an instruction of a core: it counts as a write from outside.
void HostSimulator::ProgramWrite(uint8_t sfr, uint8_t value) {
  state.bus.sfr[sfr] = value;
  ++state.bus.outsideWrites;
  FireWriteWatches(sfr);
}

// A read watch may set the SFR, so the value is taken only after the watches ran.
uint8_t HostSimulator::ProgramRead(uint8_t sfr) {
  FireReadWatches(sfr);
  return state.bus.sfr[sfr];
}

void HostSimulator::ResetPorts() {
  for (uint8_t port : {kSfrP0, kSfrP1, kSfrP2, kSfrP3}) ProgramWrite(port, 0xFF);
}

bool HostSimulator::Running() const { return state.running; }
void HostSimulator::SetRunning(bool running) { state.running = running; }
void HostSimulator::AdvanceClock(uint64_t cycles) {
  if (state.running) state.bus.clock += cycles;
}
