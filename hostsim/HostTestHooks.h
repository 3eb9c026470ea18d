// What tests ask of our host beyond what a host does: a log of the service
// calls, and registrations that fail on purpose. Programs leave these alone.
#pragma once

#include <cstddef>
#include <cstdint>

#include "HostExport.h"

class AGSIHOST_API HostTestHooks {
 public:
  // The hooks of the one host of this process.
  static HostTestHooks& Instance();
  HostTestHooks(const HostTestHooks&) = delete;
  HostTestHooks& operator=(const HostTestHooks&) = delete;

  // A text line per service call, e.g. "AgsiWriteSFR(0xB0, 0x00, 0x10)".
  void SetCallLogging(bool on);
  size_t CallLogSize() const;
  const char* CallLogLine(size_t index) const;
  void ClearCallLog();
  // Makes every later call of the named registration service fail (return
  // 0); for AgsiSetWatchOnSFR only the watch on the given SFR fails. The
  // host's Reset clears these.
  void FailRegistration(const char* service, uint32_t sfr = 0);

 private:
  explicit HostTestHooks(HostState& state) : state(state) {}
  HostState& state;
};
