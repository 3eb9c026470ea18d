// What the loaded plug-ins handed to the host: menu entries, dialog records
// and interrupts. (Their SFR watches show in the bus's flags.)
#pragma once

#include <cstddef>
#include <cstdint>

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
  // Whether the plug-in watches the program's reads of the SFR: it answers
  // them, setting bits of the value read.
  bool AnswersReads(size_t plugin, uint8_t sfr) const;

 private:
  friend class HostSimulator;
  explicit HostRegistrations(HostState& state) : state(state) {}
  HostState& state;
};
