#pragma once
#include "Wnd.h"

// A static control of a dialog, bound to its item by DDX_Control; derived
// widgets draw it through their own message maps.
class CStatic : public CWnd {};
