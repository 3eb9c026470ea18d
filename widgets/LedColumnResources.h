// What the LED column asks of the board that shows it: the static control it
// paints and the two LED icons in the board's own resources. Read by the
// resource scripts as well as the C++, so it holds #define lines only.
#pragma once

#define IDC_LED_COLUMN 2021
#define IDI_LED_LIT 2000
#define IDI_LED_DARK 2001
