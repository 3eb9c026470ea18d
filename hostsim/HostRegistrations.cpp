/*
 * Gives indexed access to the lists that the registration services append to, in order of
 * registration; an index must stay below the matching count.
 */
#include "HostRegistrations.h"

#include "HostState.h"

size_t HostRegistrations::MenuEntryCount() const { return state.menu.size(); }
HostMenuEntry* HostRegistrations::MenuEntry(size_t index) const { return state.menu[index].item; }
// The owner is the loading plug-in's position in the plug-in list, noted when the entry was
// defined.
int HostRegistrations::MenuEntryPlugin(size_t index) const { return state.menu[index].owner; }
size_t HostRegistrations::DialogRecordCount() const { return state.records.size(); }
HostDialogRecord* HostRegistrations::DialogRecord(size_t index) const {
  return state.records[index].item;
}
size_t HostRegistrations::InterruptCount() const { return state.interrupts.size(); }
const HostInterruptRecord* HostRegistrations::Interrupt(size_t index) const {
  return state.interrupts[index].item;
}
bool HostRegistrations::AnswersReads(size_t plugin, uint8_t sfr) const {
  return state.watches.WatchesReads(sfr, static_cast<int>(plugin));
}
