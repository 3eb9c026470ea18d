// PNG files decode to exactly the pixels written, are compressed, and go to
// any path; sizes that disagree and paths that cannot be written are refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "PngWriter.h"

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#include <stb_image.h>

namespace {

namespace fs = std::filesystem;

struct Decoded {
  int width = 0, height = 0;
  std::vector<uint8_t> rgb;
};

// Reads the whole file into memory and decodes it there. The stream closes on return, so TearDown
// can delete the file.
Decoded Decode(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  // The extra parentheses keep this from being parsed as a function declaration.
  const std::vector<uint8_t> png((std::istreambuf_iterator<char>(file)),
                                 std::istreambuf_iterator<char>());
  Decoded decoded;
  int channels = 0;
  // The final 3 asks for RGB output whatever the file stores; channels receives the file's own
  // count.
  stbi_uc* pixels = stbi_load_from_memory(png.data(), static_cast<int>(png.size()), &decoded.width,
                                          &decoded.height, &channels, 3);
  // A failed decode gives null and leaves rgb empty, so the caller's pixel comparison fails.
  if (pixels) decoded.rgb.assign(pixels, pixels + decoded.width * decoded.height * 3);
  stbi_image_free(pixels);
  return decoded;
}

class PngWriterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / "png-writer-test";
    // Clears what an interrupted run may have left, so the checks that a file does not exist start
    // from an empty folder.
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }

  fs::path folder;
};

TEST_F(PngWriterTest, DecodesToThePixelsWritten) {
  // Rows that no filter predicts well, and a name beyond any 8-bit code page.
  const int width = 7, height = 5;
  std::vector<uint8_t> rgb;
  // The cast keeps the low byte, so the values wrap: 13, 110, 207, then 304 becomes 48.
  for (int i = 0; i < width * height * 3; ++i) rgb.push_back(static_cast<uint8_t>(i * 97 + 13));
  const fs::path path = folder / L"\x5FEB\x7167 \x00E9.png";
  ASSERT_TRUE(WritePng(path, width, height, rgb));
  const Decoded decoded = Decode(path);
  EXPECT_EQ(decoded.width, width);
  EXPECT_EQ(decoded.height, height);
  EXPECT_EQ(decoded.rgb, rgb);
}

TEST_F(PngWriterTest, FlatPicturesCompress) {
  const int width = 446, height = 446;  // a board's size
  const std::vector<uint8_t> rgb(width * height * 3, 0xC0);
  const fs::path path = folder / "flat.png";
  ASSERT_TRUE(WritePng(path, width, height, rgb));
  // The pixels take 446 * 446 * 3 = 596748 bytes, so the file must stay under 11934.
  EXPECT_LT(fs::file_size(path), rgb.size() / 50);
  EXPECT_EQ(Decode(path).rgb, rgb);
}

TEST_F(PngWriterTest, RefusesWhatItCannotWrite) {
  const std::vector<uint8_t> pixel = {1, 2, 3};
  // Two RGB pixels need 6 bytes and only 3 are given.
  EXPECT_FALSE(WritePng(folder / "short.png", 2, 1, pixel));
  // Here the sizes agree, 0 bytes for 0 pixels, yet an empty picture is still refused.
  EXPECT_FALSE(WritePng(folder / "empty.png", 0, 0, {}));
  // The refusal must leave no file behind, not even an empty one.
  EXPECT_FALSE(fs::exists(folder / "short.png"));
  // The size is right this time; the missing parent folder alone causes the failure, so WritePng
  // must not create it.
  EXPECT_FALSE(WritePng(folder / "no such folder" / "x.png", 1, 1, pixel));
}

}  // namespace
