// The interrupt system: five sources (six on the 8052), two priority levels. A request is
// taken at the end of an instruction when it was already latched one cycle
// before that instruction's last cycle.
#include "Cpu8051.h"
#include "Instructions.h"

namespace {

int LowestSource(uint8_t requests) {
  int source = 0;
  while (!(requests & (1u << source))) ++source;
  return source;
}

}  // namespace

// Request flags in the bit order of IE and IP.
uint8_t Cpu8051::CurrentRequests() const {
  const uint8_t tc = sfrs[sfr::TCON];
  return static_cast<uint8_t>(((tc >> 1) & (irq::EXT0 | irq::EXT1)) |
                              ((tc >> 4) & (irq::TIMER0 | irq::TIMER1)) |
                              ((sfrs[sfr::SCON] & (scon::RI | scon::TI)) ? irq::SERIAL : 0) |
                              ((sfrs[sfr::T2CON] & timer2Requests) ? irq::TIMER2 : 0));
}

// While EA is clear nothing is latched: setting EA writes IE, whose hold-off
// boundary latches the requests before any can be taken.
unsigned Cpu8051::PollInterrupts() {
  const uint8_t enable = sfrs[sfr::IE];
  const uint8_t requests = CurrentRequests();
  const uint8_t polled =
      static_cast<uint8_t>((m.sampledRequests | earlyRequests) & requests & enable);
  m.sampledRequests = requests;
  if (m.holdOff) {
    m.holdOff = false;
    return 0;
  }
  if (!CallDue(polled)) return 0;
  const uint8_t high = polled & sfrs[sfr::IP];
  return high ? Vector(LowestSource(high), true) : Vector(LowestSource(polled), false);
}

// A high-level request waits only for a high level in service, a low one
// for either.
bool Cpu8051::CallDue(uint8_t polled) const {
  if (!polled) return false;
  return (polled & sfrs[sfr::IP]) ? !(m.inService & 2) : !m.inService;
}

// The hardware LCALL: two machine cycles; it clears the flags of timers 0
// and 1 and the edge-triggered external flags, never the serial ones or
// timer 2's.
unsigned Cpu8051::Vector(int source, bool high) {
  static const uint8_t kClearedFlag[irq::COUNT] = {tcon::IE0, tcon::TF0, tcon::IE1,
                                                   tcon::TF1, 0,         0};
  static const uint8_t kEdgeMode[irq::COUNT] = {tcon::IT0, 0, tcon::IT1, 0, 0, 0};
  constexpr unsigned kCallCycles = 2;
  uint8_t& tc = sfrs[sfr::TCON];
  const uint8_t flag = kClearedFlag[source];
  if (flag && (kEdgeMode[source] == 0 || (tc & kEdgeMode[source])))
    tc = static_cast<uint8_t>(tc & ~flag);
  m.inService |= high ? 2 : 1;
  Instructions<StepAccess> call(*this);
  call.Call(static_cast<uint16_t>(0x03 + 8 * source));
  m.pc = call.pc;
  AdvanceClocked(kCallCycles);
  clock += kCallCycles;
  earlyRequests = 0;
  m.sampledRequests = CurrentRequests();
  return kCallCycles;
}
