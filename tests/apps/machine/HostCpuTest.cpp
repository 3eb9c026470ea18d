// The core on our host's bus: the program's SFR traffic reaches the
// plug-ins' watches, and every write from outside the core's instructions,
// a plug-in's callback in the middle of one among them, shows in the bus's
// count of outside writes.
#include <memory>

#include "FourKeyBoard.h"
#include "HostCpu.h"

namespace {

class HostCpuTest : public FourKeyBoard {
 protected:
  void SetUp() override {
    FourKeyBoard::SetUp();
    cpu = std::make_unique<HostCpu>(host);
    host.SetRunning(true);
    hooks.ClearCallLog();
  }

  // Runs one instruction placed at address 0.
  void Run(std::vector<uint8_t> code) {
    MachineState& state = cpu->Core().State();
    std::copy(code.begin(), code.end(), state.code.begin());
    state.pc = 0;
    cpu->Core().Step();
  }

  std::unique_ptr<HostCpu> cpu;
};

TEST_F(HostCpuTest, OnlyWritesFromOutsideTheInstructionsCount) {
  SfrBus& bus = host.Bus();
  const uint32_t start = bus.outsideWrites;

  Run({0x75, 0x90, 0x0F});  // MOV P1,#0Fh: the board's write watch reads P1
  EXPECT_EQ(bus.sfr[0x90], 0x0F);
  EXPECT_EQ(CallsOf("AgsiReadSFR").size(), 1u);
  EXPECT_EQ(bus.outsideWrites, start) << "the instruction's own write";

  Run({0xE5, 0xB0});  // MOV A,P3: the board's read watch sets each key line
  EXPECT_EQ(CallsOf("AgsiWriteSFR").size(), 4u);
  EXPECT_EQ(bus.outsideWrites, start + 4) << "the read watch's writes inside the instruction";

  // A board's window handler writes between instructions, the same service.
  auto writeSfr = reinterpret_cast<AgsiWriteSFRFn>(reinterpret_cast<void (*)()>(
      GetProcAddress(GetModuleHandleA("AgsiHost.dll"), "AgsiWriteSFR")));
  ASSERT_NE(writeSfr, nullptr);
  writeSfr(0xB0, 0x00, 0x10);
  EXPECT_EQ(bus.sfr[0xB0] & 0x10, 0);
  EXPECT_EQ(bus.outsideWrites, start + 5);
}

}  // namespace
