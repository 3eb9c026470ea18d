#include "Report.h"

#include <string>

namespace {

// Menu texts are code page 936; the console wants them as UTF-8.
std::string Utf8(const char* gbk) {
  wchar_t wide[256] = {};
  char utf8[512] = {};
  MultiByteToWideChar(936, 0, gbk, -1, wide, 256);
  WideCharToMultiByte(CP_UTF8, 0, wide, -1, utf8, sizeof utf8, nullptr, nullptr);
  return utf8;
}

const char* WatchKindName(bool read) { return read ? "read" : "write"; }

}  // namespace

void PrintRegistrations(const HostSimulator& host, FILE* out) {
  const HostPlugins& plugins = host.Plugins();
  const HostRegistrations& registered = host.Registrations();
  const SfrBus& bus = host.Bus();
  for (size_t i = 0; i < plugins.Count(); ++i) {
    std::fprintf(out, "plug-in %s: loaded, checked for the 8051 and initialised\n",
                 plugins.Name(i));
  }
  for (size_t i = 0; i < registered.InterruptCount(); ++i) {
    const HostInterruptRecord* irq = registered.Interrupt(i);
    std::fprintf(out, "interrupt \"%s\" at 0x%04X: request %s, enable %s, priority %s\n", irq->name,
                 irq->vector, irq->request.name, irq->enable.name, irq->priority.name);
  }
  for (int sfr = 0x80; sfr <= 0xFF; ++sfr) {
    for (bool read : {true, false}) {
      if ((read ? bus.readWatched : bus.writeWatched)[sfr]) {
        std::fprintf(out, "watch on SFR 0x%02X (%s)\n", sfr, WatchKindName(read));
      }
    }
  }
  for (size_t i = 0; i < registered.MenuEntryCount(); ++i) {
    const HostMenuEntry* entry = registered.MenuEntry(i);
    std::fprintf(out, "menu item \"%s\" (dialog template %u)\n", Utf8(entry->text).c_str(),
                 entry->dialogTemplateId);
  }
}
