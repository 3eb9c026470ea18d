#pragma once
// The whole window-class layer in one include.
#include "App.h"
#include "BufferedWnd.h"
#include "Dc.h"
#include "Dialog.h"
#include "GdiObject.h"
#include "Geometry.h"
#include "KeptPicture.h"
#include "MessageMap.h"
#include "PaintKit.h"
#include "Static.h"
#include "WinString.h"
#include "Wnd.h"
