// The full experiment board's window: the eight-digit display and the P1
// LEDs as child controls, and a picture of its own with the keypad, the
// pulse source's panel and the maker's logo, which links to the maker's page.
#pragma once

#include <cstdint>

#include "BoardDialog.h"
#include "FullBoardPorts.h"
#include "LedColumnCtrl.h"
#include "SevenSegCtrl.h"

class FullBoardDialog : public BoardDialog {
 public:
  FullBoardDialog(HostMenuEntry* entry, BoardLife& life) : BoardDialog(entry, life) {}
  void UpdateFromPorts() override;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;

  int OnCreate(LPCREATESTRUCT create);
  void OnPaint();
  void OnLButtonDown(UINT flags, CPoint point);
  void OnLButtonUp(UINT flags, CPoint point);
  void OnTimer(UINT_PTR id);
  void OnRButtonDown(UINT flags, CPoint point);
  void OnMouseMove(UINT flags, CPoint point);

  DECLARE_MESSAGE_MAP()

 private:
  void FitControlsToPicture();
  void StepPulseSource();

  SevenSegCtrl sevenSeg;
  LedColumnCtrl ledColumn;
  uint32_t pulseLevel = 0;
  uint32_t pulseOn = 0;
  int32_t pulseCount = 0;
};
