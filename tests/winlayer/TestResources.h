#pragma once
// Resource ids of the layer's test program and its probe DLL.
#define IDD_PROBE 100
#define IDC_PANEL 200
#define IDD_MISSING 101
#define IDD_DLL_ONLY 300
#define IDB_DLL_ONLY 301
