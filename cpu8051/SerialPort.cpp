#include "SerialPort.h"

#include "SfrMap.h"

namespace {

constexpr unsigned kTicksPerBit = 16;
// Mode 0: from the first cycle after the SBUF write (or the first in which
// the receiver starts) to the one whose start raises TI (or RI).
constexpr unsigned kMode0Cycles = 9;
// The receiver's last shift, halfway through the tenth bit of the frame.
constexpr unsigned kLastShiftTick = 9 * kTicksPerBit + kTicksPerBit / 2;
// The oscillator's ticks per machine cycle in mode 2: fosc/4, or fosc/2 with
// SMOD, so that a bit lasts 64 or 32 oscillator periods.
constexpr unsigned kOscillatorTicks[2] = {3, 6};

// Bits of a frame on the line, start and stop bits included.
unsigned FrameBits(uint8_t mode) { return mode == 1 ? 10 : 11; }

}  // namespace

void SerialPort::Reset() {
  if (tap && sending) tap->FrameEnds(SerialTap::kOut, clock);
  if (tap && receiving) tap->FrameEnds(SerialTap::kIn, clock);
  sending = receiving = false;
  received = 0;
  transmitDivider = 0;
  timer1Overflows = timer1Seen = timer2Overflows = timer2Seen = 0;
  for (unsigned k = 0; k < kMaxCycles; ++k) timer1InCycle[k] = timer2InCycle[k] = 0;
  idleSince = clock;
  idleClock = TransmitClock();
  inputWaiting = link != nullptr;
  UpdateBusy();
}

void SerialPort::Attach(SerialLink* farEnd) {
  link = farEnd;
  InputArrived();
}

void SerialPort::InputArrived() {
  if (!Busy()) CatchUpIdleCounter(clock);
  inputWaiting = link != nullptr;
  UpdateBusy();
}

void SerialPort::Timer1Overflow(unsigned cycle) {
  ++timer1Overflows;
  if (Busy()) ++timer1InCycle[cycle];
}

void SerialPort::Timer2Overflow(unsigned cycle) {
  ++timer2Overflows;
  if (Busy()) ++timer2InCycle[cycle];
}

// The write put the byte into the SFR array; SBUF reads still return the
// last frame received. A write while a frame goes out starts over with the
// new byte, and the old one never arrives.
void SerialPort::SbufWritten(uint8_t value, uint64_t end) {
  sfrs[sfr::SBUF] = received;
  if (!Busy()) CatchUpIdleCounter(end);
  sendMode = Mode();
  const bool ninth = sendMode == 1 || (sendMode > 1 && (sfrs[sfr::SCON] & scon::TB8));
  sendFrame = static_cast<uint16_t>(value | (ninth ? kNinthBit : 0));
  sendDoneCycle = end + kMode0Cycles;
  rolloversLeft = FrameBits(sendMode);
  sending = true;
  UpdateBusy();
  if (tap) tap->FrameBegins(SerialTap::kOut, value, end);
}

// Advance follows every change cycle by cycle while the port is busy; the
// write may also make a receiver ready for waiting input, and the port busy.
void SerialPort::ClockControlWritten(uint64_t end) {
  if (Busy()) return;
  CatchUpIdleCounter(end);
  idleClock = TransmitClock();
  UpdateBusy();
}

uint8_t SerialPort::Mode() const { return sfrs[sfr::SCON] >> scon::MODE_SHIFT; }

SerialPort::ClockSetting SerialPort::TransmitClock() const {
  const bool smod = sfrs[sfr::PCON] & pcon::SMOD;
  if (Mode() == 2) return {Clock::kOscillator, smod};
  if (timer2Clocks && (sfrs[sfr::T2CON] & t2con::TCLK)) return {Clock::kTimer2, false};
  return {Clock::kTimer1, smod};
}

SerialPort::ClockSetting SerialPort::ReceiveClock() const {
  const bool smod = sfrs[sfr::PCON] & pcon::SMOD;
  if (Mode() == 2) return {Clock::kOscillator, smod};
  if (timer2Clocks && (sfrs[sfr::T2CON] & t2con::RCLK)) return {Clock::kTimer2, false};
  return {Clock::kTimer1, smod};
}

unsigned SerialPort::Ticks(ClockSetting setting, unsigned timer1Ticks, unsigned cycle) const {
  switch (setting.clock) {
    case Clock::kOscillator:
      return kOscillatorTicks[setting.smod];
    case Clock::kTimer1:
      return timer1Ticks;
    default:
      return timer2InCycle[cycle];
  }
}

// While the port is idle its transmit counter is left alone; this adds the
// ticks of its clock since then.
void SerialPort::CatchUpIdleCounter(uint64_t now) {
  uint64_t ticks = 0;
  switch (idleClock.clock) {
    case Clock::kOscillator:
      ticks = now > idleSince ? (now - idleSince) * kOscillatorTicks[idleClock.smod] : 0;
      break;
    case Clock::kTimer1:
      ticks = idleClock.smod ? timer1Overflows - timer1Seen : timer1Overflows / 2 - timer1Seen / 2;
      break;
    case Clock::kTimer2:
      ticks = timer2Overflows - timer2Seen;
      break;
  }
  transmitDivider = static_cast<unsigned>((transmitDivider + ticks) % kTicksPerBit);
  timer1Seen = timer1Overflows;
  timer2Seen = timer2Overflows;
  idleSince = now;
}

// Input waits without a cost while the receiver cannot start: REN and RI
// change only through the program's SCON writes, which come here.
void SerialPort::UpdateBusy() {
  const uint8_t control = sfrs[sfr::SCON];
  const bool ready = (control & scon::REN) && !(control & scon::RI);
  const bool busy = sending || receiving || (inputWaiting && ready);
  flags = static_cast<uint8_t>(busy ? flags | kBusy : flags & ~kBusy);
}

bool SerialPort::Advance(uint64_t start, unsigned count) {
  const bool smod = sfrs[sfr::PCON] & pcon::SMOD;
  bool early = false;
  for (unsigned k = 0; k < count; ++k) {
    unsigned timer1Ticks = 0;
    for (unsigned pulse = 0; pulse < timer1InCycle[k]; ++pulse) {
      if (++timer1Seen % 2 == 0 || smod) ++timer1Ticks;
    }
    timer2Seen += timer2InCycle[k];
    bool rose = TransmitCycle(start + k, Ticks(TransmitClock(), timer1Ticks, k));
    rose |= ReceiveCycle(start + k, Ticks(ReceiveClock(), timer1Ticks, k));
    if (rose && k + 1 < count) early = true;
    timer1InCycle[k] = timer2InCycle[k] = 0;
  }
  UpdateBusy();
  if (!Busy()) {
    idleSince = start + count;
    idleClock = TransmitClock();
  }
  return early;
}

// One cycle of the transmitter; true when TI rose in it.
bool SerialPort::TransmitCycle(uint64_t cycle, unsigned ticks) {
  transmitDivider += ticks;
  const bool rollover = transmitDivider >= kTicksPerBit;
  transmitDivider %= kTicksPerBit;
  if (!sending) return false;
  if (sendMode == 0 ? cycle < sendDoneCycle : !rollover || --rolloversLeft != 0) return false;
  sending = false;
  sfrs[sfr::SCON] |= scon::TI;
  if (tap) tap->FrameEnds(SerialTap::kOut, cycle);
  if (link) link->Transmitted(sendFrame);
  return true;
}

// One cycle of the receiver; true when RI rose in it.
bool SerialPort::ReceiveCycle(uint64_t cycle, unsigned ticks) {
  if (!receiving) {
    const uint8_t control = sfrs[sfr::SCON];
    if (!inputWaiting || !(control & scon::REN) || (control & scon::RI)) return false;
    const uint8_t mode = Mode();
    // In modes 1 to 3 the start bit is seen at a tick of the receive clock.
    if ((mode != 0 && ticks == 0) || !StartReceiving(cycle)) return false;
    receiveMode = mode;
    receiveDoneCycle = cycle + kMode0Cycles;
    receiveTicks = 0;
    if (mode == 0) return false;
    --ticks;
  }
  if (receiveMode == 0) {
    if (cycle < receiveDoneCycle) return false;
    receiving = false;
    return LastShift(cycle);
  }
  const unsigned before = receiveTicks;
  receiveTicks += ticks;
  const bool rose = before < kLastShiftTick && receiveTicks >= kLastShiftTick && LastShift(cycle);
  // The next start bit comes after this frame's stop bit.
  if (receiveTicks >= FrameBits(receiveMode) * kTicksPerBit) receiving = false;
  return rose;
}

bool SerialPort::StartReceiving(uint64_t cycle) {
  if (!link || !link->NextFrame(receiveFrame)) {
    inputWaiting = false;
    return false;
  }
  receiving = true;
  if (tap) tap->FrameBegins(SerialTap::kIn, static_cast<uint8_t>(receiveFrame), cycle);
  return true;
}

bool SerialPort::LastShift(uint64_t cycle) {
  if (tap) tap->FrameEnds(SerialTap::kIn, cycle);
  return Complete();
}

// The last shift: the frame goes into SBUF (and RB8) and RI rises, unless
// RI is still set or SM2 refuses a frame whose bit after the data is 0.
bool SerialPort::Complete() {
  uint8_t& control = sfrs[sfr::SCON];
  const bool ninth = receiveFrame & kNinthBit;
  if (control & scon::RI) return false;
  if (receiveMode != 0 && (control & scon::SM2) && !ninth) return false;
  received = static_cast<uint8_t>(receiveFrame);
  sfrs[sfr::SBUF] = received;
  if (receiveMode != 0)
    control = static_cast<uint8_t>(ninth ? control | scon::RB8 : control & ~scon::RB8);
  control |= scon::RI;
  return true;
}
