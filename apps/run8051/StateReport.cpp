#include "StateReport.h"

#include <cinttypes>

#include "ConsoleText.h"
#include "SfrNames.h"

void PrintState(std::FILE* out, const Cpu8051& cpu, const SfrBus& bus) {
  const MachineState& state = cpu.State();
  PrintF(out, "PC=%04X\n", state.pc);
  for (size_t i = 0; i < kSfrNameCount; ++i) {
    const SfrName& reg = kSfrNames[i];
    if (reg.chips & kChip8051) PrintF(out, "%s=%02X\n", reg.name, bus.sfr[reg.address]);
  }
  PrintF(out, "CYCLES=%" PRIX64 "\n", bus.clock);
  for (size_t i = 0; i < state.iram.size(); ++i)
    PrintF(out, "IRAM[%02X]=%02X\n", static_cast<unsigned>(i), state.iram[i]);
}
