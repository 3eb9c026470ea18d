/*
 * Writes the machine as text in a fixed order, taking the SFRs and the clock from the bus and the
 * rest from the core; the stream stays open for the caller.
 */
#include "StateReport.h"

#include <cinttypes>

#include "ConsoleText.h"
#include "SfrNames.h"

// The chip's own SFRs and RAM: the 8051 has no timer 2 and 128 bytes.
void PrintState(std::FILE* out, const std::string& stop, const Cpu8051& cpu, const SfrBus& bus) {
  const MachineState& state = cpu.State();
  const Chip chip = cpu.CurrentChip();
  PrintF(out, "STOP=%s\n", stop.c_str());
  PrintF(out, "PC=%04X\n", state.pc);
  for (size_t i = 0; i < kSfrNameCount; ++i) {
    const SfrName& reg = kSfrNames[i];
    // chips is a mask, so a register that both chips have needs one entry only.
    if (reg.chips & chip) PrintF(out, "%s=%02X\n", reg.name, bus.sfr[reg.address]);
  }
  PrintF(out, "CYCLES=%" PRIX64 "\n", bus.clock);
  const size_t ramSize = chip == kChip8052 ? kIramSize : kIramSize / 2;
  for (size_t i = 0; i < ramSize; ++i)
    PrintF(out, "IRAM[%02X]=%02X\n", static_cast<unsigned>(i), state.iram[i]);
}
