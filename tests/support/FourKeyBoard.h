// The four-key board loaded into a fresh host, with its window's parts at
// hand.
#pragma once

#include "BoardFixture.h"
#include "FourKeyResources.h"

class FourKeyBoard : public BoardFixture {
 protected:
  void SetUp() override {
    BoardFixture::SetUp();
    LoadBoard("Quennet.dll");
  }

  HWND LedColumn() const { return GetDlgItem(record->window, IDC_LED_COLUMN); }
  HMODULE Plugin() const { return host.Plugins().Module(0); }
};
