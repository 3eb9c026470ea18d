// What the process holds now: its live GDI objects by type, and its private
// memory. Wine's GetGuiResources is a stub, so the GDI objects are counted
// from the process's handle table, as Wine lays it out, each entry confirmed
// by GetObjectType. The private memory is the commit charge
// (PagefileUsage), which under Wine counts the memory of its unix side too,
// where the GDI objects live.
#pragma once

#include <windows.h>

#include <cstddef>
#include <map>

struct ProcessResources {
  // GetObjectType's type (OBJ_BITMAP, OBJ_MEMDC, ...) -> live objects.
  std::map<DWORD, int> gdiObjects;
  size_t privateBytes = 0;

  static ProcessResources Now();
};
