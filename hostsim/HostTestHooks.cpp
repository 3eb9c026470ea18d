/*
 * Writes the test settings straight into the shared HostState, where the services look them up.
 */
#include "HostTestHooks.h"

#include <string>

#include "HostState.h"

HostTestHooks& HostTestHooks::Instance() {
  static HostTestHooks hooks(HostState::Instance());
  return hooks;
}

void HostTestHooks::SetCallLogging(bool on) { state.test.logging = on; }
size_t HostTestHooks::CallLogSize() const { return state.test.log.size(); }
// The pointer holds only until the log grows or is cleared; the index must be below CallLogSize.
const char* HostTestHooks::CallLogLine(size_t index) const { return state.test.log[index].c_str(); }
void HostTestHooks::ClearCallLog() { state.test.log.clear(); }

void HostTestHooks::FailRegistration(const char* service, uint32_t sfr) {
  if (std::string(service) == "AgsiSetWatchOnSFR") {
    state.test.failingWatches.push_back(sfr);
  } else {
    state.test.failingServices.push_back(service);
  }
}
