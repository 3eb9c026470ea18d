#include "HostSimulator.h"

#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kNoPlugin = -1;

struct Watch {
  WatchCallback callback;
  int owner;
};

template <typename T>
struct Owned {
  T* item;
  int owner;
};

struct Plugin {
  HMODULE module;
  std::string name;
};

std::string Printf(const char* format, ...) {
  char text[512];
  va_list args;
  va_start(args, format);
  vsnprintf(text, sizeof text, format, args);
  va_end(args);
  return text;
}

std::string FileName(const std::string& path) {
  size_t slash = path.find_last_of("\\/");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The folder of this module, where the withheld-service modules live too.
std::string HostFolder() {
  HMODULE self = nullptr;
  GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                         GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                     reinterpret_cast<LPCSTR>(&HostSimulator::Instance), &self);
  char path[MAX_PATH] = {};
  GetModuleFileNameA(self, path, MAX_PATH);
  std::string folder = path;
  return folder.substr(0, folder.find_last_of("\\/") + 1);
}

template <typename T>
void DropOwnedBy(std::vector<T>& items, int owner) {
  std::vector<T> kept;
  for (const T& item : items) {
    if (item.owner != owner) kept.push_back(item);
  }
  items.swap(kept);
}

}  // namespace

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
  size_t focusCalls = 0;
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
    char line[512];
    va_list args;
    va_start(args, format);
    vsnprintf(line, sizeof line, format, args);
    va_end(args);
    log.push_back(line);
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

HostSimulator::HostSimulator() : state(new HostState) {}

HostSimulator& HostSimulator::Instance() {
  static HostSimulator host;
  return host;
}

void HostSimulator::Reset() {
  // Close open boards the way a host does when it shuts down.
  for (size_t i = 0; i < state->records.size(); ++i) {
    HostDialogRecord* record = state->records[i].item;
    if (record->window && record->kill) record->kill(record);
  }
  for (size_t i = state->plugins.size(); i-- > 0;) {
    state->Forget(static_cast<int>(i));
    FreeLibrary(state->plugins[i].module);
  }
  // Reset in place: the CPU keeps pointers to the SFR space and the clock.
  *state = HostState();
}

bool HostSimulator::LoadPlugin(const char* path, const char* withheldService) {
  std::string name = FileName(path);
  HMODULE services = nullptr;
  GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                         GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                     reinterpret_cast<LPCSTR>(&HostSimulator::Instance), &services);
  if (withheldService) {
    std::string module = HostFolder() + "withheld\\no-" + withheldService + ".dll";
    services = LoadLibraryA(module.c_str());
    if (!services) {
      state->lastError = "no host module without " + std::string(withheldService) + " (" + module + ")";
      return false;
    }
  }

  HMODULE module = LoadLibraryExA(path, nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
  if (!module) {
    DWORD attributes = GetFileAttributesA(path);
    state->lastError = attributes == INVALID_FILE_ATTRIBUTES
                           ? Printf("%s: no such file", path)
                           : Printf("%s: not a loadable 32-bit Windows DLL (error %lu)", path,
                                    GetLastError());
    return false;
  }
  auto entry = reinterpret_cast<int32_t (*)(int32_t, void*)>(
      reinterpret_cast<void (*)()>(GetProcAddress(module, "AgsiEntry")));
  if (!entry) {
    FreeLibrary(module);
    state->lastError = Printf("%s: not a plug-in (it exports no AgsiEntry)", path);
    return false;
  }

  int index = static_cast<int>(state->plugins.size());
  state->plugins.push_back({module, name});
  uint32_t processor = kProcessor8051;
  HostConfig config = {services, {1, 0, 0}};
  bool fits = entry(0, &processor) != 0;
  state->loading = index;
  bool initialised = fits && entry(1, &config) != 0;
  state->loading = kNoPlugin;
  if (!initialised) {
    state->lastError = fits ? Printf("%s: the plug-in refused to initialise", path)
                            : Printf("%s: the plug-in does not support the 8051", path);
    state->Forget(index);
    state->plugins.pop_back();
    FreeLibrary(module);
    return false;
  }
  return true;
}

const char* HostSimulator::LastError() const { return state->lastError.c_str(); }
size_t HostSimulator::PluginCount() const { return state->plugins.size(); }
HMODULE HostSimulator::PluginModule(size_t index) const { return state->plugins[index].module; }
const char* HostSimulator::PluginName(size_t index) const {
  return state->plugins[index].name.c_str();
}

int32_t HostSimulator::CallEntry(size_t plugin, int32_t code, void* data) {
  auto entry = reinterpret_cast<int32_t (*)(int32_t, void*)>(reinterpret_cast<void (*)()>(
      GetProcAddress(state->plugins[plugin].module, "AgsiEntry")));
  state->loading = static_cast<int>(plugin);
  int32_t result = entry(code, data);
  state->loading = kNoPlugin;
  return result;
}

uint8_t* HostSimulator::SfrSpace() { return state->sfr; }
const bool* HostSimulator::ReadWatched() const { return state->readWatched; }
const bool* HostSimulator::WriteWatched() const { return state->writeWatched; }

// Index loops: a callback may register further watches while it runs.
void HostSimulator::FireReadWatches(uint8_t sfr) {
  std::vector<Watch>& watches = state->readWatches[sfr];
  for (size_t i = 0; i < watches.size(); ++i) watches[i].callback();
}

void HostSimulator::FireWriteWatches(uint8_t sfr) {
  std::vector<Watch>& watches = state->writeWatches[sfr];
  for (size_t i = 0; i < watches.size(); ++i) watches[i].callback();
}

void HostSimulator::ProgramWrite(uint8_t sfr, uint8_t value) {
  state->sfr[sfr] = value;
  FireWriteWatches(sfr);
}

uint8_t HostSimulator::ProgramRead(uint8_t sfr) {
  FireReadWatches(sfr);
  return state->sfr[sfr];
}

uint64_t& HostSimulator::ClockCounter() { return state->clock; }
bool HostSimulator::Running() const { return state->running; }
void HostSimulator::SetRunning(bool running) { state->running = running; }
void HostSimulator::AdvanceClock(uint64_t cycles) {
  if (state->running) state->clock += cycles;
}

size_t HostSimulator::MenuEntryCount() const { return state->menu.size(); }
HostMenuEntry* HostSimulator::MenuEntry(size_t index) const { return state->menu[index].item; }
int HostSimulator::MenuEntryPlugin(size_t index) const { return state->menu[index].owner; }
void HostSimulator::ChooseMenuItem(size_t index) {
  HostMenuEntry* entry = state->menu[index].item;
  entry->toggle(entry);
}
size_t HostSimulator::DialogRecordCount() const { return state->records.size(); }
HostDialogRecord* HostSimulator::DialogRecord(size_t index) const {
  return state->records[index].item;
}

void HostSimulator::UpdateWindows() {
  for (size_t i = 0; i < state->records.size(); ++i) {
    if (state->records[i].item->update) state->records[i].item->update();
  }
}

bool HostSimulator::PumpMessages() { return Pump(0); }

bool HostSimulator::PumpInput() { return Pump(PM_QS_INPUT | PM_QS_POSTMESSAGE | PM_QS_SENDMESSAGE); }

bool HostSimulator::Pump(UINT filter) {
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE | filter)) {
    if (message.message == WM_QUIT) return false;
    if (message.message == WM_TIMER && state->virtualTimers && state->IsBoardWindow(message.hwnd)) {
      continue;
    }
    bool handled = false;
    for (size_t i = 0; i < state->records.size() && !handled; ++i) {
      HWND board = state->records[i].item->window;
      handled = board && IsDialogMessageA(board, &message);
    }
    if (!handled) {
      TranslateMessage(&message);
      DispatchMessageA(&message);
    }
  }
  return true;
}

void HostSimulator::SetVirtualBoardTimers(bool on) { state->virtualTimers = on; }

void HostSimulator::TickBoards(UINT_PTR timerId) {
  for (size_t i = 0; i < state->records.size(); ++i) {
    HWND window = state->records[i].item->window;
    if (window) SendMessageA(window, WM_TIMER, timerId, 0);
  }
}

HWND HostSimulator::FocusWindow() const { return state->focus; }
size_t HostSimulator::FocusCallCount() const { return state->focusCalls; }
size_t HostSimulator::InterruptCount() const { return state->interrupts.size(); }
const HostInterruptRecord* HostSimulator::Interrupt(size_t index) const {
  return state->interrupts[index].item;
}

void HostSimulator::SetCallLogging(bool on) { state->logging = on; }
size_t HostSimulator::CallLogSize() const { return state->log.size(); }
const char* HostSimulator::CallLogLine(size_t index) const { return state->log[index].c_str(); }
void HostSimulator::ClearCallLog() { state->log.clear(); }

void HostSimulator::FailRegistration(const char* service, uint32_t sfr) {
  if (std::string(service) == "AgsiSetWatchOnSFR") {
    state->failingWatches.push_back(sfr);
  } else {
    state->failingServices.push_back(service);
  }
}

uint32_t HostSimulator::DeclareInterrupt(HostInterruptRecord* record) {
  state->Log("AgsiDeclareInterrupt(0x%02X, \"%s\")", record->vector, record->name);
  if (state->Fails("AgsiDeclareInterrupt")) return 0;
  state->interrupts.push_back({record, state->loading});
  return 1;
}

uint32_t HostSimulator::SetWatchOnSFR(uint32_t sfr, WatchCallback callback, uint32_t kind) {
  state->Log("AgsiSetWatchOnSFR(0x%02X, %u)", sfr, kind);
  if (sfr < 0x80 || sfr > 0xFF || !callback || state->WatchFails(sfr)) return 0;
  if (kind == kWatchRead) {
    state->readWatches[sfr].push_back({callback, state->loading});
  } else if (kind == kWatchWrite) {
    state->writeWatches[sfr].push_back({callback, state->loading});
  } else {
    return 0;
  }
  state->RefreshWatchFlags(static_cast<int>(sfr));
  return 1;
}

uint32_t HostSimulator::DefineMenuItem(HostMenuEntry* entry) {
  state->Log("AgsiDefineMenuItem(%u)", entry->dialogTemplateId);
  if (state->Fails("AgsiDefineMenuItem")) return 0;
  state->menu.push_back({entry, state->loading});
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
  UpdateWindows();
  return 1;
}

uint32_t HostSimulator::HandleFocus(HWND window) {
  state->Log("AgsiHandleFocus(%s)", window ? "window" : "0");
  state->focus = window;
  ++state->focusCalls;
  return 1;
}

void HostSimulator::LogUncalled(const char* service) { state->Log("%s()", service); }
