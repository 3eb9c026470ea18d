// The 8051 core wired to our host: it runs on the host's SFR bus, whose
// watch flags decide which SFR accesses reach the plug-ins' callbacks. With
// a trace, stop conditions or a step goal attached, runs go one instruction
// at a time: the trace looks at the ports after each, and a run ends at the
// first break or at the goal. Without any, the core runs by itself.
#pragma once

#include <memory>
#include <string>

#include "Cpu8051.h"
#include "HostSimulator.h"
#include "IntelHex.h"
#include "MachineTrace.h"
#include "StepGoal.h"
#include "StopConditions.h"

class HostCpu : private SfrObserver {
 public:
  explicit HostCpu(HostSimulator& simulator) : host(simulator), cpu(simulator.Bus(), this) {}

  Cpu8051& Core() { return cpu; }

  // Null: no trace. Once a trace stops recording (at its limit), runs go
  // on without it.
  void AttachTrace(MachineTrace* machineTrace) {
    trace = machineTrace;
    cpu.SetSerialTap(trace);
  }
  // Null: none.
  void AttachStops(StopConditions* stopConditions);
  // Null: none. A run ends after the instruction that reaches it.
  void AttachGoal(const StepGoal* stepGoal) { goal = stepGoal; }
  // As the core's Run and RunSteps; false when a break or the goal ended the
  // run early.
  bool Run(uint64_t cycles);
  bool RunSteps(uint64_t steps);

  // Loads an Intel HEX program into code memory (the rest zero); on failure
  // code memory is left as it was and the message says why.
  bool LoadProgram(const std::string& path, std::string& message) {
    auto image = std::make_unique<CodeImage>();
    image->fill(0);
    const HexLoadResult loaded = LoadIntelHexFile(path, *image);
    if (!loaded.ok) {
      message = loaded.message;
      return false;
    }
    cpu.LoadCode(image->data(), image->size());
    return true;
  }

 private:
  void BeforeRead(uint8_t sfr) override { host.FireReadWatches(sfr); }
  void AfterWrite(uint8_t sfr) override { host.FireWriteWatches(sfr); }

  bool Tracing() const { return trace && trace->Recording(); }
  bool Stepwise() const { return stops || goal || Tracing(); }
  // One instruction, unless a break is in its way; false at a break and at
  // the goal. A port an instruction changes takes its new value at the
  // instruction's end, which comes before the call of an interrupt taken
  // after it.
  bool CheckedStep();

  HostSimulator& host;
  Cpu8051 cpu;
  MachineTrace* trace = nullptr;
  StopConditions* stops = nullptr;
  const StepGoal* goal = nullptr;
};
