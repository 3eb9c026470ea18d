#include "StepGoal.h"

#include "Disassembler.h"

namespace {

constexpr uint8_t kLcall = 0x12;
constexpr uint8_t kRet = 0x22;
constexpr uint8_t kReti = 0x32;

// ACALL is xxx1 0001, its upper three bits being part of the target.
bool IsCall(uint8_t opcode) { return opcode == kLcall || (opcode & 0x1F) == 0x11; }

// Whether the stack pointer lies below sp, the stack growing upwards and
// wrapping past 0xFF.
bool Below(uint8_t now, uint8_t sp) { return static_cast<int8_t>(now - sp) < 0; }

}  // namespace

StepStart StepStart::Of(const MachineState& state, const uint8_t* sfr) {
  const uint8_t opcode = state.code[state.pc];
  return {state.pc, sfr[sfr::SP], opcode, Disassemble(state.code, state.pc).length,
          state.inService};
}

bool StepGoal::Reached(uint8_t opcode, const MachineState& state, const uint8_t* sfr) const {
  switch (kind) {
    case Kind::kReturnTo:
      return state.pc == pc && sfr[sfr::SP] == sp;
    case Kind::kOutOf:
      return (opcode == kRet || opcode == kReti) && Below(sfr[sfr::SP], sp);
    case Kind::kAt:
      return state.pc == pc;
  }
  return false;
}

// A call returns past itself with the stack as it found it, interrupts
// taken inside it included. An interrupt taken after a plain instruction
// pushed the address it returns to: the top two bytes of the stack.
std::optional<StepGoal> StepOverRest(const StepStart& start, const MachineState& now,
                                     const uint8_t* sfr) {
  if (IsCall(start.opcode)) {
    return StepGoal::ReturnTo(static_cast<uint16_t>(start.pc + start.length), start.sp);
  }
  if (!(now.inService & ~start.inService)) return std::nullopt;
  const uint8_t sp = sfr[sfr::SP];
  const uint16_t back = static_cast<uint16_t>(now.iram[sp] << 8 | now.iram[uint8_t(sp - 1)]);
  return StepGoal::ReturnTo(back, static_cast<uint8_t>(sp - 2));
}
