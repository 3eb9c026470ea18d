// The one wall clock of the board simulator and its benchmark: monotonic,
// in seconds.
#pragma once

#include <chrono>

inline double WallSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
