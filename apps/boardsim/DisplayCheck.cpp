/*
 * Finds out by trial whether windows can be made, and from Wine's registry whether they would be
 * seen. WhyWindowsUnseen builds on WhyNoWindows, so a failure to make windows is reported ahead of
 * the null driver.
 */
#include "DisplayCheck.h"

#include <windows.h>

#include <cstring>

namespace {

// Wine names its graphics drivers in the registry; "null" draws nowhere.
bool NullGraphicsDriver() {
  char driver[64] = {};
  DWORD size = sizeof driver - 1;
  if (RegGetValueA(HKEY_CURRENT_USER, "Software\\Wine\\Drivers", "Graphics", RRF_RT_REG_SZ, nullptr,
                   driver, &size) != ERROR_SUCCESS) {
    // A missing value, or one too long for the buffer, counts as another driver.
    return false;
  }
  // The first name in the list must be exactly "null": "null,x11" matches, "nullx" does not.
  return _strnicmp(driver, "null", 4) == 0 && (driver[4] == '\0' || driver[4] == ',');
}

}  // namespace

std::string WhyNoWindows() {
  HWND probe = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                               GetModuleHandleA(nullptr), nullptr);
  if (probe) {
    DestroyWindow(probe);
    return "";
  }
  return "no windows can be made: there is no display and no graphics driver "
         "(set DISPLAY, or run headless in the null driver's prefix)";
}

std::string WhyWindowsUnseen() {
  std::string cause = WhyNoWindows();
  if (!cause.empty() || !NullGraphicsDriver()) return cause;
  return "no display: the graphics driver is Wine's null driver, whose windows no one sees "
         "(set DISPLAY for a window, or run --headless --run-for SECONDS)";
}
