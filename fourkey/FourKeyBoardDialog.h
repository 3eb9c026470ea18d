// The four-key board's window: the LED column, four keys held with the left
// mouse button, the schematic and the link to the maker's page.
#pragma once

#include "BoardDialog.h"
#include "FourKeyPorts.h"
#include "LedColumnCtrl.h"

class FourKeyBoardDialog : public BoardDialog {
 public:
  FourKeyBoardDialog(HostMenuEntry* entry, BoardLife& life) : BoardDialog(entry, life) {}
  void UpdateFromPorts() override;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;

  // The picture with every key released, and with every key held.
  enum Variant { kAllReleased, kAllHeld, kVariantCount };
  int LayerCount() const override { return kVariantCount; }
  void DrawLayer(CDC& dc, int layer) override;
  void DoPaint(CDC& buffer, bool redrawAll) override;

  int OnCreate(LPCREATESTRUCT create);
  void OnDestroy();
  void OnLButtonDown(UINT flags, CPoint point);
  void OnLButtonUp(UINT flags, CPoint point);
  void OnMouseMove(UINT flags, CPoint point);
  void OnTimer(UINT_PTR id);

  DECLARE_MESSAGE_MAP()

 private:
  void DrawKeys(CDC& dc, bool held);
  void DrawLink(CDC& dc);
  void KeepControlsClearOfPaintedParts();
  // Invalidates the keys whose state changed since the last call.
  void RefreshKeys();

  LedColumnCtrl ledColumn;
  CBufferedStatic schematic;
  // The key states the last refresh asked for, and those the buffer shows.
  uint32_t refreshedKeys[kFourKeyCount] = {};
  uint32_t shownKeys[kFourKeyCount] = {};
};
