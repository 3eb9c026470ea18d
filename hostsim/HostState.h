// The host's state behind the HostSimulator interface, shared by the files
// that implement it.
#pragma once

#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

#include "HostSimulator.h"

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

template <typename T>
void DropOwnedBy(std::vector<T>& items, int owner) {
  std::vector<T> kept;
  for (const T& item : items) {
    if (item.owner != owner) kept.push_back(item);
  }
  items.swap(kept);
}

class HostState {
 public:
  uint8_t sfr[256] = {};
  bool readWatched[256] = {};
  bool writeWatched[256] = {};
  std::vector<Watch> readWatches[256];
  std::vector<Watch> writeWatches[256];
  uint64_t clock = 0;
  bool running = false;

  std::vector<Plugin> plugins;
  int loading = kNoPlugin;  // index of the plug-in being initialised
  std::string lastError;

  std::vector<Owned<HostMenuEntry>> menu;
  std::vector<Owned<HostDialogRecord>> records;
  std::vector<Owned<HostInterruptRecord>> interrupts;
  HWND focus = nullptr;
  bool virtualTimers = false;
  size_t refreshRequests = 0;

  bool IsBoardWindow(HWND window) const {
    for (const Owned<HostDialogRecord>& record : records) {
      if (record.item->window && record.item->window == window) return true;
    }
    return false;
  }

  bool logging = false;
  std::vector<std::string> log;
  std::vector<std::string> failingServices;
  std::vector<uint32_t> failingWatches;

  // Formats only while logging: the services run on every watched access.
  template <typename... Args>
  void Log(const char* format, Args... args) {
    if (logging) Write(format, args...);
  }

  void Write(const char* format, ...) {
    va_list args;
    va_start(args, format);
    log.push_back(FormatV(format, args));
    va_end(args);
  }

  bool Fails(const char* service) const {
    for (const std::string& name : failingServices) {
      if (name == service) return true;
    }
    return false;
  }

  bool WatchFails(uint32_t sfr) const {
    for (uint32_t failing : failingWatches) {
      if (failing == sfr) return true;
    }
    return false;
  }

  void RefreshWatchFlags(int address) {
    readWatched[address] = !readWatches[address].empty();
    writeWatched[address] = !writeWatches[address].empty();
  }

  void Forget(int owner) {
    for (int address = 0; address < 256; ++address) {
      DropOwnedBy(readWatches[address], owner);
      DropOwnedBy(writeWatches[address], owner);
      RefreshWatchFlags(address);
    }
    DropOwnedBy(menu, owner);
    DropOwnedBy(records, owner);
    DropOwnedBy(interrupts, owner);
  }
};
