// The board's side of the port traffic: P1 writes followed into refresh
// requests, the key lines driven as keys go down and up, and every P3 read
// answered with the four key lines.
#include <string>
#include <vector>

#include "FourKeyBoard.h"

namespace {

class FourKeyPorts : public FourKeyBoard {
 protected:
  // The P3 writes the plug-in makes during one program read of P3.
  std::vector<std::string> WritesOfOneRead() {
    hooks.ClearCallLog();
    ReadP3();
    return CallsOf("AgsiWriteSFR");
  }
};

TEST_F(FourKeyPorts, RegistersAWriteWatchOnP1AndAReadWatchOnP3) {
  std::vector<std::string> expected = {"AgsiSetWatchOnSFR(0x90, 2)", "AgsiSetWatchOnSFR(0xB0, 0)"};
  EXPECT_EQ(CallsOf("AgsiSetWatchOnSFR"), expected);
}

// Each read writes all four key lines in key order, whatever changed; a held
// key's line is written low.
TEST_F(FourKeyPorts, EveryP3ReadWritesTheFourKeyLines) {
  struct Case {
    const char* press;
    std::vector<std::string> writes;
  };
  const std::vector<std::string> released = {
      "AgsiWriteSFR(0xB0, 0xFF, 0x04)", "AgsiWriteSFR(0xB0, 0xFF, 0x08)",
      "AgsiWriteSFR(0xB0, 0xFF, 0x10)", "AgsiWriteSFR(0xB0, 0xFF, 0x20)"};
  EXPECT_EQ(WritesOfOneRead(), released) << "before any window";
  EXPECT_EQ(WritesOfOneRead(), released) << "again, with nothing changed";

  Toggle();
  Press(100, 150);  // key 2, P3.4
  std::vector<std::string> keyTwo = released;
  keyTwo[2] = "AgsiWriteSFR(0xB0, 0x00, 0x10)";
  EXPECT_EQ(WritesOfOneRead(), keyTwo);
  EXPECT_EQ(WritesOfOneRead(), keyTwo);
}

// A key drives its line the moment it goes down or up, with the write a
// read would make; a press on a key already held writes nothing. A new
// window releases the keys held, and their lines go high.
TEST_F(FourKeyPorts, KeysDriveTheirLinesAtOnce) {
  host.ResetPorts();
  const uint8_t& p3 = host.Bus().sfr[0xB0];
  Toggle();
  hooks.ClearCallLog();
  Press(100, 150);  // key 2, P3.4
  EXPECT_EQ(CallsOf("AgsiWriteSFR"), std::vector<std::string>{"AgsiWriteSFR(0xB0, 0x00, 0x10)"});
  EXPECT_EQ(p3, 0xEF);
  Press(100, 150);
  Release(10, 10);  // off the key: it stays held
  EXPECT_EQ(CallsOf("AgsiWriteSFR").size(), 1u);
  Press(100, 30);  // key 0, P3.2, as well
  EXPECT_EQ(p3, 0xEB);
  Release(100, 150);
  EXPECT_EQ(p3, 0xFB);
  EXPECT_EQ(CallsOf("AgsiWriteSFR").back(), "AgsiWriteSFR(0xB0, 0xFF, 0x10)");
  Toggle();
  EXPECT_EQ(p3, 0xFB) << "closing the window leaves the key held";
  Toggle();
  EXPECT_EQ(p3, 0xFF);
}

// P3.2..P3.5 follow the keys at every read, whatever the program wrote to
// them; the other four bits keep the program's value.
TEST_F(FourKeyPorts, ProgramReadsTheKeysOnP3TwoToFive) {
  host.ProgramWrite(0xB0, 0x00);
  EXPECT_EQ(ReadP3(), 0x3C);
  host.ProgramWrite(0xB0, 0xC3);
  EXPECT_EQ(ReadP3(), 0xFF);

  Toggle();
  const struct {
    int x, y;
    uint8_t p3;
  } presses[] = {{100, 30, 0xFB}, {100, 90, 0xF3}, {100, 150, 0xE3}, {100, 210, 0xC3}};
  for (const auto& press : presses) {
    Press(press.x, press.y);  // each key comes up elsewhere, so all stay held
    Release(10, 10);
    host.ProgramWrite(0xB0, 0xFF);
    EXPECT_EQ(ReadP3(), press.p3) << "after the press at y " << press.y;
  }
}

TEST_F(FourKeyPorts, AsksForARefreshOnlyWhenP1Changes) {
  hooks.ClearCallLog();
  for (uint8_t p1 : {0x55, 0x55, 0x55, 0xAA, 0xAA, 0x55}) host.ProgramWrite(0x90, p1);
  EXPECT_EQ(CallsOf("AgsiUpdateWindows").size(), 3u);
  EXPECT_EQ(CallsOf("AgsiReadSFR").size(), 6u);
  EXPECT_EQ(CallsOf("AgsiReadSFR").front(), "AgsiReadSFR(0x90, 0xFF) = 0x55");

  hooks.ClearCallLog();
  host.ProgramWrite(0x90, 0x00);  // back to the value at load
  EXPECT_EQ(CallsOf("AgsiUpdateWindows").size(), 1u);
}

}  // namespace
