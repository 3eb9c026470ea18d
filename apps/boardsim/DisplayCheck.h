// Whether this session can show windows to anyone: Wine without a display
// makes no windows at all, and Wine's null graphics driver makes windows
// that work but that no one sees.
#pragma once

#include <string>

// Why windows cannot be made here, or "" when they can.
std::string WhyNoWindows();

// Why windows made here would be seen by no one, or "" when they are shown.
std::string WhyWindowsUnseen();
