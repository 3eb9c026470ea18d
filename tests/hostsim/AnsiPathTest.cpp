// Paths in code page 936 reach std::filesystem whole: the second byte of a
// character can be a backslash, and it never splits a folder from a name.
#include <filesystem>
#include <string>

#include "AnsiPath.h"
#include "HostFixture.h"

namespace {

namespace fs = std::filesystem;

// U+8868 is B1 ED in code page 936, U+661E is 95 5C: its second byte a backslash.
const char kGbkFolder[] = "\xB1\xED";
const char kGbkName[] = "\x95\x5C";

TEST(AnsiPath, SplitsOnlyAtSeparators) {
  ASSERT_EQ(GetACP(), 936u) << "the tests run in code page 936";
  struct Row {
    std::string path, fileName;
  };
  const Row rows[] = {
      {"Quennet.dll", "Quennet.dll"},
      {"C:\\boards\\Quennet.dll", "Quennet.dll"},
      {"build/bin/Trevalon.dll", "Trevalon.dll"},
      {std::string(kGbkFolder) + "\\" + kGbkName + "a.hex", std::string(kGbkName) + "a.hex"},
      {std::string("out\\") + kGbkName, kGbkName},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(AnsiFileName(row.path), row.fileName) << row.path;
    EXPECT_EQ(AnsiFromPath(PathFromAnsi(row.path)), row.path);
  }
  EXPECT_EQ(PathFromAnsi(std::string(kGbkFolder) + "\\" + kGbkName).native(), L"\x8868\\\x661E");
}

class AnsiPluginPath : public HostFixture {
 protected:
  void TearDown() override {
    HostFixture::TearDown();  // unloads the copy first
    fs::remove_all(folder);
  }
  fs::path folder = fs::temp_directory_path() / L"\x8868";
};

// The board simulator names snapshots and finds demos by this name.
TEST_F(AnsiPluginPath, APluginIsNamedByItsWholeFileName) {
  fs::create_directories(folder);
  fs::copy_file("Quennet.dll", folder / L"\x661EQuennet.dll", fs::copy_options::overwrite_existing);
  const std::string path = AnsiFromPath(folder / L"\x661EQuennet.dll");
  ASSERT_TRUE(host.Plugins().Load(path.c_str())) << host.Plugins().LastError();
  EXPECT_EQ(std::string(host.Plugins().Name(0)), std::string(kGbkName) + "Quennet.dll");
}

}  // namespace
