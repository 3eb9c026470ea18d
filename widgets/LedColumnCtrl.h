// The eight LEDs that both boards wire to P1, drawn as a column from one
// port value. Active low: a pin at 0 lights its LED.
#pragma once

#include <cstdint>

#include "LedColumnResources.h"
#include "WinLayer.h"

class LedColumnCtrl : public CBufferedWnd<CStatic> {
 public:
  LedColumnCtrl() = default;
  ~LedColumnCtrl() override = default;

  // Stores P1 for the next paint; nothing changes on screen until then.
  void SetPortValue(uint8_t value) { portValue = value; }
  // Repaints, without erasing, the LEDs whose pins changed since the last
  // Refresh (all of them the first time), and nothing when none did.
  void Refresh();

 protected:
  // The column with every LED lit, and with every LED dark.
  enum Variant { kAllLit, kAllDark, kVariantCount };
  int LayerCount() const override { return kVariantCount; }
  void DrawLayer(CDC& dc, int layer) override;
  void DoPaint(CDC& buffer, bool redrawAll) override;

 private:
  // No port value: nothing refreshed or shown yet.
  static constexpr uint16_t kNoValue = 0x100;

  // The boards always set it before the first paint; all dark until then.
  uint8_t portValue = 0xFF;
  uint16_t refreshedValue = kNoValue;
  uint16_t shownValue = kNoValue;
};
