/*
 * Prints what the loaded plug-ins registered and warns where their boards get in each other's way.
 * Both functions read the host's records without changing them and write to the stream the caller
 * gives.
 */
#include "Report.h"

#include <string>
#include <vector>

#include "AnsiPath.h"
#include "ConsoleText.h"
#include "SfrNames.h"

namespace {

const char* WatchKindName(bool read) { return read ? "read" : "write"; }

}  // namespace

void PrintRegistrations(const HostSimulator& host, FILE* out) {
  const HostPlugins& plugins = host.Plugins();
  const HostRegistrations& registered = host.Registrations();
  const SfrBus& bus = host.Bus();
  for (size_t i = 0; i < plugins.Count(); ++i) {
    PrintF(out, "plug-in %s: loaded, checked for the 8051 and initialised\n", plugins.Name(i));
  }
  for (size_t i = 0; i < registered.InterruptCount(); ++i) {
    const HostInterruptRecord* irq = registered.Interrupt(i);
    PrintF(out, "interrupt \"%s\" at 0x%04X: request %s, enable %s, priority %s\n", irq->name,
           irq->vector, irq->request.name, irq->enable.name, irq->priority.name);
  }
  // These are the addresses of the 8051's special function registers. One watched for both reading
  // and writing gets two lines, the read first.
  for (int sfr = 0x80; sfr <= 0xFF; ++sfr) {
    for (bool read : {true, false}) {
      if ((read ? bus.readWatched : bus.writeWatched)[sfr]) {
        PrintF(out, "watch on SFR 0x%02X (%s)\n", sfr, WatchKindName(read));
      }
    }
  }
  for (size_t i = 0; i < registered.MenuEntryCount(); ++i) {
    const HostMenuEntry* entry = registered.MenuEntry(i);
    // Menu texts are code page 936 whatever the system's own.
    PrintWide(out, L"menu item \"" + WideFromAnsi(entry->text, 936) + L"\" (dialog template " +
                       std::to_wstring(entry->dialogTemplateId) + L")\n");
  }
}

void WarnOfSharedPorts(const HostSimulator& host, FILE* out) {
  const HostPlugins& plugins = host.Plugins();
  for (uint8_t port : {kSfrP0, kSfrP1, kSfrP2, kSfrP3}) {
    // Collects the plug-ins in load order that answer reads of this port; with fewer than two
    // there is no conflict and nothing is printed.
    std::vector<const char*> answering;
    for (size_t i = 0; i < plugins.Count(); ++i) {
      if (host.Registrations().AnswersReads(i, port)) answering.push_back(plugins.Name(i));
    }
    if (answering.size() < 2) continue;
    std::string names = answering[0];
    for (size_t i = 1; i < answering.size(); ++i) {
      // The last name is joined with "and", those before it with commas: three plug-ins give "A, B
      // and C", two give "A and B".
      names += (i + 1 < answering.size() ? ", " : " and ") + std::string(answering[i]);
    }
    PrintF(out,
           "boardsim: warning: %s %s answer the program's reads of %s, so the program may not "
           "see the keys of one of them\n",
           names.c_str(), answering.size() == 2 ? "both" : "all", SfrNameAt(port, kChip8051));
  }
}
