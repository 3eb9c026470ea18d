// The binary contract between the host simulator and its peripheral
// plug-ins: 32-bit x86, cdecl, records of 32-bit little-endian words.
// Both sides include this header, so the layouts are checked once for both.
#pragma once

#include <windows.h>
#include <cstddef>
#include <cstdint>

static_assert(sizeof(void*) == 4, "the host contract is 32-bit");

struct HostMenuEntry;
struct HostDialogRecord;

using WatchCallback = void (*)();
using MenuCallback = void (*)(HostMenuEntry* entry);
using UpdateCallback = void (*)();
using KillCallback = void (*)(HostDialogRecord* record);

struct HostConfig {
  HMODULE hostModule;     // the module that exports the services
  uint32_t hostWords[3];  // host-defined, never read by a plug-in
};

struct HostMenuEntry {
  uint32_t delimiter;
  const char* text;  // code page 936
  MenuCallback toggle;
  uint32_t id;
  uint32_t dialogTemplateId;
  HostDialogRecord* dialog;
};

struct HostDialogRecord {
  uint32_t openFlag;
  HWND window;
  void* dialogProc;
  RECT savedRect;
  UpdateCallback update;
  KillCallback kill;
};

// One bit of an SFR that the host shows for an interrupt.
struct HostSfrBit {
  uint32_t sfr;
  uint32_t mask;
  const char* name;
};

struct HostInterruptRecord {
  uint32_t vector;
  const char* name;
  HostSfrBit unused;
  HostSfrBit request;
  HostSfrBit enable;
  HostSfrBit priority;
  uint32_t hostWord56;
  uint16_t hostHalf60;
  uint16_t hostHalf62;
  uint32_t hostWord64;
};

// Watch kinds of AgsiSetWatchOnSFR.
enum : uint32_t { kWatchRead = 0, kWatchWrite = 2 };

static_assert(sizeof(HostConfig) == 16 && offsetof(HostConfig, hostWords) == 4, "HostConfig");
static_assert(sizeof(HostMenuEntry) == 24 && offsetof(HostMenuEntry, text) == 4 &&
                  offsetof(HostMenuEntry, toggle) == 8 && offsetof(HostMenuEntry, id) == 12 &&
                  offsetof(HostMenuEntry, dialogTemplateId) == 16 &&
                  offsetof(HostMenuEntry, dialog) == 20,
              "HostMenuEntry");
static_assert(sizeof(HostDialogRecord) == 36 && offsetof(HostDialogRecord, window) == 4 &&
                  offsetof(HostDialogRecord, dialogProc) == 8 &&
                  offsetof(HostDialogRecord, savedRect) == 12 &&
                  offsetof(HostDialogRecord, update) == 28 &&
                  offsetof(HostDialogRecord, kill) == 32,
              "HostDialogRecord");
static_assert(sizeof(HostInterruptRecord) == 68 && offsetof(HostInterruptRecord, name) == 4 &&
                  offsetof(HostInterruptRecord, unused) == 8 &&
                  offsetof(HostInterruptRecord, request) == 20 &&
                  offsetof(HostInterruptRecord, enable) == 32 &&
                  offsetof(HostInterruptRecord, priority) == 44 &&
                  offsetof(HostInterruptRecord, hostWord56) == 56 &&
                  offsetof(HostInterruptRecord, hostHalf60) == 60 &&
                  offsetof(HostInterruptRecord, hostHalf62) == 62 &&
                  offsetof(HostInterruptRecord, hostWord64) == 64,
              "HostInterruptRecord");

// Signatures of the eight services the plug-ins call.
using AgsiDeclareInterruptFn = uint32_t (*)(HostInterruptRecord* record);
using AgsiSetWatchOnSFRFn = uint32_t (*)(uint32_t sfr, WatchCallback callback, uint32_t kind);
using AgsiDefineMenuItemFn = uint32_t (*)(HostMenuEntry* entry);
using AgsiReadSFRFn = uint32_t (*)(uint32_t sfr, uint32_t* value, uint32_t* second, uint32_t mask);
using AgsiWriteSFRFn = uint32_t (*)(uint32_t sfr, uint32_t value, uint32_t mask);
using AgsiGetClockFn = uint64_t (*)();
using AgsiUpdateWindowsFn = uint32_t (*)();
using AgsiHandleFocusFn = uint32_t (*)(HWND window);
// The other eighteen are looked up but never called.
using AgsiUncalledFn = void (*)();

// X-macro of all 26 services in the order of the plug-ins' service table.
#define AGSI_SERVICES(X)                          \
  X(AgsiDefineSFR, AgsiUncalledFn)                \
  X(AgsiDefineVTR, AgsiUncalledFn)                \
  X(AgsiSetWatchOnSFR, AgsiSetWatchOnSFRFn)       \
  X(AgsiSetWatchOnVTR, AgsiUncalledFn)            \
  X(AgsiSetWatchOnMemory, AgsiUncalledFn)         \
  X(AgsiCreateTimer, AgsiUncalledFn)              \
  X(AgsiDefineMenuItem, AgsiDefineMenuItemFn)     \
  X(AgsiWriteSFR, AgsiWriteSFRFn)                 \
  X(AgsiReadSFR, AgsiReadSFRFn)                   \
  X(AgsiWriteVTR, AgsiUncalledFn)                 \
  X(AgsiReadVTR, AgsiUncalledFn)                  \
  X(AgsiSetSFRReadValue, AgsiUncalledFn)          \
  X(AgsiReadMemory, AgsiUncalledFn)               \
  X(AgsiWriteMemory, AgsiUncalledFn)              \
  X(AgsiGetLastMemoryAddress, AgsiUncalledFn)     \
  X(AgsiIsSimulatorAccess, AgsiUncalledFn)        \
  X(AgsiSetTimer, AgsiUncalledFn)                 \
  X(AgsiGetClock, AgsiGetClockFn)                 \
  X(AgsiGetProgramCounter, AgsiUncalledFn)        \
  X(AgsiDeclareInterrupt, AgsiDeclareInterruptFn) \
  X(AgsiIsInInterrupt, AgsiUncalledFn)            \
  X(AgsiIsSleeping, AgsiUncalledFn)               \
  X(AgsiStopSimulator, AgsiUncalledFn)            \
  X(AgsiTriggerReset, AgsiUncalledFn)             \
  X(AgsiUpdateWindows, AgsiUpdateWindowsFn)       \
  X(AgsiHandleFocus, AgsiHandleFocusFn)

// SFR addresses of the ports.
enum : uint32_t { kSfrP0 = 0x80, kSfrP1 = 0x90, kSfrP2 = 0xA0, kSfrP3 = 0xB0 };

// The processor number that the check code carries for the 8051.
constexpr uint32_t kProcessor8051 = 8051;
