#pragma once
#include <windows.h>

#include "MessageMap.h"
#include "PaintKit.h"
#include "Wnd.h"

// Double buffering as a service of the layer: a window built on it supplies
// only its drawing. The base answers WM_PAINT, WM_ERASEBKGND and
// WM_PRINTCLIENT from a picture of the whole client area that it keeps from
// one paint to the next and makes anew only when the size changes, so the
// screen gets finished pixels in one copy and a printed window the same
// pixels as the screen. Beside that buffer the window may keep layers:
// variants of its whole picture, drawn once a size, for the paint to copy
// parts from; a buffer made anew starts as a copy of the first. All of it
// belongs to the one window and goes with it.
template <class Base>
class CBufferedWnd : public Base {
 public:
  using Base::Base;

 protected:
  // How many layers the window keeps.
  virtual int LayerCount() const { return 0; }
  // Draws variant `layer` of the whole picture over the window's own
  // background. Called when the size changes, never in a plain repaint.
  virtual void DrawLayer(CDC& /*dc*/, int /*layer*/) {}
  // Brings the buffer up to date with what the window is to show: every part
  // when `redrawAll` (the buffer was made anew), else whatever changed since
  // the last call. Nothing else is drawn in a paint.
  virtual void DoPaint(CDC& buffer, bool redrawAll) = 0;

  CDC& Layer(int index) { return kit.Picture(1 + index).Dc(); }
  KeptPicture& Buffer() { return kit.Picture(0); }
  // For the pens, brushes and fonts that the window's drawing keeps.
  PaintKit& Kit() { return kit; }

  void OnPaint();
  // The buffer covers the whole client area, so there is nothing to erase.
  BOOL OnEraseBkgnd(CDC*) { return TRUE; }
  LRESULT OnPrintClient(WPARAM dc, LPARAM);
  void WindowDestroyed() override {
    kit.Release();
    Base::WindowDestroyed();
  }

  DECLARE_MESSAGE_MAP()

 private:
  KeptPicture* Render();
  // What the window's own erase puts on the screen, put into a picture.
  void EraseAsTheWindowDoes(CDC& dc) {
    this->CallOriginal(WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);
  }

  PaintKit kit;
};

template <class Base>
void CBufferedWnd<Base>::OnPaint() {
  CPaintDC dc(this);
  if (KeptPicture* buffer = Render()) {
    const RECT& area = dc.m_ps.rcPaint;
    dc.BitBlt(area.left, area.top, area.right - area.left, area.bottom - area.top, &buffer->Dc(),
              area.left, area.top, SRCCOPY);
  }
}

template <class Base>
LRESULT CBufferedWnd<Base>::OnPrintClient(WPARAM dc, LPARAM) {
  if (KeptPicture* buffer = Render()) {
    CDC target(reinterpret_cast<HDC>(dc));
    target.BitBlt(0, 0, buffer->Width(), buffer->Height(), &buffer->Dc(), 0, 0, SRCCOPY);
  }
  return 0;
}

template <class Base>
KeptPicture* CBufferedWnd<Base>::Render() {
  CRect client;
  this->GetClientRect(client);
  KeptPicture& buffer = Buffer();
  const bool madeAnew = buffer.Fit(client.Width(), client.Height());
  if (buffer.Empty()) return nullptr;
  if (madeAnew) {
    for (int layer = 0; layer < LayerCount(); ++layer) {
      KeptPicture& picture = kit.Picture(1 + layer);
      picture.Fit(client.Width(), client.Height());
      EraseAsTheWindowDoes(picture.Dc());
      DrawLayer(picture.Dc(), layer);
    }
    if (LayerCount() > 0) {
      buffer.Dc().BitBlt(0, 0, buffer.Width(), buffer.Height(), &Layer(0), 0, 0, SRCCOPY);
    } else {
      EraseAsTheWindowDoes(buffer.Dc());
    }
  }
  DoPaint(buffer.Dc(), madeAnew);
  return &buffer;
}

// The map's macros read as a list; clang-format would take the template's
// prefix and what follows the map for one expression.
// clang-format off
template <class Base>
BEGIN_MESSAGE_MAP(CBufferedWnd<Base>, Base)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_MESSAGE(WM_PRINTCLIENT, OnPrintClient)
END_MESSAGE_MAP()
