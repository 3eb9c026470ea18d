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
      ":02000100003AC3\n"      // gives 0001..0002 again, with the same bytes
      ":00000001FF\n"
      "\n \t\r\n");  // white space after the end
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
      // A linear base of FFFF0000 plus the offset wraps round a 32-bit address.
      {":02000004FFFFFC\n:02FFFF001122CD\n:00000001FF\n",
       "line 2: data beyond the 64 KiB of code memory"},
      {":0300000002003AC1\n:00000006FA\n", "line 2: unknown record type 06"},
      {":0300000002003AC1\n", "no end record"},
      {"", "no end record"},
      {":0100000155A9\n", "line 1: malformed end record (carries data)"},
      {":0300000002003AC1\n:00000001FF\n\n:0100000055AA\n",
       "line 4: text after the end record on line 2"},
      {":0300000002003AC1\n:00000001FF\n:00000001FF\n",
       "line 3: text after the end record on line 2"},
      {":0300000002003AC1\n:00000001FF\n; built by hand\n",
       "line 3: text after the end record on line 2"},
      {":0300000002003AC1\n:020000040000FA\n:01000200C439\n:00000001FF\n",
       "line 3: address 0002 given C4, but line 1 gave it 3A"},
      // Segment 0x0100 and linear 0 name the same address by two routes.
      {":020000020100FB\n:01000500A555\n:020000040000FA\n:011005005A90\n:00000001FF\n",
       "line 4: address 1005 given 5A, but line 2 gave it A5"},
  };
  for (const Row& row : rows) {
    auto image = FilledImage();
    std::istringstream text(row.text);
    const HexLoadResult result = LoadIntelHex(text, *image);
    EXPECT_FALSE(result.ok) << row.text;
    EXPECT_EQ(result.message, row.message) << row.text;
    EXPECT_TRUE(*image == *FilledImage()) << "nothing loaded for " << row.text;
  }
}

TEST(IntelHexTest, NamesTheFileItCannotOpen) {
  auto image = FilledImage();
  const HexLoadResult result = LoadIntelHexFile("no-such-folder/none.hex", *image);
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.message, "cannot open no-such-folder/none.hex");
}

}  // namespace
