// Our host simulator: it plays the host of the plug-in contract. It keeps the
// simulated chip's SFR space and clock, the watches, menu entries, dialog
// records and interrupts that plug-ins register, loads plug-ins, and calls
// their callbacks. Its interface uses only plain types, so that programs
// built with another copy of the C++ runtime can use it safely.
#pragma once

#include <cstddef>
#include <cstdint>

#include "AgsiContract.h"

#ifdef AGSIHOST_BUILD
#define AGSIHOST_API __declspec(dllexport)
#else
#define AGSIHOST_API __declspec(dllimport)
#endif

class HostState;

class AGSIHOST_API HostSimulator {
 public:
  // The one host of this process; the exported services reach it here.
  static HostSimulator& Instance();

  // Unloads every plug-in and forgets everything they registered; clears the
  // SFRs, the clock, the log and the test settings.
  void Reset();

  // --- Plug-ins ---
  // Loads a plug-in, checks it with code 0 (8051) and initialises it with
  // code 1. With a withheld service, the plug-in is offered a host module
  // that lacks that one export. On failure the plug-in is unloaded again and
  // LastError() says why.
  bool LoadPlugin(const char* path, const char* withheldService = nullptr);
  const char* LastError() const;
  size_t PluginCount() const;
  HMODULE PluginModule(size_t index) const;
  const char* PluginName(size_t index) const;  // file name without folder
  // Calls the plug-in's entry directly with any code (for checking answers).
  int32_t CallEntry(size_t plugin, int32_t code, void* data);

  // --- The simulated chip's SFRs ---
  uint8_t* SfrSpace();  // 256 bytes, index = SFR address
  const bool* ReadWatched() const;
  const bool* WriteWatched() const;
  void FireReadWatches(uint8_t sfr);
  void FireWriteWatches(uint8_t sfr);
  // What the running program does: a write followed by the write watches; the
  // read watches followed by taking the value.
  void ProgramWrite(uint8_t sfr, uint8_t value);
  uint8_t ProgramRead(uint8_t sfr);

  // --- The simulated clock, in machine cycles ---
  uint64_t& ClockCounter();
  bool Running() const;
  void SetRunning(bool running);
  void AdvanceClock(uint64_t cycles);  // only while running

  // --- Menu, windows, focus, interrupts ---
  size_t MenuEntryCount() const;
  HostMenuEntry* MenuEntry(size_t index) const;
  // The plug-in that defined the entry, or -1 for one defined outside loading.
  int MenuEntryPlugin(size_t index) const;
  void ChooseMenuItem(size_t index);  // calls the entry's toggle callback
  size_t DialogRecordCount() const;
  HostDialogRecord* DialogRecord(size_t index) const;
  // Calls the update callback of every dialog record held, synchronously.
  void UpdateWindows();
  // How many times plug-ins asked for a refresh (AgsiUpdateWindows).
  size_t RefreshRequestCount() const;
  // Dispatches the thread's waiting messages, letting board windows handle
  // their dialog keys (Enter, Esc). Returns false once WM_QUIT arrives.
  bool PumpMessages();
  // The same without painting: input, timers and posted messages only, so a
  // fast simulation loop can repaint at its own refresh rate.
  bool PumpInput();
  // In virtual time the host drops the boards' real timer messages and
  // delivers their ticks itself from the simulated clock (TickBoards), so
  // that a run goes as fast as the machine allows and repeats exactly.
  void SetVirtualBoardTimers(bool on);
  void TickBoards(UINT_PTR timerId);
  HWND FocusWindow() const;
  size_t InterruptCount() const;
  const HostInterruptRecord* Interrupt(size_t index) const;

  // --- For tests ---
  // A text line per service call, e.g. "AgsiWriteSFR(0xB0, 0x00, 0x10)".
  void SetCallLogging(bool on);
  size_t CallLogSize() const;
  const char* CallLogLine(size_t index) const;
  void ClearCallLog();
  // Makes every later call of the named registration service fail (return
  // 0); for AgsiSetWatchOnSFR only the watch on the given SFR fails.
  void FailRegistration(const char* service, uint32_t sfr = 0);

  // The service implementations, called by the exported functions.
  uint32_t DeclareInterrupt(HostInterruptRecord* record);
  uint32_t SetWatchOnSFR(uint32_t sfr, WatchCallback callback, uint32_t kind);
  uint32_t DefineMenuItem(HostMenuEntry* entry);
  uint32_t ReadSFR(uint32_t sfr, uint32_t* value, uint32_t* second, uint32_t mask);
  uint32_t WriteSFR(uint32_t sfr, uint32_t value, uint32_t mask);
  uint64_t GetClock();
  uint32_t RequestWindowUpdate();
  uint32_t HandleFocus(HWND window);
  void LogUncalled(const char* service);

 private:
  HostSimulator();
  bool Pump(UINT filter);
  HostState* state;
};
