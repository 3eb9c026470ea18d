#include "PngWriter.h"

#include <fstream>

// Only the encoder into memory: the file is ours to open, by a path that
// may hold any character.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#define STBI_WRITE_NO_STDIO
#include <stb_image_write.h>

namespace {

void Append(void* context, void* data, int size) {
  std::vector<uint8_t>& png = *static_cast<std::vector<uint8_t>*>(context);
  const auto* bytes = static_cast<const uint8_t*>(data);
  png.insert(png.end(), bytes, bytes + size);
}

}  // namespace

bool WritePng(const std::filesystem::path& path, int width, int height,
              const std::vector<uint8_t>& rgb) {
  if (width <= 0 || height <= 0 || rgb.size() != static_cast<size_t>(width) * height * 3) {
    return false;
  }
  std::vector<uint8_t> png;
  if (!stbi_write_png_to_func(Append, &png, width, height, 3, rgb.data(), width * 3)) return false;
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  file.close();
  return !file.fail();
}
