#pragma once
#include <windows.h>

#include <cstdint>

#include "Dc.h"

// A picture kept off screen from one paint to the next: a 32-bit top-down
// DIB section selected into a memory context of its own.
class KeptPicture {
 public:
  KeptPicture() = default;
  ~KeptPicture() { Release(); }
  KeptPicture(const KeptPicture&) = delete;
  KeptPicture& operator=(const KeptPicture&) = delete;

  // Makes the picture this size unless it already is; true if it was made
  // anew, its pixels then unset. False for an empty size or a failure.
  bool Fit(int width, int height);
  // The module's bitmap resource, at its own size; its pixels are not at
  // hand. False on a failure.
  bool Load(UINT bitmapId);
  // Context first, then its bitmap: deleting the context lets go of the
  // bitmap selected into it, which could not be deleted while selected.
  void Release();

  bool Empty() const { return !m_bitmap.GetSafeHandle(); }
  CDC& Dc() { return m_dc; }
  int Width() const { return m_width; }
  int Height() const { return m_height; }
  // Row after row from the top, 0x00RRGGBB, for a fitted picture. Drawing
  // through the context must be flushed (GdiFlush) before the pixels are
  // read or written.
  uint32_t* Pixels() const { return m_pixels; }

 private:
  CDC m_dc;
  CBitmap m_bitmap;
  uint32_t* m_pixels = nullptr;
  int m_width = 0;
  int m_height = 0;
};
