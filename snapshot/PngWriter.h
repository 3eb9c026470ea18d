// A minimal PNG encoder: 8-bit RGB, stored (uncompressed) deflate blocks.
// Snapshots are for looking at, so size matters less than needing nothing.
#pragma once

#include <cstdint>
#include <vector>

// rgb holds width * height pixels of three bytes, top row first.
bool WritePng(const char* path, int width, int height, const std::vector<uint8_t>& rgb);
