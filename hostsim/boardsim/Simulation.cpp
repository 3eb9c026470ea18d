/*
 * Couples a core to the host: a reset loads the program image into the core, and time is the
 * host's clock.
 */
#include "Simulation.h"

Simulation::Simulation(HostSimulator& host)
    : host(host), cpu(new HostCpu(host)), image(new CodeImage()) {
  image->fill(0);
  Reset();
}

bool Simulation::LoadProgram(const std::string& path, std::string& message) {
  // Read into a fresh image, so a failed load leaves the current program in place.
  auto loaded = std::make_unique<CodeImage>();
  loaded->fill(0);
  HexLoadResult result = LoadIntelHexFile(path, *loaded);
  if (!result.ok) {
    message = result.message;
    return false;
  }
  image = std::move(loaded);
  programPath = path;
  Reset();
  return true;
}

void Simulation::Reset() {
  cpu->Core().LoadCode(image->data(), image->size());
  cpu->Core().Reset();
}

void Simulation::SetRunning(bool running) { host.SetRunning(running); }

void Simulation::RunUntil(uint64_t cycle) {
  if (!Running()) return;
  uint64_t now = host.ClockCounter();
  // From clock 1000, a target of 1500 runs 500 cycles.
  if (cycle > now) cpu->Core().Run(cycle - now);
}
