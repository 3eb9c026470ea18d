// The dump's text, and its size limit: whatever the limit, the dump stays
// within it, ends with the closing lines, and stops only when it must.
#include <gtest/gtest.h>

#include <sstream>

#include "VcdWriter.h"

namespace {

const VcdWriter::Header kHeader = {"test 1.0", "1 us", "chip"};
const std::string kStopComment = "$comment the dump stops here: it reached its size limit $end\n";

// P1 starts with no value.
std::string HeaderText() {
  return "$version test 1.0 $end\n"
         "$timescale 1 us $end\n"
         "$scope module chip $end\n"
         "$var wire 8 ! P0 $end\n"
         "$var wire 8 \" P1 $end\n"
         "$upscope $end\n"
         "$enddefinitions $end\n"
         "#5\n"
         "$dumpvars\n"
         "b11111111 !\n"
         "bzzzzzzzz \"\n"
         "$end\n";
}

TEST(VcdWriter, ChangesGoUnderTheirTimeAndTheEndTimeCloses) {
  std::ostringstream out;
  VcdWriter writer(out, kHeader, {{"P0", 0xFF}, {"P1", std::nullopt}}, 5, 1 << 20);
  EXPECT_TRUE(writer.Change(0, 0x7F, 5));  // at the start time: no second time line
  EXPECT_TRUE(writer.Change(1, 0xA5, 12));
  EXPECT_TRUE(writer.Change(0, 0x80, 12));
  EXPECT_TRUE(writer.Change(0, 0x80, 30));  // the same value again: an event of its own
  EXPECT_TRUE(writer.Release(1, 30));
  writer.Close(1000);
  writer.Close(2000);  // once only
  EXPECT_EQ(out.str(), HeaderText() +
                           "b01111111 !\n"
                           "#12\n"
                           "b10100101 \"\n"
                           "b10000000 !\n"
                           "#30\n"
                           "b10000000 !\n"
                           "bzzzzzzzz \"\n"
                           "#1000\n");
  EXPECT_EQ(writer.BytesWritten(), out.str().size());
  EXPECT_FALSE(writer.LimitReached());
}

TEST(VcdWriter, EndingAtTheLastChangeAddsNoTime) {
  std::ostringstream out;
  VcdWriter writer(out, kHeader, {{"P0", 0xFF}, {"P1", std::nullopt}}, 5, 1 << 20);
  writer.Change(1, 0x01, 9);
  writer.Close(9);
  EXPECT_EQ(out.str(), HeaderText() + "#9\nb00000001 \"\n");
}

// A change every other time unit, with times of growing length, until the
// limit ends the dump.
TEST(VcdWriter, StaysWithinEveryLimitAndStopsOnlyWhenFull) {
  const size_t header = HeaderText().size();
  const size_t longestChange = std::string("#99999999\nb00000000 !\n").size();
  const size_t closing = 22 + kStopComment.size();
  for (uint64_t limit = header + closing; limit < header + closing + 300; ++limit) {
    std::ostringstream out;
    VcdWriter writer(out, kHeader, {{"P0", 0xFF}, {"P1", std::nullopt}}, 5, limit);
    uint64_t last = 5, time = 5;
    while (writer.Change(time % 2, static_cast<uint8_t>(time), time)) {
      last = time;
      time += 2 + time / 3;
    }
    ASSERT_TRUE(writer.LimitReached()) << limit;
    EXPECT_FALSE(writer.Change(0, 0, time + 1));
    writer.Close(time + 100);

    const std::string text = out.str();
    ASSERT_LE(text.size(), limit);
    EXPECT_GT(text.size() + longestChange + closing, limit) << "stopped with room to spare";
    // The time of the change refused, unless the dump is already there.
    const std::string ending =
        (time == last ? "" : "#" + std::to_string(time) + "\n") + kStopComment;
    ASSERT_GE(text.size(), ending.size());
    EXPECT_EQ(text.substr(text.size() - ending.size()), ending) << "limit " << limit;
  }
}

}  // namespace
