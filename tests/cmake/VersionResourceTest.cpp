// Every binary's version resource, read back the way Explorer's file
// properties read it, against the version the code is built with.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "ProjectVersion.h"

namespace {

struct Binary {
  const char* file;
  WORD language;
  DWORD fileType;
};

const Binary kBinaries[] = {
    {"Trevalon.dll", 0x0804, VFT_DLL}, {"Quennet.dll", 0x0804, VFT_DLL},
    {"AgsiHost.dll", 0x0409, VFT_DLL}, {"boardsim.exe", 0x0409, VFT_APP},
    {"run8051.exe", 0x0409, VFT_APP},  {"boardbench.exe", 0x0409, VFT_APP},
};

// Reads the resource once, in the constructor, and answers all queries from that copy. An empty
// data_ stands for failure. The pointers from Fixed and Query point into data_, so they hold only
// as long as the object does; Text and Translations return copies.
class VersionInfo {
 public:
  explicit VersionInfo(const char* file) {
    DWORD unused = 0;
    // The size is 0 if the file can't be found or has no version resource; data_ then stays empty
    // and Present returns false.
    DWORD size = GetFileVersionInfoSizeA(file, &unused);
    data_.resize(size);
    if (size == 0 || !GetFileVersionInfoA(file, 0, size, data_.data())) data_.clear();
  }

  bool Present() const { return !data_.empty(); }

  const VS_FIXEDFILEINFO* Fixed() const {
    return static_cast<const VS_FIXEDFILEINFO*>(Query("\\", sizeof(VS_FIXEDFILEINFO)));
  }

  // The (language, code page) pairs the resource says it has texts in.
  std::vector<std::pair<WORD, WORD>> Translations() const {
    std::vector<std::pair<WORD, WORD>> pairs;
    UINT length = 0;
    void* value = nullptr;
    if (VerQueryValueA(data_.data(), "\\VarFileInfo\\Translation", &value, &length)) {
      auto* words = static_cast<const WORD*>(value);
      // The length is in bytes, so 4 bytes make two words and one pair. Testing i + 1 leaves out a
      // last word without a partner.
      for (UINT i = 0; i + 1 < length / sizeof(WORD); i += 2)
        pairs.emplace_back(words[i], words[i + 1]);
    }
    return pairs;
  }

  std::string Text(WORD language, const char* name) const {
    char path[96];
    // Language 0x0409 and FileVersion give \StringFileInfo\040904B0\FileVersion. 04B0 is code page
    // 1200, Unicode, in hexadecimal.
    wsprintfA(path, "\\StringFileInfo\\%04X04B0\\%s", language, name);
    auto* text = static_cast<const char*>(Query(path, 1));
    // A missing or empty text gives a readable mismatch instead of a null pointer. At 9 characters
    // it also fails the length check on FileDescription.
    return text ? text : "<missing>";
  }

 private:
  void* Query(const char* path, UINT atLeast) const {
    void* value = nullptr;
    UINT length = 0;
    if (!VerQueryValueA(data_.data(), path, &value, &length) || length < atLeast) return nullptr;
    return value;
  }

  std::vector<BYTE> data_;
};

class VersionResource : public ::testing::TestWithParam<Binary> {};

TEST_P(VersionResource, NumbersAreTheProjectVersion) {
  VersionInfo info(GetParam().file);
  ASSERT_TRUE(info.Present());
  const VS_FIXEDFILEINFO* fixed = info.Fixed();
  ASSERT_NE(fixed, nullptr);
  EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
  // MAKELONG takes the low word first, so version 1.2.3 gives 0x00010002 here and 0x00030000 in
  // the low half, whose last word is 0.
  const DWORD high = MAKELONG(kProjectVersionMinor, kProjectVersionMajor);
  const DWORD low = MAKELONG(0, kProjectVersionPatch);
  EXPECT_EQ(fixed->dwFileVersionMS, high);
  EXPECT_EQ(fixed->dwFileVersionLS, low);
  EXPECT_EQ(fixed->dwProductVersionMS, high);
  EXPECT_EQ(fixed->dwProductVersionLS, low);
  EXPECT_EQ(fixed->dwFileType, GetParam().fileType);
}

TEST_P(VersionResource, TextsNameTheVersionWithItsCommitAndTheProduct) {
  const Binary& binary = GetParam();
  VersionInfo info(binary.file);
  ASSERT_TRUE(info.Present());
  using Pair = std::pair<WORD, WORD>;
  // Exactly one pair is expected, and its 1200 is the code page Text puts in its path.
  ASSERT_EQ(info.Translations(), (std::vector<Pair>{{binary.language, 1200}}));
  EXPECT_EQ(info.Text(binary.language, "FileVersion"), kProjectVersion);
  EXPECT_EQ(info.Text(binary.language, "ProductVersion"), kProjectVersion);
  EXPECT_EQ(info.Text(binary.language, "ProductName"), kProjectProductName);
  EXPECT_EQ(info.Text(binary.language, "OriginalFilename"), binary.file);
  EXPECT_GT(info.Text(binary.language, "FileDescription").size(), 20u);
}

// What a user reads from --version is what Explorer shows.
TEST(VersionOption, PrintsTheResourceVersion) {
  for (const char* program : {"boardsim", "run8051"}) {
    const std::string file = std::string(program) + ".exe";
    std::string printed;
    // If the program can't be started, printed lacks the version line and the comparison below
    // fails.
    if (FILE* output = _popen((file + " --version").c_str(), "r")) {
      char buffer[256];
      while (std::fgets(buffer, sizeof buffer, output)) printed += buffer;
      EXPECT_EQ(_pclose(output), 0) << program;
    }
    // The temporary VersionInfo lasts to the end of this statement, long enough for Text to copy
    // the string out.
    const std::string resource = VersionInfo(file.c_str()).Text(0x0409, "FileVersion");
    EXPECT_EQ(printed, std::string(program) + " " + resource + "\n");
  }
}

INSTANTIATE_TEST_SUITE_P(EveryBinary, VersionResource, ::testing::ValuesIn(kBinaries),
                         [](const auto& info) {
                           std::string name = info.param.file;
                           // Test names may not contain a dot, so Trevalon.dll becomes Trevalon.
                           return name.substr(0, name.find('.'));
                         });

}  // namespace
