// The pixels a window shows, read back from its surface after it painted:
// what the board simulator saves as a snapshot and what tests look at.
#pragma once

#include <windows.h>

#include <cstdint>
#include <filesystem>
#include <vector>

class WindowPixels {
 public:
  // Paints what is pending, then copies the window's client area. A window
  // without child windows draws it through WM_PRINTCLIENT, which needs no
  // screen and sees past whatever covers the window; one with children is
  // read back from the screen, since Wine's WM_PRINT draws no child's frame,
  // and so is any window when From::kScreen asks for it.
  enum class From { kWindow, kScreen };
  explicit WindowPixels(HWND window, From from = From::kWindow);

  int Width() const { return width; }
  int Height() const { return height; }
  COLORREF At(int x, int y) const;  // 0x00BBGGRR, as GDI gives colours
  bool SavePng(const std::filesystem::path& path) const;

 private:
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;  // 0x00RRGGBB as the DIB holds them, top row first
};
