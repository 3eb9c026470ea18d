// Every resource id of the full board, read by Trevalon.rc and the C++ alike.
#pragma once

#include "BoardResources.h"
#include "LedColumnResources.h"

// The seven-segment display's static control.
#define IDC_FULLBOARD_DISPLAY 2003

// The key icons also show the pulse switch: released when off, pressed when on.
#define IDI_FULLBOARD_KEY_RELEASED 2002
#define IDI_FULLBOARD_KEY_PRESSED 2003
#define IDB_FULLBOARD_LOGO 2005
#define IDC_FULLBOARD_POINTING_HAND 2007
