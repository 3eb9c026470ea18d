// The 8052's timer 2: a 16-bit timer, or a counter of falling edges on its
// T2 pin (P1.0), that captures its count into RCAP2 (CP/RL2 = 1) or reloads
// from it (CP/RL2 = 0) on overflow, and does either on a falling edge of
// T2EX (P1.1) while EXEN2 is set, which also raises EXF2. With RCLK or TCLK
// it is the serial port's baud clock instead: it counts at fosc/2, reloads
// on overflow and does not set TF2, and T2EX only raises EXF2. Its pins are
// sampled at each instruction's start, like those of P3.
#include "Cpu8051.h"
#include "TimerCount.h"

namespace {

// In baud-rate mode the timer counts every state, six per machine cycle.
constexpr unsigned kStatesPerCycle = 6;

}  // namespace

void Cpu8051::AdvanceTimer2(unsigned cycles) {
  const uint8_t pins = sfrs[sfr::P1];
  const uint8_t fallen = static_cast<uint8_t>(m.lastP1 & ~pins);
  m.lastP1 = pins;
  uint8_t& control = sfrs[sfr::T2CON];
  if (!(control & (t2con::TR2 | t2con::EXEN2))) return;
  const bool baud = control & (t2con::RCLK | t2con::TCLK);
  const bool capture = !baud && (control & t2con::CP_RL2);
  uint8_t& low = sfrs[sfr::TL2];
  uint8_t& high = sfrs[sfr::TH2];
  if ((control & t2con::EXEN2) && (fallen & p1::T2EX)) {
    control |= t2con::EXF2;
    if (cycles > 1) earlyRequests |= irq::TIMER2;
    if (capture) {
      sfrs[sfr::RCAP2L] = low;
      sfrs[sfr::RCAP2H] = high;
    } else if (!baud) {
      low = sfrs[sfr::RCAP2L];
      high = sfrs[sfr::RCAP2H];
    }
  }
  if (!(control & t2con::TR2)) return;

  const bool counter = control & t2con::C_T2;
  const unsigned increments =
      counter ? ((fallen & p1::T2) ? 1 : 0) : (baud ? kStatesPerCycle * cycles : cycles);
  if (increments == 0) return;
  const unsigned reload = capture ? 0 : (sfrs[sfr::RCAP2H] << 8) | sfrs[sfr::RCAP2L];
  unsigned value = (high << 8) | low;
  const unsigned overflow = Count(value, 0x10000, reload, increments);
  low = static_cast<uint8_t>(value);
  high = static_cast<uint8_t>(value >> 8);
  if (overflow == 0) return;
  if (!baud) {
    control |= t2con::TF2;
    if (overflow < cycles) earlyRequests |= irq::TIMER2;
    return;
  }
  const unsigned period = 0x10000 - reload;
  if (!serial.Busy()) {
    serial.IdleTimer2Overflows(1 + (increments - overflow) / period);
    return;
  }
  for (unsigned n = overflow; n <= increments; n += period)
    serial.Timer2Overflow(counter ? 0 : (n - 1) / kStatesPerCycle);
}
