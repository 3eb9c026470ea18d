// Quiet stretches of a run. A step's housekeeping samples the pins, counts
// the timers, clocks the serial port and polls the interrupts; while the
// pins stand still, no timer overflow can change anything, the serial port
// is idle and the poll would find what it found last, all of that changes
// nothing. Such a stretch runs without it, the program counter and the
// cycles in registers, and ends where something might change: at an
// instruction that writes what the housekeeping reads (QuietAccesses.cpp),
// at a RETI, before a timer's overflow that changes a flag, or at its end.
// Then the run goes on a step at a time until it is quiet again.
#include "CycleTable.h"
#include "Instructions.h"

namespace {

// Long enough to cost nothing, short enough for the timers' sums.
constexpr uint32_t kLongestStretch = 1u << 24;

// Counts until a TL/TH pair in mode 0, 1 or 2 overflows.
unsigned CountsToOverflow(uint8_t mode, uint8_t tl, uint8_t th) {
  switch (mode) {
    case 0:
      return 0x2000u - ((th << 5) | (tl & 0x1F));
    case 1:
      return 0x10000u - ((th << 8) | tl);
    default:
      return 0x100u - tl;
  }
}

}  // namespace

// A step's pin sample would find what the last one found, the serial port
// needs no cycle of its own and no interrupt can be called.
uint32_t Cpu8051::QuietCycles(uint64_t wanted) const {
  if (watcher || m.holdOff || serial.Busy()) return 0;
  if (sfrs[sfr::P3] != m.lastP3 || sfrs[sfr::TCON] != tconAfterSample) return 0;
  if (wideChip && sfrs[sfr::P1] != m.lastP1) return 0;
  // The poll takes the requests it latched at the boundary before and
  // still finds: none of them is due if none of those it finds is.
  if ((sfrs[sfr::IE] & ie::EA) && CallDue(CurrentRequests() & sfrs[sfr::IE])) return 0;
  // Every instruction of the stretch ends before the count that overflows.
  const uint32_t bound = wanted < kLongestStretch ? static_cast<uint32_t>(wanted) : kLongestStretch;
  const uint32_t cycles = CyclesToTimerEvent(bound + 1) - 1;
  return cycles >= kCycleTable[m.code[m.pc]] ? cycles : 0;
}

// An overflow that finds its flag set changes nothing, and one of timer 1
// (or of timer 2 as a baud clock) only adds to an idle serial port's count.
// A counter counts falling edges on its pin, which stands still.
uint32_t Cpu8051::CyclesToTimerEvent(uint32_t bound) const {
  uint32_t event = bound;
  auto overflowAfter = [&event](unsigned counts) { event = std::min<uint32_t>(event, counts); };
  const uint8_t tc = sfrs[sfr::TCON];
  if (tc & (tcon::TR0 | tcon::TR1)) {
    const uint8_t pins = sfrs[sfr::P3];
    const uint8_t mode0 = sfrs[sfr::TMOD] & 0x0F;
    const uint8_t mode1 = sfrs[sfr::TMOD] >> 4;
    const bool split = (mode0 & tmod::MODE) == 3;
    const bool timing0 = (tc & tcon::TR0) && !(mode0 & tmod::COUNTER) &&
                         (!(mode0 & tmod::GATE) || (pins & p3::INT0));
    const bool timing1 = (tc & tcon::TR1) && !(mode1 & tmod::COUNTER) &&
                         (!(mode1 & tmod::GATE) || (pins & p3::INT1)) && (mode1 & tmod::MODE) != 3;
    if (timing0 && !(tc & tcon::TF0)) {
      overflowAfter(split ? 0x100u - sfrs[sfr::TL0]
                          : CountsToOverflow(mode0 & tmod::MODE, sfrs[sfr::TL0], sfrs[sfr::TH0]));
    }
    if (split && (tc & tcon::TR1) && !(tc & tcon::TF1)) overflowAfter(0x100u - sfrs[sfr::TH0]);
    if (timing1 && !split && !(tc & tcon::TF1)) {
      overflowAfter(CountsToOverflow(mode1 & tmod::MODE, sfrs[sfr::TL1], sfrs[sfr::TH1]));
    }
  }
  const uint8_t control = sfrs[sfr::T2CON];
  const uint8_t countsQuietly = t2con::C_T2 | t2con::TF2 | t2con::RCLK | t2con::TCLK;
  if (wideChip && (control & t2con::TR2) && !(control & countsQuietly)) {
    overflowAfter(0x10000u - ((sfrs[sfr::TH2] << 8) | sfrs[sfr::TL2]));
  }
  return event;
}

// The whole instruction set is inlined into the loop; the accesses that
// need the housekeeping stay out of line, in QuietAccesses.cpp.
[[gnu::flatten]] uint32_t Cpu8051::RunQuiet(uint32_t cycles) {
  quietStart = timersAt = clock;
  outsideWritesSeen = outsideWrites;
  earlyRequests = 0;
  Instructions<QuietAccess> run(*this, cycles);
  uint32_t steps = 0;
  for (;;) {
    run.op = run.Peek();
    const unsigned opCycles = kCycleTable[run.op];
    if (run.elapsed + opCycles > run.limit) break;
    ++run.pc;
    run.Execute(run.op);
    run.elapsed += opCycles;
    ++steps;
  }
  m.pc = run.pc;
  clock = quietStart + run.elapsed;
  CatchUpTimers(clock);
  // The last instruction may have changed what the poll at its end finds,
  // as a step's would.
  UpdateParity();
  if ((sfrs[sfr::IE] & ie::EA) || m.holdOff) PollInterrupts();
  return steps;
}
