// Every resource id of the four-key board, read by Quennet.rc and the C++
// alike.
#pragma once

#include "BoardResources.h"
#include "LedColumnResources.h"

#define IDI_FOURKEY_KEY_RELEASED 2004
#define IDI_FOURKEY_KEY_HELD 2005
#define IDC_FOURKEY_POINTING_HAND 2006
#define IDB_FOURKEY_SCHEMATIC 2009
// The static control that shows the schematic, loading it from the template.
#define IDC_FOURKEY_SCHEMATIC -1
