// The 26 services, exported under their plain names for the plug-ins to look
// up, with what the host does for each. They all act on the one host of the
// process.
#include "HostState.h"

#define AGSI_EXPORT extern "C" __declspec(dllexport)

namespace {
// Found once: the port services run on every watched access of the program.
HostState& host = HostState::Instance();
}  // namespace

AGSI_EXPORT uint32_t AgsiDeclareInterrupt(HostInterruptRecord* record) {
  host.test.Log("AgsiDeclareInterrupt(0x%02X, \"%s\")", record->vector, record->name);
  if (host.test.Fails("AgsiDeclareInterrupt")) return 0;
  host.interrupts.push_back({record, host.loading});
  return 1;
}

AGSI_EXPORT uint32_t AgsiSetWatchOnSFR(uint32_t sfr, WatchCallback callback, uint32_t kind) {
  host.test.Log("AgsiSetWatchOnSFR(0x%02X, %u)", sfr, kind);
  if (sfr < 0x80 || sfr > 0xFF || !callback || host.test.WatchFails(sfr)) return 0;
  return host.watches.Add(host.bus, sfr, kind, callback, host.loading) ? 1 : 0;
}

AGSI_EXPORT uint32_t AgsiDefineMenuItem(HostMenuEntry* entry) {
  host.test.Log("AgsiDefineMenuItem(%u)", entry->dialogTemplateId);
  if (host.test.Fails("AgsiDefineMenuItem")) return 0;
  host.menu.push_back({entry, host.loading});
  if (entry->dialog) host.records.push_back({entry->dialog, host.loading});
  return 1;
}

AGSI_EXPORT uint32_t AgsiReadSFR(uint32_t sfr, uint32_t* value, uint32_t* second, uint32_t mask) {
  if (sfr > 0xFF) return 0;
  *value = host.bus.sfr[sfr] & mask;
  if (second) *second = 0;
  host.test.Log("AgsiReadSFR(0x%02X, 0x%02X) = 0x%02X", sfr, mask, *value);
  return 1;
}

// Whoever calls, a watch callback inside an instruction or a board's window
// handler between slices, the core learns of it through the bus.
AGSI_EXPORT uint32_t AgsiWriteSFR(uint32_t sfr, uint32_t value, uint32_t mask) {
  host.test.Log("AgsiWriteSFR(0x%02X, 0x%02X, 0x%02X)", sfr, value, mask);
  if (sfr > 0xFF) return 0;
  host.bus.sfr[sfr] = static_cast<uint8_t>((host.bus.sfr[sfr] & ~mask) | (value & mask));
  ++host.bus.outsideWrites;
  return 1;
}

AGSI_EXPORT uint64_t AgsiGetClock() {
  host.test.Log("AgsiGetClock()");
  return host.bus.clock;
}

AGSI_EXPORT uint32_t AgsiUpdateWindows() {
  host.test.Log("AgsiUpdateWindows()");
  ++host.refreshRequests;
  host.UpdateWindows();
  return 1;
}

AGSI_EXPORT uint32_t AgsiHandleFocus(HWND window) {
  host.test.Log("AgsiHandleFocus(%s)", window ? "window" : "0");
  host.focus = window;
  return 1;
}

// The services no plug-in calls: present so that the lookup finds them, and
// logged, so that a test would notice a call.
#define DEFINE_AgsiUncalledFn(name) \
  AGSI_EXPORT uint32_t name() {     \
    host.test.Log("%s()", #name);   \
    return 0;                       \
  }
#define DEFINE_AgsiDeclareInterruptFn(name)
#define DEFINE_AgsiSetWatchOnSFRFn(name)
#define DEFINE_AgsiDefineMenuItemFn(name)
#define DEFINE_AgsiReadSFRFn(name)
#define DEFINE_AgsiWriteSFRFn(name)
#define DEFINE_AgsiGetClockFn(name)
#define DEFINE_AgsiUpdateWindowsFn(name)
#define DEFINE_AgsiHandleFocusFn(name)
#define DEFINE_UNCALLED(name, type) DEFINE_##type(name)
AGSI_SERVICES(DEFINE_UNCALLED)
