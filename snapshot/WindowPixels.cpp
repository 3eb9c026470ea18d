/*
 * Copies a window's client area into a bitmap in memory, from which single colours and PNG files
 * are then taken. The constructor does all the GDI work and gives back each handle it takes, so At
 * and SavePng need only the copied pixels and work even after the window is gone.
 */
#include "WindowPixels.h"

#include "PngWriter.h"

WindowPixels::WindowPixels(HWND window, From from) {
  RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  RECT client = {};
  GetClientRect(window, &client);
  width = client.right;
  height = client.bottom;
  // An empty client area leaves no pixels: At then answers CLR_INVALID and SavePng false.
  if (width <= 0 || height <= 0) return;

  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top row first
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HDC screen = GetDC(window);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(memory, bitmap);
  if (from == From::kScreen || GetWindow(window, GW_CHILD)) {
    BitBlt(memory, 0, 0, width, height, screen, 0, 0, SRCCOPY);
  } else {
    SendMessageA(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(memory), PRF_CLIENT);
  }
  // GDI may batch its drawing, so the bits are read only after a flush, and copied before
  // DeleteObject frees them.
  GdiFlush();
  const auto* first = static_cast<const uint32_t*>(bits);
  pixels.assign(first, first + static_cast<size_t>(width) * height);
  SelectObject(memory, old);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(window, screen);
}

COLORREF WindowPixels::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return CLR_INVALID;
  // Red and blue change places: 0x00112233 in the DIB becomes the COLORREF 0x00332211.
  uint32_t rgb = pixels[static_cast<size_t>(y) * width + x] & 0xFFFFFF;
  return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

bool WindowPixels::SavePng(const std::filesystem::path& path) const {
  std::vector<uint8_t> rgb;
  rgb.reserve(pixels.size() * 3);
  for (uint32_t pixel : pixels) {
    rgb.push_back(static_cast<uint8_t>(pixel >> 16));
    rgb.push_back(static_cast<uint8_t>(pixel >> 8));
    rgb.push_back(static_cast<uint8_t>(pixel));
  }
  return WritePng(path, width, height, rgb);
}
