// The HEX loader: what it accepts, and that every kind of bad input is
// named with its line and leaves the image as it was.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "IntelHex.h"

namespace {

std::unique_ptr<CodeImage> FilledImage() {
  auto image = std::make_unique<CodeImage>();
  image->fill(0xEE);
  return image;
}

TEST(IntelHexTest, LoadsDataAtItsAddressesAndSegmentOffsets) {
  auto image = FilledImage();
  std::istringstream text(
      ":0300000002003AC1\r\n"
      "\n"
      ":020000020100FB\n"  // segment 0x0100: base 0x1000
      ":02000500A5A5AF\n"
      ":0400000300000000F9\n"  // a start address, meaningless here
      ":00000001FF\n"
      ":0100000055AA\n");  // after the end: not read
  const HexLoadResult result = LoadIntelHex(text, *image);
  ASSERT_TRUE(result.ok) << result.message;
  EXPECT_EQ((*image)[0x0000], 0x02);
  EXPECT_EQ((*image)[0x0002], 0x3A);
  EXPECT_EQ((*image)[0x1005], 0xA5);
  EXPECT_EQ((*image)[0x1006], 0xA5);
  EXPECT_EQ((*image)[0x0003], 0xEE);
}

TEST(IntelHexTest, RejectsBadInputNamingTheLineAndLoadsNothing) {
  struct Row {
    const char* text;
    const char* message;
  };
  const Row rows[] = {
      {":0300000002003ABF\n:00000001FF\n", "line 1: bad checksum (record has BF, expected C1)"},
      {":03000000020G3ABE\n:00000001FF\n", "line 1: malformed record (not pairs of hex digits)"},
      {":0300000002003AC10\n", "line 1: malformed record (not pairs of hex digits)"},
      {":0400000002003ABD\n", "line 1: malformed record (length does not match its byte count)"},
      {":00000001\n", "line 1: malformed record (length does not match its byte count)"},
      {"0300000002003AC1\n", "line 1: record does not start with ':'"},
      {":0300000002003AC1\n:02FFFF001122CD\n:00000001FF\n",
       "line 2: data beyond the 64 KiB of code memory"},
      {":020000040001F9\n:0100000055AA\n:00000001FF\n",
       "line 2: data beyond the 64 KiB of code memory"},
      {":0300000002003AC1\n:00000006FA\n", "line 2: unknown record type 06"},
      {":0300000002003AC1\n", "no end record"},
      {"", "no end record"},
      {":0100000155A9\n", "line 1: malformed end record (carries data)"},
  };
  for (const Row& row : rows) {
    auto image = FilledImage();
    std::istringstream text(row.text);
    const HexLoadResult result = LoadIntelHex(text, *image);
    EXPECT_FALSE(result.ok) << row.text;
    EXPECT_EQ(result.message, row.message) << row.text;
    EXPECT_EQ((*image)[0x0000], 0xEE) << "nothing loaded for " << row.text;
  }
}

TEST(IntelHexTest, NamesTheFileItCannotOpen) {
  auto image = FilledImage();
  const HexLoadResult result = LoadIntelHexFile("no-such-folder/none.hex", *image);
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.message, "cannot open no-such-folder/none.hex");
}

}  // namespace
