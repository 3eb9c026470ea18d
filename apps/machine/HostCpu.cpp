#include "HostCpu.h"

#include "CycleTable.h"

// Only data breaks need the core to report its accesses.
void HostCpu::AttachStops(StopConditions* stopConditions) {
  stops = stopConditions && !stopConditions->Empty() ? stopConditions : nullptr;
  cpu.SetAccessWatcher(stops && stops->HasDataBreaks() ? stops : nullptr);
}

// The trace first takes in what changed between runs: a board's window
// handler may have written a port while the core stood still.
bool HostCpu::Run(uint64_t cycles) {
  const uint64_t end = host.Bus().clock + cycles;
  if (Tracing()) trace->LookAtPorts(host.Bus().clock);
  while (Stepwise() && host.Bus().clock < end) {
    if (!CheckedStep()) return false;
  }
  if (host.Bus().clock < end) cpu.Run(end - host.Bus().clock);
  return true;
}

bool HostCpu::RunSteps(uint64_t steps) {
  if (Tracing()) trace->LookAtPorts(host.Bus().clock);
  for (; Stepwise() && steps != 0; --steps) {
    if (!CheckedStep()) return false;
  }
  cpu.RunSteps(steps);
  return true;
}

bool HostCpu::CheckedStep() {
  const MachineState& state = cpu.State();
  if (stops && stops->AtCodeBreak(state.pc)) return false;
  const uint8_t opcode = state.code[state.pc];
  const uint64_t end = host.Bus().clock + kCycleTable[opcode];
  cpu.Step();
  if (Tracing()) trace->LookAtPorts(end);
  if (stops && stops->Hit()) return false;
  return !(goal && goal->Reached(opcode, state, cpu.Sfr()));
}
