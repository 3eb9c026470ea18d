// The speeds the board simulator's window runs at, as the Simulation menu
// offers them: slow motion at 1/1000, 1/100 and 1/10 of real time, real
// time, and free-running, as fast as the machine goes.
#pragma once

#include <windows.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "CommandIds.h"
#include "TextIds.h"

struct SpeedSetting {
  CommandId command;
  const char* name;  // on the command line, --speed NAME
  UINT statusText;   // how the status line names it
  double pace;       // simulated seconds per wall second; 0 for free-running
};

constexpr SpeedSetting kSpeedSettings[] = {
    {kThousandthSpeedCommand, "1/1000", IDS_SPEED_THOUSANDTH, 0.001},
    {kHundredthSpeedCommand, "1/100", IDS_SPEED_HUNDREDTH, 0.01},
    {kTenthSpeedCommand, "1/10", IDS_SPEED_TENTH, 0.1},
    {kRealTimeCommand, "1", IDS_SPEED_REAL_TIME, 1.0},
    {kFreeRunCommand, "free", IDS_SPEED_FREE_RUN, 0.0},
};

// The setting of a command, or null for a command that sets no speed.
inline const SpeedSetting* SpeedSettingOf(int command) {
  for (const SpeedSetting& setting : kSpeedSettings) {
    if (setting.command == command) return &setting;
  }
  return nullptr;
}

// A measured speed with three figures that count, so that slow motion reads
// as well as real time: "1.00", "0.0100", "0.00100".
// A figure that rounds up to the next power of ten counts from there.
inline std::string SpeedFigure(double speed) {
  const int magnitude = static_cast<int>(std::floor(std::log10(speed * 1.005)));
  const int decimals = magnitude >= 0 ? 2 : 2 - magnitude;
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, speed);
  return text;
}
