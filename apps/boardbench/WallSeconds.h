// The benchmark's clock: seconds of wall time from the performance counter.
#pragma once

#include <windows.h>

inline double WallSeconds() {
  LARGE_INTEGER now, frequency;
  QueryPerformanceCounter(&now);
  QueryPerformanceFrequency(&frequency);
  return double(now.QuadPart) / double(frequency.QuadPart);
}
