// What the host does for each service a plug-in calls.
#include "HostState.h"

uint32_t HostSimulator::DeclareInterrupt(HostInterruptRecord* record) {
  state->Log("AgsiDeclareInterrupt(0x%02X, \"%s\")", record->vector, record->name);
  if (state->Fails("AgsiDeclareInterrupt")) return 0;
  // The plug-in's own pointer is kept, so the record must outlive its registration.
  state->interrupts.push_back({record, state->loading});
  return 1;
}

uint32_t HostSimulator::SetWatchOnSFR(uint32_t sfr, WatchCallback callback, uint32_t kind) {
  state->Log("AgsiSetWatchOnSFR(0x%02X, %u)", sfr, kind);
  // A refused watch leaves both tables and the flags untouched.
  if (sfr < 0x80 || sfr > 0xFF || !callback || state->WatchFails(sfr)) return 0;
  if (kind == kWatchRead) {
    state->readWatches[sfr].push_back({callback, state->loading});
  } else if (kind == kWatchWrite) {
    state->writeWatches[sfr].push_back({callback, state->loading});
  } else {
    return 0;
  }
  // The core consults these flags to decide which accesses reach callbacks, so they must follow
  // the list's change.
  state->RefreshWatchFlags(static_cast<int>(sfr));
  return 1;
}

uint32_t HostSimulator::DefineMenuItem(HostMenuEntry* entry) {
  state->Log("AgsiDefineMenuItem(%u)", entry->dialogTemplateId);
  if (state->Fails("AgsiDefineMenuItem")) return 0;
  state->menu.push_back({entry, state->loading});
  // An entry without a dialog still gets its menu item, but the pumps and ticks find no window for
  // it.
  if (entry->dialog) state->records.push_back({entry->dialog, state->loading});
  return 1;
}

uint32_t HostSimulator::ReadSFR(uint32_t sfr, uint32_t* value, uint32_t* second, uint32_t mask) {
  if (sfr > 0xFF) return 0;
  *value = state->sfr[sfr] & mask;
  if (second) *second = 0;
  state->Log("AgsiReadSFR(0x%02X, 0x%02X) = 0x%02X", sfr, mask, *value);
  return 1;
}

uint32_t HostSimulator::WriteSFR(uint32_t sfr, uint32_t value, uint32_t mask) {
  state->Log("AgsiWriteSFR(0x%02X, 0x%02X, 0x%02X)", sfr, value, mask);
  if (sfr > 0xFF) return 0;
  // Only masked bits change: 0xF0 written with value 0x05 and mask 0x0F becomes 0xF5. The store
  // goes straight to the SFR space, so no write watch fires from here.
  state->sfr[sfr] = static_cast<uint8_t>((state->sfr[sfr] & ~mask) | (value & mask));
  return 1;
}

uint64_t HostSimulator::GetClock() {
  state->Log("AgsiGetClock()");
  return state->clock;
}

size_t HostSimulator::RefreshRequestCount() const { return state->refreshRequests; }

uint32_t HostSimulator::RequestWindowUpdate() {
  state->Log("AgsiUpdateWindows()");
  ++state->refreshRequests;
  // The update callbacks run before this returns, so the plug-in that asked is re-entered while
  // still inside its own call.
  UpdateWindows();
  return 1;
}

uint32_t HostSimulator::HandleFocus(HWND window) {
  state->Log("AgsiHandleFocus(%s)", window ? "window" : "0");
  // A board that loses activation passes null, which clears the focus.
  state->focus = window;
  return 1;
}

void HostSimulator::LogUncalled(const char* service) { state->Log("%s()", service); }
