// The program's symbols: SDCC's linker map read into the table (from a real
// map), the table's lookups both ways, and addresses given as text.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "AddressParser.h"
#include "LinkerMap.h"

namespace {

// Reads the map afresh for each test that calls it. EXPECT is used because ASSERT cannot stand in
// a function that returns a value; after a failed read the test goes on with the table as it is.
SymbolTable FixtureSymbols() {
  std::ifstream file(SDCC_MAP_FIXTURE);
  SymbolTable symbols;
  std::string message;
  EXPECT_TRUE(ReadLinkerMap(file, symbols, message)) << message;
  return symbols;
}

TEST(LinkerMapTest, ReadsTheGlobalsOfEachSpace) {
  const SymbolTable symbols = FixtureSymbols();
  struct Row {
    SymbolSpace space;
    const char* name;
    uint16_t address;
  };
  const Row rows[] = {
      {SymbolSpace::kCode, "_main", 0x0082},
      {SymbolSpace::kCode, "_delay", 0x006D},
      {SymbolSpace::kCode, "_table", 0x015A},
      {SymbolSpace::kCode, "__sdcc_gsinit_startup", 0x0011},  // no module named
      {SymbolSpace::kData, "_counter", 0x08},
      {SymbolSpace::kData, "_stack_copy", 0x0B},
      {SymbolSpace::kData, "__start__stack", 0x0F},
      {SymbolSpace::kXdata, "_buffer", 0x0001},
  };
  for (const Row& row : rows) {
    // No row expects 0xFFFF, so a Find that returns true without setting the address is caught.
    uint16_t address = 0xFFFF;
    EXPECT_TRUE(symbols.Find(row.space, row.name, address)) << row.name;
    EXPECT_EQ(address, row.address) << row.name;
    // Just the presence of a name is asked for here, since several symbols may share an address
    // and NameAt gives one of them.
    ASSERT_NE(symbols.NameAt(row.space, row.address), nullptr) << row.name;
  }
  EXPECT_EQ(*symbols.NameAt(SymbolSpace::kCode, 0x0082), "_main");
  uint16_t address;
  // Lookups are by space: a name that exists in code is not found in data, nor an external RAM
  // name in code.
  EXPECT_FALSE(symbols.Find(SymbolSpace::kData, "_main", address));
  EXPECT_FALSE(symbols.Find(SymbolSpace::kCode, "_buffer", address));
}

TEST(LinkerMapTest, LeavesOutWhatHasNoKnownSpace) {
  const SymbolTable symbols = FixtureSymbols();
  // The linker's area symbols, the headers' SFR and bit declarations and a
  // variable placed with __at, whose space the map does not give.
  for (const char* name : {"l_BSEG", "s_XINIT", "_P0", "_CY", "_latch", ".__.ABS."}) {
    // Each name must be missing from all three spaces, so a symbol filed under a wrong space fails
    // as well.
    for (SymbolSpace space : {SymbolSpace::kCode, SymbolSpace::kData, SymbolSpace::kXdata}) {
      uint16_t address;
      EXPECT_FALSE(symbols.Find(space, name, address)) << name;
    }
  }
  EXPECT_EQ(symbols.NameAt(SymbolSpace::kCode, 0x0000), nullptr);
}

TEST(LinkerMapTest, KeepsEveryNameAtAnAddressInOrder) {
  const SymbolTable symbols = FixtureSymbols();
  // Two names share data address 0x09. Comparing whole vectors makes their order part of the
  // check, and a table with one name per address would fail.
  const std::vector<std::string> expected = {"__modsint_PARM_2", "__moduint_PARM_2"};
  EXPECT_EQ(symbols.NamesAt(SymbolSpace::kData, 0x09), expected);
  EXPECT_TRUE(symbols.NamesAt(SymbolSpace::kData, 0x50).empty());
}

// A string stream hands over the \r on every platform, where a file opened in text mode on Windows
// would drop it. These three lines are enough to be accepted as a map.
TEST(LinkerMapTest, ReadsWindowsLineEndings) {
  std::istringstream text(
      "Area                                    Addr        Size        Decimal Bytes\r\n"
      "CSEG                                0000006D    000000ED =         237. bytes "
      "(REL,CON,CODE)\r\n"
      "C:   00000082  _main                              counter\r\n");
  SymbolTable symbols;
  std::string message;
  ASSERT_TRUE(ReadLinkerMap(text, symbols, message)) << message;
  uint16_t address = 0;
  EXPECT_TRUE(symbols.Find(SymbolSpace::kCode, "_main", address));
  EXPECT_EQ(address, 0x0082);
}

// The symbol added before the read shows that a refusal leaves the table's contents alone. The
// last input is a valid Intel HEX file, which is text with colons but still no map.
TEST(LinkerMapTest, RefusesWhatIsNotAMapAndKeepsTheTable) {
  for (const char* text : {"", "hello\n", ":0300000002003AC1\n:00000001FF\n"}) {
    SymbolTable symbols;
    symbols.Add(SymbolSpace::kCode, "_kept", 0x10);
    std::istringstream input(text);
    std::string message;
    EXPECT_FALSE(ReadLinkerMap(input, symbols, message)) << text;
    EXPECT_EQ(message, "not a linker map");
    EXPECT_NE(symbols.NameAt(SymbolSpace::kCode, 0x10), nullptr);
  }
}

// The extension is replaced only within the last path component: the dot in "v1.2/prog" belongs to
// the folder, so ".map" is appended. A backslash separates folders just as a slash does.
TEST(LinkerMapTest, MapBesideTheProgram) {
  EXPECT_EQ(MapPathFor("build/prog.ihx"), "build/prog.map");
  EXPECT_EQ(MapPathFor("prog"), "prog.map");
  EXPECT_EQ(MapPathFor("v1.2/prog"), "v1.2/prog.map");
  EXPECT_EQ(MapPathFor("C:\\v1.2\\prog.hex"), "C:\\v1.2\\prog.map");

  SymbolTable symbols;
  std::string message;
  // A missing map is no error: it has its own status and leaves the message empty, unlike a map
  // that is there but cannot be read.
  EXPECT_EQ(LoadMapFor("no-such-folder/prog.ihx", symbols, message), MapStatus::kNone);
  EXPECT_EQ(message, "");

  const std::string fixture = SDCC_MAP_FIXTURE;
  // Cutting the four characters of ".map" and adding ".ihx" gives a program path that leads back
  // to the fixture.
  EXPECT_EQ(LoadMapFor(fixture.substr(0, fixture.size() - 4) + ".ihx", symbols, message),
            MapStatus::kLoaded);
  EXPECT_FALSE(symbols.Empty());

  // A file that is not a map, and a folder where the map would be.
  const std::string notMap = testing::TempDir() + "notmap.map";
  // The temporary stream is destroyed at the end of this statement, so the text is written out and
  // the file closed before LoadMapFor opens it.
  std::ofstream(notMap) << "just text\n";
  EXPECT_EQ(LoadMapFor(testing::TempDir() + "notmap.hex", symbols, message),
            MapStatus::kUnreadable);
  EXPECT_EQ(message, notMap + ": not a linker map");
  std::remove(notMap.c_str());
  const std::string folder = testing::TempDir() + "folder.map";
  std::filesystem::create_directory(folder);
  EXPECT_EQ(LoadMapFor(testing::TempDir() + "folder.ihx", symbols, message),
            MapStatus::kUnreadable);
  // rfind from position 0 tests for a prefix: the message must start with the path, while the
  // reason after it is left open.
  EXPECT_EQ(message.rfind(folder + ": ", 0), 0u) << message;
  std::filesystem::remove(folder);
  // The symbols loaded from the fixture outlast both failed loads into the same table.
  EXPECT_FALSE(symbols.Empty());
}

TEST(AddressParserTest, NumbersAndSymbols) {
  SymbolTable symbols;
  symbols.Add(SymbolSpace::kCode, "_main", 0x0082);
  symbols.Add(SymbolSpace::kData, "_counter", 0x08);
  struct Row {
    const char* text;
    SymbolSpace space;
    int address;        // -1: refused
    const char* error;  // a piece of the message
  };
  // The limit follows the space: 0x100 is refused in data, whose last address is 0xFF, but would
  // fit in code. The 17-digit number needs more than 64 bits and must still be reported as too
  // large, not wrapped. A leading zero as in "0040" is refused with a hint, yet "0" alone is a
  // number. _counter is known in data only, so asking for it in code gives an unknown symbol.
  const Row rows[] = {
      {"0x1F", SymbolSpace::kCode, 0x1F, ""},
      {"0XfFfF", SymbolSpace::kXdata, 0xFFFF, ""},
      {"65535", SymbolSpace::kCode, 0xFFFF, ""},
      {"0", SymbolSpace::kData, 0, ""},
      {"0xFF", SymbolSpace::kData, 0xFF, ""},
      {"_main", SymbolSpace::kCode, 0x82, ""},
      {"_counter", SymbolSpace::kData, 0x08, ""},
      {"0x100", SymbolSpace::kData, -1, "beyond the last address, 0xFF"},
      {"65536", SymbolSpace::kCode, -1, "beyond the last address, 0xFFFF"},
      {"0x123456789ABCDEF01", SymbolSpace::kCode, -1, "beyond"},
      {"0040", SymbolSpace::kCode, -1, "write hexadecimal with 0x (0x0040)"},
      {"0x", SymbolSpace::kCode, -1, "not an address: 0x"},
      {"12ab", SymbolSpace::kCode, -1, "not an address: 12ab"},
      {"", SymbolSpace::kCode, -1, "not an address"},
      {"-1", SymbolSpace::kCode, -1, "not an address"},
      {"_counter", SymbolSpace::kCode, -1, "unknown symbol _counter"},
      {"_mian", SymbolSpace::kCode, -1, "unknown symbol _mian"},
  };
  for (const Row& row : rows) {
    // No row expects 0x5555, so an accepted address that was never stored shows up.
    uint16_t address = 0x5555;
    std::string error;
    const bool ok = ParseAddress(row.text, symbols, row.space, address, error);
    EXPECT_EQ(ok, row.address >= 0) << row.text << ": " << error;
    if (ok) {
      EXPECT_EQ(address, row.address) << row.text;
    } else {
      EXPECT_NE(error.find(row.error), std::string::npos) << row.text << ": " << error;
    }
  }
  std::string error;
  uint16_t address;
  // With an empty table the message points to the missing map instead of calling the symbol
  // unknown.
  EXPECT_FALSE(ParseAddress("_main", SymbolTable(), SymbolSpace::kCode, address, error));
  EXPECT_EQ(error, "_main: no symbols (no .map file beside the program)");
}

}  // namespace
