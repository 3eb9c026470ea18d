#include "StateReport.h"

#include <cinttypes>

#include "SfrMap.h"

namespace {

struct NamedSfr {
  const char* name;
  uint8_t address;
};

// In the order the runner's users read them.
const NamedSfr kReportedSfrs[] = {
    {"ACC", sfr::ACC},   {"B", sfr::B},       {"PSW", sfr::PSW},   {"SP", sfr::SP},
    {"DPL", sfr::DPL},   {"DPH", sfr::DPH},   {"P0", sfr::P0},     {"P1", sfr::P1},
    {"P2", sfr::P2},     {"P3", sfr::P3},     {"IE", sfr::IE},     {"IP", sfr::IP},
    {"TCON", sfr::TCON}, {"TMOD", sfr::TMOD}, {"TL0", sfr::TL0},   {"TH0", sfr::TH0},
    {"TL1", sfr::TL1},   {"TH1", sfr::TH1},   {"SCON", sfr::SCON}, {"SBUF", sfr::SBUF},
    {"PCON", sfr::PCON},
};

}  // namespace

void PrintState(std::FILE* out, const Cpu8051& cpu, const SfrBus& bus) {
  const MachineState& state = cpu.State();
  std::fprintf(out, "PC=%04X\n", state.pc);
  for (const NamedSfr& reg : kReportedSfrs)
    std::fprintf(out, "%s=%02X\n", reg.name, bus.sfr[reg.address]);
  std::fprintf(out, "CYCLES=%" PRIX64 "\n", bus.clock);
  for (size_t i = 0; i < state.iram.size(); ++i)
    std::fprintf(out, "IRAM[%02X]=%02X\n", static_cast<unsigned>(i), state.iram[i]);
}
