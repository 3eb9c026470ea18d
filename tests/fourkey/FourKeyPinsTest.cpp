// The four key lines are the chip's interrupt and counter inputs: with our
// core running a program that never reads P3, each press reaches them as it
// would on a real board.
#include <algorithm>
#include <initializer_list>
#include <memory>
#include <vector>

#include "FourKeyBoard.h"
#include "FourKeyLayout.h"
#include "HostCpu.h"

namespace {

// Idles at 0040h; the INT0 and INT1 handlers count into 30h and 31h.
std::vector<uint8_t> Program() {
  std::vector<uint8_t> code(0x42, 0);
  auto place = [&](size_t at, std::initializer_list<uint8_t> bytes) {
    std::copy(bytes.begin(), bytes.end(), code.begin() + at);
  };
  place(0x00, {0x02, 0x00, 0x40});  // ljmp 0040h
  place(0x03, {0x05, 0x30, 0x32});  // inc 30h / reti
  place(0x13, {0x05, 0x31, 0x32});  // inc 31h / reti
  place(0x40, {0x80, 0xFE});        // sjmp $
  return code;
}

class FourKeyPins : public FourKeyBoard {
 protected:
  void SetUp() override {
    FourKeyBoard::SetUp();
    cpu = std::make_unique<HostCpu>(host);
    const std::vector<uint8_t> program = Program();
    cpu->Core().LoadCode(program.data(), program.size());
    host.SetRunning(true);
    Toggle();
  }

  // What the program's start would have set.
  void SetUpChip(uint8_t tmod, uint8_t tcon, uint8_t ie) {
    host.ProgramWrite(sfr::TMOD, tmod);
    host.ProgramWrite(sfr::TCON, tcon);
    host.ProgramWrite(sfr::IE, ie);
  }

  void Run() { cpu->Core().Run(200); }
  void Hold(int key) {
    Press(fourkey::kKeys[key].centre.x, fourkey::kKeys[key].centre.y);
    Run();
  }
  void Let(int key) {
    Release(fourkey::kKeys[key].centre.x, fourkey::kKeys[key].centre.y);
    Run();
  }

  // A byte at a direct address: internal RAM below 80h, an SFR above.
  uint8_t At(uint8_t address) {
    return address < 0x80 ? cpu->Core().State().iram[address] : host.Bus().sfr[address];
  }

  std::unique_ptr<HostCpu> cpu;
};

// Falling-edge interrupts and counters count each press once and never a
// release.
TEST_F(FourKeyPins, EachPressCountsOnceOnAnEdgeTriggeredInput) {
  const struct {
    const char* input;
    int key;
    uint8_t tmod, tcon, ie;
    uint8_t count;  // where the presses are counted
  } cases[] = {
      {"INT0 on P3.2", 0, 0x00, tcon::IT0, ie::EA | 0x01, 0x30},
      {"INT1 on P3.3", 1, 0x00, tcon::IT1, ie::EA | 0x04, 0x31},
      {"timer 0 counting T0 on P3.4", 2, 0x05, tcon::TR0, 0, sfr::TL0},
      {"timer 1 counting T1 on P3.5", 3, 0x50, tcon::TR1, 0, sfr::TL1},
  };
  for (const auto& c : cases) {
    SetUpChip(c.tmod, c.tcon, c.ie);
    const uint8_t start = At(c.count);
    for (int press = 1; press <= 3; ++press) {
      Hold(c.key);
      EXPECT_EQ(At(c.count), start + press) << c.input << ", press " << press;
      Let(c.key);
      EXPECT_EQ(At(c.count), start + press) << c.input << ", release " << press;
    }
    SetUpChip(0, 0, 0);
  }
}

// A low-level interrupt input requests exactly while its key is held.
TEST_F(FourKeyPins, ALevelTriggeredRequestHoldsWhileTheKeyIsHeld) {
  SetUpChip(0, 0, 0);
  const struct {
    int key;
    uint8_t request;
  } cases[] = {{0, tcon::IE0}, {1, tcon::IE1}};
  for (const auto& c : cases) {
    EXPECT_FALSE(At(sfr::TCON) & c.request) << "key " << c.key;
    Hold(c.key);
    EXPECT_TRUE(At(sfr::TCON) & c.request) << "key " << c.key;
    Run();
    EXPECT_TRUE(At(sfr::TCON) & c.request) << "key " << c.key << ", still held";
    Let(c.key);
    EXPECT_FALSE(At(sfr::TCON) & c.request) << "key " << c.key << ", released";
  }
}

}  // namespace
