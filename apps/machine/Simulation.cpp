/*
 * Drives the core by the host's clock and running flag, and resets the chip after each successful
 * load.
 */
#include "Simulation.h"

Simulation::Simulation(HostSimulator& host) : host(host), cpu(new HostCpu(host)) { Reset(); }

// The core's code memory is the program; a reset keeps it.
bool Simulation::LoadProgram(const std::string& path, std::string& message) {
  if (!cpu->LoadProgram(path, message)) return false;
  programPath = path;
  Reset();
  return true;
}

void Simulation::Reset() {
  cpu->Core().Reset();
  host.ResetPorts();
}

void Simulation::SetRunning(bool running) { host.SetRunning(running); }

bool Simulation::RunUntil(uint64_t cycle) {
  if (!Running()) return true;
  uint64_t now = host.Bus().clock;
  // The target is absolute, the core's count relative: from 1000, RunUntil(1500) runs 500 cycles.
  // A target already passed would wrap the unsigned difference.
  return cycle <= now || cpu->Run(cycle - now);
}

void Simulation::Step() { cpu->RunSteps(1); }
