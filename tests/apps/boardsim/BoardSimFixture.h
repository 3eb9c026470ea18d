// A board simulator run inside the test: our host, the core with a program
// built by the project, the board open, and headless runs in virtual time.
#pragma once

#include <memory>

#include "BoardFixture.h"
#include "FullBoardResources.h"
#include "HeadlessRun.h"
#include "SevenSegReader.h"
#include "Simulation.h"
#include "TextTable.h"

// The popup of a menu bar whose text is that of the id; null if none.
inline HMENU PopupNamed(HMENU bar, UINT text) {
  for (int i = 0; i < GetMenuItemCount(bar); ++i) {
    wchar_t name[64] = {};
    GetMenuStringW(bar, i, name, 64, MF_BYPOSITION);
    if (name == Text(text)) return GetSubMenu(bar, i);
  }
  return nullptr;
}

class BoardSimFixture : public BoardFixture {
 protected:
  void Start(const char* plugin, const char* program) {
    simulation = std::make_unique<Simulation>(host);
    std::string message;
    ASSERT_TRUE(simulation->LoadProgram(program, message)) << message;
    LoadBoard(plugin);
    Toggle();
  }

  void TearDown() override {
    host.Reset();
    simulation.reset();
  }

  // Runs the given simulated seconds with key presses timed from now.
  void RunFor(double seconds, std::vector<KeyPress> presses = {}) {
    BoardSimOptions options;
    options.headless = true;
    options.runFor = seconds;
    options.presses = std::move(presses);
    ASSERT_EQ(RunHeadless(host, *simulation, options), 0);
  }

  uint8_t Sfr(uint8_t address) { return host.Bus().sfr[address]; }
  HWND Item(int id) { return GetDlgItem(record->window, id); }

  // The LEDs the LED column shows lit, as a port value (a 0 bit is lit).
  uint8_t LedsShown() {
    WindowPixels pixels(Item(IDC_LED_COLUMN));
    uint8_t port = 0xFF;
    for (int led = 0; led < 8; ++led) {
      if (SevenSegReader::IsLit(pixels.At(16, 30 * led + 16)))
        port &= static_cast<uint8_t>(~(1u << led));
    }
    return port;
  }

  // The segment bytes the eight-digit display shows, leftmost first.
  std::vector<uint8_t> DigitsShown() {
    return SevenSegReader::Digits(WindowPixels(Item(IDC_FULLBOARD_DISPLAY)));
  }

  std::unique_ptr<Simulation> simulation;
};
