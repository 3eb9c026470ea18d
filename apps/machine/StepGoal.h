// Where a step of the debugger ends when it may run many instructions:
// stepping over a call or an interrupt, stepping out of a routine, running
// to a line. Looked at after each instruction, with the opcode it had.
#pragma once

#include <cstdint>
#include <optional>

#include "Cpu8051.h"

// The machine as a step finds it.
struct StepStart {
  uint16_t pc;
  uint8_t sp;
  uint8_t opcode;
  uint8_t length;     // of the instruction at pc
  uint8_t inService;  // the interrupt levels in service

  static StepStart Of(const MachineState& state, const uint8_t* sfr);
};

class StepGoal {
 public:
  // Back at pc with the stack pointer at sp: a call or an interrupt returned.
  static StepGoal ReturnTo(uint16_t pc, uint8_t sp) { return {Kind::kReturnTo, pc, sp}; }
  // A RET or RETI left the stack below sp: the routine that was running
  // when the stack pointer was sp has returned.
  static StepGoal OutOf(uint8_t sp) { return {Kind::kOutOf, 0, sp}; }
  // At pc, after at least one instruction.
  static StepGoal At(uint16_t pc) { return {Kind::kAt, pc, 0}; }

  bool Reached(uint8_t opcode, const MachineState& state, const uint8_t* sfr) const;

 private:
  enum class Kind : uint8_t { kReturnTo, kOutOf, kAt };
  StepGoal(Kind kind, uint16_t pc, uint8_t sp) : kind(kind), pc(pc), sp(sp) {}

  Kind kind;
  uint16_t pc;
  uint8_t sp;
};

// What a step over has left to run after its first instruction: nothing
// for a plain one; the return of the call it made; or, when an interrupt
// was taken after it, the return from the interrupt.
std::optional<StepGoal> StepOverRest(const StepStart& start, const MachineState& now,
                                     const uint8_t* sfr);
