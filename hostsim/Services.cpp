// The 26 services, exported under their plain names for the plug-ins to look
// up; each hands the call to the one host of the process.
#include "HostSimulator.h"

#define AGSI_EXPORT extern "C" __declspec(dllexport)

namespace {
HostSimulator& Host() { return HostSimulator::Instance(); }
}  // namespace

AGSI_EXPORT uint32_t AgsiDeclareInterrupt(HostInterruptRecord* record) {
  return Host().DeclareInterrupt(record);
}
AGSI_EXPORT uint32_t AgsiSetWatchOnSFR(uint32_t sfr, WatchCallback callback, uint32_t kind) {
  return Host().SetWatchOnSFR(sfr, callback, kind);
}
AGSI_EXPORT uint32_t AgsiDefineMenuItem(HostMenuEntry* entry) {
  return Host().DefineMenuItem(entry);
}
AGSI_EXPORT uint32_t AgsiReadSFR(uint32_t sfr, uint32_t* value, uint32_t* second, uint32_t mask) {
  return Host().ReadSFR(sfr, value, second, mask);
}
AGSI_EXPORT uint32_t AgsiWriteSFR(uint32_t sfr, uint32_t value, uint32_t mask) {
  return Host().WriteSFR(sfr, value, mask);
}
AGSI_EXPORT uint64_t AgsiGetClock() { return Host().GetClock(); }
AGSI_EXPORT uint32_t AgsiUpdateWindows() { return Host().RequestWindowUpdate(); }
AGSI_EXPORT uint32_t AgsiHandleFocus(HWND window) { return Host().HandleFocus(window); }

// The services no plug-in calls: present so that the lookup finds them, and
// logged, so that a test would notice a call.
#define DEFINE_AgsiUncalledFn(name) \
  AGSI_EXPORT uint32_t name() {     \
    Host().LogUncalled(#name);      \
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
