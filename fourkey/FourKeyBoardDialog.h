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

  int OnCreate(LPCREATESTRUCT create);
  void OnPaint();
  void OnLButtonDown(UINT flags, CPoint point);
  void OnLButtonUp(UINT flags, CPoint point);
  void OnMouseMove(UINT flags, CPoint point);
  void OnTimer(UINT_PTR id);

  DECLARE_MESSAGE_MAP()

 private:
  void DrawKeys(CDC& dc, CPen& grey, CPen& black);
  HFONT DrawLink(CDC& dc, CFont& font);
  void KeepControlsClearOfPaintedParts();

  LedColumnCtrl ledColumn;
};
