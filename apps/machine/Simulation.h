// The running machine: our 8051 core inside the host, with the program it
// was given, run in slices on the thread that owns the board windows, so
// every call into a plug-in comes from that one thread.
#pragma once

#include <memory>
#include <string>

#include "HostCpu.h"

class Simulation {
 public:
  // A 12 MHz crystal: one machine cycle per microsecond.
  static constexpr uint64_t kCyclesPerSecond = 1000000;

  explicit Simulation(HostSimulator& host);

  // Loads an Intel HEX program and resets the chip; on failure nothing
  // changes and the message says why.
  bool LoadProgram(const std::string& path, std::string& message);
  const std::string& ProgramPath() const { return programPath; }

  // The chip's reset: registers and RAM to their reset state, program kept;
  // the boards see their ports go to 0xFF.
  void Reset();
  void SetRunning(bool running);
  bool Running() const { return host.Running(); }
  uint64_t Cycles() const { return host.Bus().clock; }

  // Runs whole instructions until the clock reaches the given cycle count;
  // false when a break or the goal ended the run before.
  bool RunUntil(uint64_t cycle);
  // One instruction, running or not, the goal left aside.
  void Step();

  Cpu8051& Core() { return cpu->Core(); }
  // Null: no trace.
  void AttachTrace(MachineTrace* trace) { cpu->AttachTrace(trace); }
  void AttachStops(StopConditions* stops) { cpu->AttachStops(stops); }
  // Null: none.
  void AttachGoal(const StepGoal* goal) { cpu->AttachGoal(goal); }
  // The far end of the serial line, null for none. It is called from the
  // runs, on this thread; tell the simulation when input arrives that the
  // link had not got before.
  void AttachSerial(SerialLink* link) { Core().AttachSerial(link); }
  void SerialInputArrived() { Core().SerialInputArrived(); }

 private:
  HostSimulator& host;
  std::unique_ptr<HostCpu> cpu;
  std::string programPath;
};
