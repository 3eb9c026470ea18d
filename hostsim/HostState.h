// The host's state behind its interface, shared by the files that implement
// it and by the services. Private to AgsiHost.dll.
#pragma once

#include <windows.h>

#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

#include "AgsiContract.h"
#include "SfrBus.h"
#include "WatchAccess.h"

constexpr int kNoPlugin = -1;

struct Watch {
  WatchCallback callback;
  int owner;  // the index of the plug-in that registered it
};

// A record a plug-in handed over, with the plug-in it came from.
template <typename T>
struct Owned {
  T* item;
  int owner;
};

using PluginEntry = int32_t (*)(int32_t code, void* data);

struct Plugin {
  HMODULE module;
  PluginEntry entry;
  std::string name;
  std::string path;  // as it was given to Load
};

inline std::string FormatV(const char* format, va_list args) {
  char text[512];
  vsnprintf(text, sizeof text, format, args);
  return text;
}

inline std::string Format(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string text = FormatV(format, args);
  va_end(args);
  return text;
}

// The module the host's code is in: AgsiHost.dll.
inline HMODULE HostModule() {
  HMODULE self = nullptr;
  GetModuleHandleExA(
      GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
      reinterpret_cast<LPCSTR>(&HostModule), &self);
  return self;
}

// The callbacks behind the bus's watch flags, per SFR and kind of access,
// and beside them the SFRs' only watches, which the host calls straight
// from the table.
class WatchLists {
 public:
  bool Add(SfrBus& bus, uint32_t sfr, uint32_t kind, WatchCallback callback, int owner);
  // The watches from the given position of the list on, in their order.
  void Fire(WatchAccess access, uint8_t sfr, size_t from) const;
  bool WatchesReads(uint8_t sfr, int owner) const;
  void Forget(SfrBus& bus, int owner);
  // Per access and SFR: its watch when it has exactly one, else null.
  using OnlyTable = WatchCallback[kWatchAccessCount][256];
  const OnlyTable& OnlyWatches() const { return only; }

 private:
  void Refresh(SfrBus& bus, int sfr);

  std::vector<Watch> lists[kWatchAccessCount][256];
  OnlyTable only = {};
};

// The call log and the registrations made to fail, for tests.
struct TestSettings {
  bool logging = false;
  std::vector<std::string> log;
  std::vector<std::string> failingServices;
  std::vector<uint32_t> failingWatches;

  // Formats only while logging, and out of line: the port services run on
  // every watched access, and their calls cost less without it.
  template <typename... Args>
  void Log(const char* format, Args... args) {
    if (logging) Record(format, args...);
  }
  void Record(const char* format, ...);
  bool Fails(const char* service) const;
  bool WatchFails(uint32_t sfr) const;
};

struct HostState {
  // The one state of this process, reset in place: a core keeps a hold on
  // its bus.
  static HostState& Instance();

  // The simulated chip.
  SfrBus bus;
  bool running = false;
  WatchLists watches;

  // Plug-in loading.
  std::vector<Plugin> plugins;
  int loading = kNoPlugin;              // index of the plug-in being initialised
  uint32_t processor = kProcessor8051;  // what code 0 names to each plug-in
  std::string lastError;

  // Registrations.
  std::vector<Owned<HostMenuEntry>> menu;
  std::vector<Owned<HostDialogRecord>> records;
  std::vector<Owned<HostInterruptRecord>> interrupts;

  // Board windows.
  HWND focus = nullptr;
  bool virtualTimers = false;
  bool (*filter)(void* context, const MSG& message) = nullptr;
  void* filterContext = nullptr;
  size_t refreshRequests = 0;

  TestSettings test;

  bool IsBoardWindow(HWND window) const;
  // Calls the update callback of every dialog record held.
  void UpdateWindows();
  // Drops everything the plug-in registered.
  void Forget(int owner);
};
