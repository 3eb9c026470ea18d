// The eight LEDs that both boards wire to P1, drawn as a column from one
// port value. Active low: a pin at 0 lights its LED.
#pragma once

#include <cstdint>

#include "LedColumnResources.h"
#include "WinLayer.h"

class LedColumnCtrl : public CStatic {
 public:
  LedColumnCtrl() = default;
  ~LedColumnCtrl() override = default;

  // Stores P1 for the next paint; nothing changes on screen until then.
  void SetPortValue(uint8_t value) { portValue = value; }
  // Repaints the whole column without erasing, so updates do not flicker.
  void Refresh();

 protected:
  void OnPaint();

  DECLARE_MESSAGE_MAP()

 private:
  void DrawColumn(CDC& dc, int width, int height) const;

  // The boards always set it before the first paint; all dark until then.
  uint8_t portValue = 0xFF;
};
