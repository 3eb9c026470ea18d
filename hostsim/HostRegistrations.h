// What the loaded plug-ins handed to the host: menu entries, dialog records
// and interrupts. (Their SFR watches show in the bus's flags.)
#pragma once

#include <cstddef>

#include "AgsiContract.h"
#include "HostExport.h"

class AGSIHOST_API HostRegistrations {
 public:
  HostRegistrations(const HostRegistrations&) = delete;
  HostRegistrations& operator=(const HostRegistrations&) = delete;

  size_t MenuEntryCount() const;
  HostMenuEntry* MenuEntry(size_t index) const;
  // The plug-in that defined the entry, or -1 for one defined outside loading.
  int MenuEntryPlugin(size_t index) const;
  size_t DialogRecordCount() const;
  HostDialogRecord* DialogRecord(size_t index) const;
  size_t InterruptCount() const;
  const HostInterruptRecord* Interrupt(size_t index) const;

 private:
  friend class HostSimulator;
  explicit HostRegistrations(HostState& state) : state(state) {}
  HostState& state;
};
