// The serial port: SCON's four modes, SBUF's two registers (a write sends,
// a read returns the last frame received), SMOD, and the baud clocks from
// the oscillator, timer 1 or, on the 8052, timer 2.
//
// Timing as the data sheet gives it. Mode 0 shifts one bit per machine
// cycle: TI and RI rise at the start of the tenth cycle after the cycle of
// the SBUF write, or of the first cycle in which REN = 1 and RI = 0 found a
// frame waiting. Modes 1 to 3 count the ticks of their clock (16 per bit) in
// divide-by-16 counters: the transmitter's runs free, so a frame starts at
// its next rollover and TI rises at the start of the stop bit, the 10th
// (mode 1) or 11th (modes 2, 3) rollover after the write; the receiver's
// restarts at the start bit, and RI rises at the last shift, halfway
// through the tenth bit (the stop bit in mode 1, the ninth data bit in
// modes 2 and 3).
//
// Input arrives at the line rate, but only when the receiver can take it: a
// frame's start bit comes when REN = 1, RI = 0 and the previous frame's stop
// bit is over, so nothing from a file or a keyboard is lost. A frame that
// completes while RI is set anyway (the program set it) is lost, as on the
// chip, and so is one that SM2 refuses.
//
// The port does work only while Busy(); an idle transmitter's counter is
// brought up to date from the clock and the timers' overflow counts when a
// frame starts or its clock source changes.
#pragma once

#include <cstdint>

#include "SerialLink.h"
#include "SerialTap.h"

class SerialPort {
 public:
  // The most machine cycles one Advance covers: the longest instruction.
  static constexpr unsigned kMaxCycles = 4;

  // The bit the port sets in the core's flags while it is busy.
  static constexpr uint8_t kBusy = 0x02;

  // Runs on the core's SFRs and clock, and keeps kBusy in its flags.
  SerialPort(uint8_t* sfrSpace, const uint64_t& clock, uint8_t& coreFlags)
      : sfrs(sfrSpace), clock(clock), flags(coreFlags) {}

  // Whether T2CON's RCLK and TCLK choose the clocks (the 8052).
  void SetTimer2Clocks(bool present) { timer2Clocks = present; }
  // The chip's reset: a frame on its way is dropped; the link stays.
  void Reset();
  // Null: nothing arrives and what is sent goes nowhere.
  void Attach(SerialLink* farEnd);
  // Null: none.
  void SetTap(SerialTap* frameTap) { tap = frameTap; }
  void InputArrived();

  // An overflow of timer 1, or of timer 2 in baud-rate mode, in the given
  // cycle (from 0) of the cycles that the next Advance covers.
  void Timer1Overflow(unsigned cycle);
  void Timer2Overflow(unsigned cycle);
  // Overflows while the port is idle, which only add to its counts.
  void IdleTimer1Overflows(unsigned count) { timer1Overflows += count; }
  void IdleTimer2Overflows(unsigned count) { timer2Overflows += count; }

  // The program wrote SBUF, or SCON, PCON or T2CON, in the instruction that
  // ends at cycle `end`.
  void SbufWritten(uint8_t value, uint64_t end);
  void ClockControlWritten(uint64_t end);

  // A frame is going out or coming in, or input may be waiting for a
  // receiver that could take it.
  bool Busy() const { return flags & kBusy; }
  // The cycles [start, start + count) have passed. True when TI or RI rose
  // before the last of them, early enough for this instruction's poll.
  bool Advance(uint64_t start, unsigned count);

 private:
  enum class Clock : uint8_t { kOscillator, kTimer1, kTimer2 };
  struct ClockSetting {
    Clock clock;
    bool smod;
  };

  uint8_t Mode() const;
  ClockSetting TransmitClock() const;
  ClockSetting ReceiveClock() const;
  unsigned Ticks(ClockSetting setting, unsigned timer1Ticks, unsigned cycle) const;
  void CatchUpIdleCounter(uint64_t now);
  void UpdateBusy();
  bool TransmitCycle(uint64_t cycle, unsigned ticks);
  bool ReceiveCycle(uint64_t cycle, unsigned ticks);
  bool StartReceiving(uint64_t cycle);
  bool LastShift(uint64_t cycle);
  bool Complete();

  uint8_t* sfrs;
  const uint64_t& clock;
  uint8_t& flags;
  SerialLink* link = nullptr;
  SerialTap* tap = nullptr;
  bool timer2Clocks = false;

  // Transmitter. In mode 0 its end is a cycle; in the other modes a count
  // of rollovers of its divide-by-16 counter.
  bool sending = false;
  uint8_t sendMode = 0;
  uint16_t sendFrame = 0;
  uint64_t sendDoneCycle = 0;
  unsigned rolloversLeft = 0;
  unsigned transmitDivider = 0;  // ticks modulo 16
  ClockSetting idleClock{Clock::kTimer1, false};
  uint64_t idleSince = 0;  // the counter is exact up to this cycle

  // Receiver: a frame from the link, with its progress in mode 0 as the
  // cycle RI is due, in the others as ticks since the start bit.
  bool inputWaiting = false;
  uint8_t received = 0;  // SBUF as the program reads it
  bool receiving = false;
  uint8_t receiveMode = 0;
  uint16_t receiveFrame = 0;
  uint64_t receiveDoneCycle = 0;
  unsigned receiveTicks = 0;

  // Timer overflows: all of them, the ones the counters have taken into
  // account, and those of the cycles the next Advance covers. Timer 1's
  // divide-by-2 stage (SMOD = 0) passes every overflow that makes its count
  // even.
  uint64_t timer1Overflows = 0;
  uint64_t timer1Seen = 0;
  uint64_t timer2Overflows = 0;
  uint64_t timer2Seen = 0;
  uint8_t timer1InCycle[kMaxCycles] = {};
  uint8_t timer2InCycle[kMaxCycles] = {};
};
