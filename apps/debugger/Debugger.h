// The board simulator's debugger: the commands of the machine window and of
// the host window's menus and keys, carried out on the simulation; the
// machine as the last stop left it, for what has changed since to stand
// out; the program's symbols; and the machine's values as a person edits
// them while it stands.
//
// Stepping over a call, stepping out and running to a line are runs that
// end at a goal: they go at the simulation's pace through the window's run
// loop, which calls RunEnded when one stops by itself.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "Disassembler.h"
#include "HostSimulator.h"
#include "MachineFields.h"
#include "Simulation.h"
#include "StepGoal.h"
#include "StopConditions.h"
#include "StopSnapshot.h"
#include "SymbolTable.h"

class Debugger {
 public:
  Debugger(HostSimulator& host, Simulation& simulation);
  Debugger(const Debugger&) = delete;
  Debugger& operator=(const Debugger&) = delete;

  // Since the program was loaded, its symbols (from the linker map beside
  // it) and the stop to compare with are its own.
  void ProgramLoaded();
  // Counts the programs loaded, this one included: what was shown of an
  // earlier one is out of date.
  unsigned ProgramCount() const { return programCount; }

  void Run();
  void Stop();
  void Reset();
  // The steps and the run to a line start only while the simulation stands.
  void StepInto();
  // A call, or an interrupt taken after the instruction, runs to its return.
  void StepOver();
  // Runs until the routine running now returns.
  void StepOut();
  void RunTo(uint16_t address);
  // The run loop's word that a run ended by itself, at its goal.
  void RunEnded();

  bool Running() const { return simulation.Running(); }
  // The machine as the last stop left it (or the last reset or load).
  const StopSnapshot& LastStop() const { return lastStop; }
  MachineValues Now() { return {simulation.Core().State(), simulation.Core().Sfr()}; }
  Chip CurrentChip() const { return simulation.Core().CurrentChip(); }
  // Internal RAM (kIram, 128 or 256 bytes by the chip) or external RAM
  // (kXdata), as the machine window shows them.
  size_t MemorySize(MemorySpace space) const;
  const SymbolTable& Symbols() const { return symbols; }
  OperandNames Names() const { return {CurrentChip(), &symbols}; }

  // Breakpoints of every kind --break takes, given as it takes them; false
  // with the reason for one that is none (or is set already).
  bool AddBreak(const std::string& where, std::string& message);
  void RemoveBreak(const std::string& where);
  std::vector<std::string> Breaks() const { return stops.Breaks(); }
  bool CodeBreakAt(uint16_t address) const { return stops.CodeBreakAt(address) != nullptr; }
  // A breakpoint on the instruction at an address: set, by the address's
  // code symbol where it has one, or taken away.
  void ToggleCodeBreak(uint16_t address);
  // The breakpoint that ended the last run, as it was given; null when the
  // last run ended otherwise, or another has started.
  const std::string* StoppedAtBreak() const { return stops.Hit(); }

  // A person's edits, taken only while the simulation stands. SFRs are
  // written as the program would, so the boards show what was set.
  bool WriteField(const MachineField& field, uint16_t value);
  bool WriteMemory(MemorySpace space, uint16_t address, uint8_t value);

  // Called after every change the debugger makes: a stop, a step, an edit,
  // a reset, a start.
  void OnChange(std::function<void()> listener) { changed = std::move(listener); }

 private:
  // Leaves the stop: what it held is what later values are compared with,
  // and a breakpoint here lets the first instruction run.
  void LeaveStop();
  // The breakpoints changed: the runs see them from now on.
  void BreaksChanged();
  void RunToGoal(const StepGoal& goal);
  void Changed() const {
    if (changed) changed();
  }

  HostSimulator& host;
  Simulation& simulation;
  StopSnapshot lastStop;
  SymbolTable symbols;
  std::optional<StepGoal> goal;
  StopConditions stops;
  std::function<void()> changed;
  unsigned programCount = 0;
};
