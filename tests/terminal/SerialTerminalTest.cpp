// The terminal's end of the serial line: bytes sent reach the screen, bytes
// typed leave in order as frames with their stop bit, and the core is told
// of input only when it comes to a line that had none waiting.
#include <gtest/gtest.h>

#include "SerialTerminal.h"

namespace {

TEST(SerialTerminal, TypedBytesLeaveInOrderAndTheCoreHearsOfNewInputOnce) {
  int told = 0;
  SerialTerminal terminal({}, [&] { ++told; });
  uint16_t frame = 0;
  EXPECT_FALSE(terminal.NextFrame(frame));
  terminal.Type("ab");
  terminal.Type("\xC4");
  terminal.Type("");
  EXPECT_EQ(told, 1);
  EXPECT_EQ(terminal.Waiting(), 3u);
  for (uint16_t expected : {0x161, 0x162, 0x1C4}) {
    ASSERT_TRUE(terminal.NextFrame(frame));
    EXPECT_EQ(frame, expected);
  }
  EXPECT_FALSE(terminal.NextFrame(frame));
  terminal.Type("c");
  EXPECT_EQ(told, 2);
}

// The ninth bit of modes 2 and 3 is no part of the text.
TEST(SerialTerminal, SentFramesShowAsTheirDataBytes) {
  SerialTerminal terminal({}, nullptr);
  terminal.Transmitted(0x141);
  terminal.Transmitted(0x042);
  EXPECT_EQ(terminal.Screen().Line(0), "AB");
  EXPECT_EQ(terminal.Received(), 2u);
}

}  // namespace
