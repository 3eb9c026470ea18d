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

  // The picture with every key released, the pulse switch off and its LED
  // dark; and with every key pressed, the switch on and the LED lit.
  enum Variant { kAllReleased, kAllPressed, kVariantCount };
  int LayerCount() const override { return kVariantCount; }
  void DrawLayer(CDC& dc, int layer) override;
  void DoPaint(CDC& buffer, bool redrawAll) override;

  int OnCreate(LPCREATESTRUCT create);
  void OnLButtonDown(UINT flags, CPoint point);
  void OnLButtonUp(UINT flags, CPoint point);
  void OnTimer(UINT_PTR id);
  void OnRButtonDown(UINT flags, CPoint point);
  void OnMouseMove(UINT flags, CPoint point);

  DECLARE_MESSAGE_MAP()

 private:
  // What the picture shows of the board's state.
  struct PictureState {
    uint32_t keyDown[kKeyCount] = {};
    bool switchOn = false;
    bool ledLit = false;
    int32_t count = 0;
  };

  void FitControlsToPicture();
  void StepPulseSource();
  PictureState CurrentPicture() const;
  // Invalidates the parts of the picture that changed since the last call.
  void RefreshPicture();
  CRect CountArea() const;

  SevenSegCtrl sevenSeg;
  LedColumnCtrl ledColumn;
  uint32_t pulseLevel = 0;
  uint32_t pulseOn = 0;
  int32_t pulseCount = 0;
  // What the last refresh asked for, and what the buffer shows.
  PictureState refreshed;
  PictureState shown;
};
