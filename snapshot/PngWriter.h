// PNG files of 8-bit RGB pictures, compressed by stb_image_write.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

// rgb holds width * height pixels of three bytes, top row first. False if
// the sizes disagree or the file cannot be written whole.
bool WritePng(const std::filesystem::path& path, int width, int height,
              const std::vector<uint8_t>& rgb);
