// The board window's dialog template, under the same id in both boards'
// resources. Read by the resource scripts as well as the C++, so it holds
// #define lines only.
#pragma once

#define IDD_BOARD 3004
