#pragma once
#include "BufferedWnd.h"
#include "Static.h"

// A static control whose own drawing (an image the template names, say) is
// kept: its procedure draws it once a size, through WM_PRINTCLIENT, and the
// buffer serves every paint from then on.
class CBufferedStatic : public CBufferedWnd<CStatic> {
 protected:
  int LayerCount() const override { return 1; }
  void DrawLayer(CDC& dc, int) override {
    CallOriginal(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), PRF_CLIENT);
  }
  void DoPaint(CDC&, bool) override {}
};
