// Addresses of the 8051's and the 8052's special function registers and the
// bits the core itself interprets. Everything else in the SFR space is plain storage.
#pragma once

#include <cstdint>

namespace sfr {
constexpr uint8_t P0 = 0x80;
constexpr uint8_t SP = 0x81;
constexpr uint8_t DPL = 0x82;
constexpr uint8_t DPH = 0x83;
constexpr uint8_t PCON = 0x87;
constexpr uint8_t TCON = 0x88;
constexpr uint8_t TMOD = 0x89;
constexpr uint8_t TL0 = 0x8A;
constexpr uint8_t TL1 = 0x8B;
constexpr uint8_t TH0 = 0x8C;
constexpr uint8_t TH1 = 0x8D;
constexpr uint8_t P1 = 0x90;
constexpr uint8_t SCON = 0x98;
constexpr uint8_t SBUF = 0x99;
constexpr uint8_t P2 = 0xA0;
constexpr uint8_t IE = 0xA8;
constexpr uint8_t P3 = 0xB0;
constexpr uint8_t IP = 0xB8;
constexpr uint8_t PSW = 0xD0;
constexpr uint8_t ACC = 0xE0;
constexpr uint8_t B = 0xF0;
// The 8052's timer 2.
constexpr uint8_t T2CON = 0xC8;
constexpr uint8_t RCAP2L = 0xCA;
constexpr uint8_t RCAP2H = 0xCB;
constexpr uint8_t TL2 = 0xCC;
constexpr uint8_t TH2 = 0xCD;
}  // namespace sfr

namespace psw {
constexpr uint8_t P = 0x01;
constexpr uint8_t OV = 0x04;
constexpr uint8_t BANK = 0x18;  // RS1:RS0
constexpr uint8_t AC = 0x40;
constexpr uint8_t CY = 0x80;
}  // namespace psw

namespace tcon {
constexpr uint8_t IT0 = 0x01;
constexpr uint8_t IE0 = 0x02;
constexpr uint8_t IT1 = 0x04;
constexpr uint8_t IE1 = 0x08;
constexpr uint8_t TR0 = 0x10;
constexpr uint8_t TF0 = 0x20;
constexpr uint8_t TR1 = 0x40;
constexpr uint8_t TF1 = 0x80;
}  // namespace tcon

// TMOD holds one nibble per timer; these are the bits of that nibble.
namespace tmod {
constexpr uint8_t MODE = 0x03;
constexpr uint8_t COUNTER = 0x04;
constexpr uint8_t GATE = 0x08;
}  // namespace tmod

namespace p3 {
constexpr uint8_t INT0 = 0x04;
constexpr uint8_t INT1 = 0x08;
constexpr uint8_t T0 = 0x10;
constexpr uint8_t T1 = 0x20;
}  // namespace p3

// P1.0 and P1.1 are the 8052's timer 2 input and its capture/reload input.
namespace p1 {
constexpr uint8_t T2 = 0x01;
constexpr uint8_t T2EX = 0x02;
}  // namespace p1

namespace scon {
constexpr uint8_t RI = 0x01;
constexpr uint8_t TI = 0x02;
constexpr uint8_t RB8 = 0x04;
constexpr uint8_t TB8 = 0x08;
constexpr uint8_t REN = 0x10;
constexpr uint8_t SM2 = 0x20;
constexpr unsigned MODE_SHIFT = 6;  // SM0:SM1
}  // namespace scon

namespace pcon {
constexpr uint8_t SMOD = 0x80;
}

namespace t2con {
constexpr uint8_t CP_RL2 = 0x01;  // capture (1) or auto-reload (0)
constexpr uint8_t C_T2 = 0x02;    // counts the T2 pin (1) or the clock (0)
constexpr uint8_t TR2 = 0x04;
constexpr uint8_t EXEN2 = 0x08;
constexpr uint8_t TCLK = 0x10;
constexpr uint8_t RCLK = 0x20;
constexpr uint8_t EXF2 = 0x40;
constexpr uint8_t TF2 = 0x80;
}  // namespace t2con

namespace ie {
constexpr uint8_t EA = 0x80;
}

// Interrupt sources in polling order; the bit of each is also its bit in IE
// and IP, and its vector is 0x03 + 8 * index.
namespace irq {
constexpr uint8_t EXT0 = 0x01;
constexpr uint8_t TIMER0 = 0x02;
constexpr uint8_t EXT1 = 0x04;
constexpr uint8_t TIMER1 = 0x08;
constexpr uint8_t SERIAL = 0x10;
constexpr uint8_t TIMER2 = 0x20;  // the 8052's
constexpr int COUNT = 6;
}  // namespace irq
