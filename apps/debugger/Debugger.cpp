/*
 * Carries out run, step and edit commands on the simulation and tells the listener afterwards.
 * Commands that set the machine going first call LeaveStop, so lastStop holds the values from
 * before it moved. StepOver, StepOut and RunTo become runs with a goal, which RunToGoal attaches
 * and RunEnded detaches. These commands and the edits do nothing while a run is on.
 */
#include "Debugger.h"

#include <algorithm>
#include <cstdio>

#include "ProgramSymbols.h"
#include "SfrMap.h"

Debugger::Debugger(HostSimulator& host, Simulation& simulation)
    : host(host), simulation(simulation) {
  ProgramLoaded();
}

void Debugger::ProgramLoaded() {
  ++programCount;
  symbols = SymbolsBeside(simulation.ProgramPath(), "boardsim");
  lastStop.Take(simulation.Core().State(), simulation.Core().Sfr());
  Changed();
}

void Debugger::LeaveStop() {
  lastStop.Take(simulation.Core().State(), simulation.Core().Sfr());
  stops.Resume(simulation.Core().State().pc);
}

void Debugger::Run() {
  if (Running()) return;
  LeaveStop();
  goal.reset();
  simulation.AttachGoal(nullptr);
  simulation.SetRunning(true);
  Changed();
}

void Debugger::Stop() {
  if (!Running()) return;
  simulation.SetRunning(false);
  RunEnded();
}

// A reset is a fresh start: nothing has changed since.
void Debugger::Reset() {
  goal.reset();
  simulation.AttachGoal(nullptr);
  simulation.Reset();
  lastStop.Take(simulation.Core().State(), simulation.Core().Sfr());
  host.Boards().UpdateWindows();
  Changed();
}

// The boards are refreshed by the run loop only while the simulation runs:
// after a step they are brought up to date here.
void Debugger::StepInto() {
  if (Running()) return;
  LeaveStop();
  simulation.Step();
  host.Boards().UpdateWindows();
  Changed();
}

void Debugger::StepOver() {
  if (Running()) return;
  LeaveStop();
  // Taken before the step, which may change pc and SP; StepOverRest compares the two sides to see
  // whether a call or an interrupt is left to finish.
  const StepStart start = StepStart::Of(simulation.Core().State(), simulation.Core().Sfr());
  simulation.Step();
  host.Boards().UpdateWindows();
  std::optional<StepGoal> rest =
      StepOverRest(start, simulation.Core().State(), simulation.Core().Sfr());
  // A breakpoint met in the step itself wins: the machine stays there instead of running on to the
  // return.
  if (rest && !stops.Hit()) {
    RunToGoal(*rest);
  } else {
    Changed();
  }
}

void Debugger::StepOut() {
  if (Running()) return;
  LeaveStop();
  RunToGoal(StepGoal::OutOf(simulation.Core().Sfr()[sfr::SP]));
}

void Debugger::RunTo(uint16_t address) {
  if (Running()) return;
  LeaveStop();
  RunToGoal(StepGoal::At(address));
}

void Debugger::RunToGoal(const StepGoal& stepGoal) {
  goal = stepGoal;
  // The simulation gets a pointer to the member, not to the parameter, which may be a temporary of
  // the caller. So the goal must stay in place until it is detached.
  simulation.AttachGoal(&*goal);
  simulation.SetRunning(true);
  Changed();
}

// Stop ends here as well, so a run cut short also drops its goal. Detaching comes before the
// reset, which ends the goal's life.
void Debugger::RunEnded() {
  simulation.SetRunning(false);
  simulation.AttachGoal(nullptr);
  goal.reset();
  host.Boards().UpdateWindows();
  Changed();
}

bool Debugger::AddBreak(const std::string& where, std::string& message) {
  // Duplicates are told by the text as given.
  const std::vector<std::string> given = stops.Breaks();
  if (std::find(given.begin(), given.end(), where) != given.end()) {
    message = "--break " + where + ": set already";
    return false;
  }
  if (!stops.Add(where, symbols, CurrentChip(), message)) return false;
  BreaksChanged();
  return true;
}

void Debugger::RemoveBreak(const std::string& where) {
  if (stops.Remove(where)) BreaksChanged();
}

void Debugger::ToggleCodeBreak(uint16_t address) {
  if (const std::string* set = stops.CodeBreakAt(address)) {
    // The copy keeps the text valid while Remove takes out the entry that set may point into.
    RemoveBreak(std::string(*set));
    return;
  }
  const std::string* name = symbols.NameAt(SymbolSpace::kCode, address);
  char number[8];
  std::snprintf(number, sizeof number, "0x%04X", address);
  std::string unused;
  AddBreak(name ? *name : number, unused);
}

// A run going on meets them from its next slice.
void Debugger::BreaksChanged() {
  // HostCpu::AttachStops looks only when called at whether there are breakpoints and whether some
  // watch data, so each change to the list attaches it again.
  simulation.AttachStops(&stops);
  Changed();
}

bool Debugger::WriteField(const MachineField& field, uint16_t value) {
  if (Running()) return false;
  MachineState& state = simulation.Core().State();
  uint8_t* sfrs = simulation.Core().Sfr();
  const uint8_t low = static_cast<uint8_t>(value);
  switch (field.place) {
    case FieldPlace::kPc:
      state.pc = value;
      break;
    case FieldPlace::kDptr:
      // The pair is written as two bytes: 0x1234 puts 0x12 in DPH and 0x34 in DPL.
      host.ProgramWrite(sfr::DPH, static_cast<uint8_t>(value >> 8));
      host.ProgramWrite(sfr::DPL, low);
      break;
    case FieldPlace::kBankRegister:
      state.iram[(sfrs[sfr::PSW] & psw::BANK) | field.address] = low;
      break;
    case FieldPlace::kSfr:
      host.ProgramWrite(field.address, low);
      break;
  }
  // P shows the parity of A on the chip, whatever was written.
  const bool odd = __builtin_parity(sfrs[sfr::ACC]);
  // Comes after the switch, so an edit of A or PSW is covered: with 0x07 in A, three ones, P is
  // set.
  sfrs[sfr::PSW] = static_cast<uint8_t>((sfrs[sfr::PSW] & ~psw::P) | (odd ? psw::P : 0));
  host.Boards().UpdateWindows();
  Changed();
  return true;
}

size_t Debugger::MemorySize(MemorySpace space) const {
  if (space == MemorySpace::kXdata) return kXramSize;
  return CurrentChip() == kChip8052 ? 0x100 : 0x80;
}

bool Debugger::WriteMemory(MemorySpace space, uint16_t address, uint8_t value) {
  // The size check keeps the index inside the chip's memory: address 0x80 of internal RAM is
  // refused unless the chip is an 8052.
  if (Running() || address >= MemorySize(space)) return false;
  MachineState& state = simulation.Core().State();
  (space == MemorySpace::kIram ? state.iram[address] : state.xram[address]) = value;
  Changed();
  return true;
}
