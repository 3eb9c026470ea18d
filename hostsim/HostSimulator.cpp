#include "HostState.h"

HostSimulator::HostSimulator() : state(new HostState) {}

HostSimulator& HostSimulator::Instance() {
  static HostSimulator host;
  return host;
}

void HostSimulator::Reset() {
  // Close open boards the way a host does when it shuts down.
  for (size_t i = 0; i < state->records.size(); ++i) {
    HostDialogRecord* record = state->records[i].item;
    if (record->window && record->kill) record->kill(record);
  }
  for (size_t i = state->plugins.size(); i-- > 0;) {
    state->Forget(static_cast<int>(i));
    FreeLibrary(state->plugins[i].module);
  }
  // Reset in place: the CPU keeps pointers to the SFR space and the clock.
  *state = HostState();
}

uint8_t* HostSimulator::SfrSpace() { return state->sfr; }
const bool* HostSimulator::ReadWatched() const { return state->readWatched; }
const bool* HostSimulator::WriteWatched() const { return state->writeWatched; }

// Index loops: a callback may register further watches while it runs.
void HostSimulator::FireReadWatches(uint8_t sfr) {
  std::vector<Watch>& watches = state->readWatches[sfr];
  for (size_t i = 0; i < watches.size(); ++i) watches[i].callback();
}

void HostSimulator::FireWriteWatches(uint8_t sfr) {
  std::vector<Watch>& watches = state->writeWatches[sfr];
  for (size_t i = 0; i < watches.size(); ++i) watches[i].callback();
}

void HostSimulator::ProgramWrite(uint8_t sfr, uint8_t value) {
  state->sfr[sfr] = value;
  FireWriteWatches(sfr);
}

uint8_t HostSimulator::ProgramRead(uint8_t sfr) {
  FireReadWatches(sfr);
  return state->sfr[sfr];
}

uint64_t& HostSimulator::ClockCounter() { return state->clock; }
bool HostSimulator::Running() const { return state->running; }
void HostSimulator::SetRunning(bool running) { state->running = running; }
void HostSimulator::AdvanceClock(uint64_t cycles) {
  if (state->running) state->clock += cycles;
}

void HostSimulator::SetCallLogging(bool on) { state->logging = on; }
size_t HostSimulator::CallLogSize() const { return state->log.size(); }
const char* HostSimulator::CallLogLine(size_t index) const { return state->log[index].c_str(); }
void HostSimulator::ClearCallLog() { state->log.clear(); }

void HostSimulator::FailRegistration(const char* service, uint32_t sfr) {
  if (std::string(service) == "AgsiSetWatchOnSFR") {
    state->failingWatches.push_back(sfr);
  } else {
    state->failingServices.push_back(service);
  }
}
