#include "HostCpu.h"

#include "CycleTable.h"

// The trace first takes in what changed between runs: a board's window
// handler may have written a port while the core stood still.
void HostCpu::Run(uint64_t cycles) {
  const uint64_t end = host.Bus().clock + cycles;
  if (Tracing()) trace->LookAtPorts(host.Bus().clock);
  while (Tracing() && host.Bus().clock < end) TracedStep();
  if (host.Bus().clock < end) cpu.Run(end - host.Bus().clock);
}

void HostCpu::RunSteps(uint64_t steps) {
  if (Tracing()) trace->LookAtPorts(host.Bus().clock);
  for (; Tracing() && steps != 0; --steps) TracedStep();
  cpu.RunSteps(steps);
}

void HostCpu::TracedStep() {
  const MachineState& state = cpu.State();
  const uint64_t end = host.Bus().clock + kCycleTable[state.code[state.pc]];
  cpu.Step();
  trace->LookAtPorts(end);
}
