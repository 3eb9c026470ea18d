// Timers 0 and 1 and the external interrupt inputs. The pins are the P3
// bits of the SFR array, sampled once per instruction, at its start: a change
// made by one instruction is seen by the next one.
#include "Cpu8051.h"
#include "TimerCount.h"

namespace {

// Counts between two overflows of a TL/TH pair in modes 0, 1 and 2.
unsigned PairPeriod(uint8_t mode, uint8_t th) {
  return mode == 0 ? 0x2000u : mode == 1 ? 0x10000u : 0x100u - th;
}

// Modes 0, 1 and 2 of one timer on its TL/TH pair. Mode 0 counts the low
// five bits of TL and leaves its upper three bits as they are.
unsigned CountPair(uint8_t& tl, uint8_t& th, uint8_t mode, unsigned increments) {
  unsigned value;
  unsigned overflow;
  switch (mode) {
    case 0:
      value = (th << 5) | (tl & 0x1F);
      overflow = Count(value, 0x2000, 0, increments);
      th = static_cast<uint8_t>(value >> 5);
      tl = static_cast<uint8_t>((tl & 0xE0) | (value & 0x1F));
      return overflow;
    case 1:
      value = (th << 8) | tl;
      overflow = Count(value, 0x10000, 0, increments);
      th = static_cast<uint8_t>(value >> 8);
      tl = static_cast<uint8_t>(value);
      return overflow;
    default:
      value = tl;
      overflow = Count(value, 0x100, th, increments);
      tl = static_cast<uint8_t>(value);
      return overflow;
  }
}

}  // namespace

// Edge-triggered inputs latch IEx on a 1-to-0 change; level-triggered ones
// make IEx follow the inverted pin.
void Cpu8051::SamplePins(unsigned cycles) {
  const uint8_t pins = sfrs[sfr::P3];
  const uint8_t old = sfrs[sfr::TCON];
  fallenP3 = static_cast<uint8_t>(m.lastP3 & ~pins);
  m.lastP3 = pins;
  uint8_t tc = old;
  if (tc & tcon::IT0) {
    if (fallenP3 & p3::INT0) tc |= tcon::IE0;
  } else {
    tc = static_cast<uint8_t>((pins & p3::INT0) ? tc & ~tcon::IE0 : tc | tcon::IE0);
  }
  if (tc & tcon::IT1) {
    if (fallenP3 & p3::INT1) tc |= tcon::IE1;
  } else {
    tc = static_cast<uint8_t>((pins & p3::INT1) ? tc & ~tcon::IE1 : tc | tcon::IE1);
  }
  tconAfterSample = tc;
  if (tc == old) return;
  sfrs[sfr::TCON] = tc;
  // Raised in the first cycle: an instruction of two or more cycles polls it.
  if (cycles > 1) {
    if ((tc & ~old) & tcon::IE0) earlyRequests |= irq::EXT0;
    if ((tc & ~old) & tcon::IE1) earlyRequests |= irq::EXT1;
  }
}

void Cpu8051::RaiseTimerFlag(uint8_t flag, unsigned firstOverflow, unsigned cycles) {
  if (firstOverflow == 0) return;
  sfrs[sfr::TCON] |= flag;
  if (firstOverflow < cycles) earlyRequests |= (flag == tcon::TF0) ? irq::TIMER0 : irq::TIMER1;
}

// With timer 0 in mode 3, TL0 is an 8-bit timer/counter on timer 0's
// controls, TH0 an 8-bit timer on TR1 that sets TF1, and timer 1 keeps
// counting on TR1 but can no longer set TF1. Timer 1 in mode 3 holds.
void Cpu8051::AdvanceTimers(unsigned cycles) {
  const uint8_t tc = sfrs[sfr::TCON];
  const uint8_t mode = sfrs[sfr::TMOD];
  const uint8_t pins = sfrs[sfr::P3];
  const uint8_t mode0 = mode & 0x0F;
  const uint8_t mode1 = mode >> 4;
  // A counter counts the falling edge seen at this instruction's start.
  const unsigned counted0 = (mode0 & tmod::COUNTER) ? ((fallenP3 & p3::T0) ? 1 : 0) : cycles;
  const unsigned counted1 = (mode1 & tmod::COUNTER) ? ((fallenP3 & p3::T1) ? 1 : 0) : cycles;
  fallenP3 = 0;
  const bool run0 = (tc & tcon::TR0) && (!(mode0 & tmod::GATE) || (pins & p3::INT0));
  const bool run1 = (tc & tcon::TR1) && (!(mode1 & tmod::GATE) || (pins & p3::INT1));
  const bool split = (mode0 & tmod::MODE) == 3;

  if (run0 && counted0 != 0) {
    unsigned overflow;
    if (split) {
      unsigned value = sfrs[sfr::TL0];
      overflow = Count(value, 0x100, 0, counted0);
      sfrs[sfr::TL0] = static_cast<uint8_t>(value);
    } else {
      overflow = CountPair(sfrs[sfr::TL0], sfrs[sfr::TH0], mode0 & tmod::MODE, counted0);
    }
    RaiseTimerFlag(tcon::TF0, overflow, cycles);
  }
  if (split && (tc & tcon::TR1)) {
    unsigned value = sfrs[sfr::TH0];
    const unsigned overflow = Count(value, 0x100, 0, cycles);
    sfrs[sfr::TH0] = static_cast<uint8_t>(value);
    RaiseTimerFlag(tcon::TF1, overflow, cycles);
  }
  if (run1 && counted1 != 0 && (mode1 & tmod::MODE) != 3) {
    const unsigned overflow =
        CountPair(sfrs[sfr::TL1], sfrs[sfr::TH1], mode1 & tmod::MODE, counted1);
    if (!split) RaiseTimerFlag(tcon::TF1, overflow, cycles);
    if (overflow) {
      ReportTimer1Overflows(overflow, counted1, PairPeriod(mode1 & tmod::MODE, sfrs[sfr::TH1]),
                            mode1 & tmod::COUNTER);
    }
  }
}

// Every overflow of timer 1 can clock the serial port, whatever mode the
// timer is in and whether or not it may set TF1. A timer counts one per
// cycle; a counter counts at most one, in the instruction's first cycle.
// An idle port only counts them.
void Cpu8051::ReportTimer1Overflows(unsigned firstOverflow, unsigned increments, unsigned period,
                                    bool counter) {
  if (!serial.Busy()) {
    serial.IdleTimer1Overflows(1 + (increments - firstOverflow) / period);
    return;
  }
  for (unsigned n = firstOverflow; n <= increments; n += period)
    serial.Timer1Overflow(counter ? 0 : n - 1);
}
