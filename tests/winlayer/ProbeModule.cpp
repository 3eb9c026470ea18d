// A DLL that links the layer, as each plug-in does: its resources and its
// application object must be its own, not the loading program's.
#include <WinLayer.h>

#include "TestResources.h"

namespace {
CWinApp probeApp;
}

extern "C" __declspec(dllexport) const char* ProbeAppName() {
  return AfxGetApp() ? AfxGetApp()->m_pszAppName : nullptr;
}

extern "C" __declspec(dllexport) HINSTANCE ProbeResourceHandle() { return AfxGetResourceHandle(); }

extern "C" __declspec(dllexport) BOOL ProbeOpenDialog() {
  CDialog dialog;
  return dialog.Create(IDD_DLL_ONLY);
}

extern "C" __declspec(dllexport) LONG ProbeBitmapWidth() {
  CBitmap bitmap;
  BITMAP info = {};
  if (!bitmap.LoadBitmap(IDB_DLL_ONLY) || !bitmap.GetBitmap(&info)) return -1;
  return info.bmWidth;
}

extern "C" __declspec(dllexport) int ProbeMessageBox(const char* text) {
  return AfxMessageBox(text);
}
