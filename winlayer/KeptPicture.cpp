/*
 * Builds an off-screen bitmap and its context, by size or from a resource, releasing the old pair
 * first and cleaning up after a failed creation, so that no half-made picture remains.
 */
#include "KeptPicture.h"

bool KeptPicture::Fit(int width, int height) {
  // Only a fitted picture has m_pixels, so a loaded one is rebuilt even at the same size.
  if (m_pixels && width == m_width && height == m_height) return false;
  Release();
  if (width <= 0 || height <= 0) return false;
  if (!m_dc.CreateCompatibleDC(nullptr) || !m_bitmap.CreateTopDownDib(width, height, &m_pixels)) {
    Release();
    return false;
  }
  m_dc.SelectObject(&m_bitmap);
  m_width = width;
  m_height = height;
  return true;
}

bool KeptPicture::Load(UINT bitmapId) {
  Release();
  BITMAP size = {};
  if (!m_dc.CreateCompatibleDC(nullptr) || !m_bitmap.LoadBitmap(bitmapId) ||
      !m_bitmap.GetBitmap(&size)) {
    Release();
    return false;
  }
  m_dc.SelectObject(&m_bitmap);
  m_width = size.bmWidth;
  m_height = size.bmHeight;
  return true;
}

void KeptPicture::Release() {
  m_dc.DeleteDC();
  m_bitmap.DeleteObject();
  m_pixels = nullptr;
  m_width = 0;
  m_height = 0;
}
