#pragma once
#include <windows.h>

#include "MessageMap.h"
#include "WinString.h"

// The module's one application object, a static object of the DLL (or
// program) that links this layer in.
class CWinApp : public CCmdTarget {
 public:
  // With no name, the module file's base name ("Board" for ...\Board.dll).
  explicit CWinApp(const char* appName = nullptr);
  ~CWinApp() override;
  CWinApp(const CWinApp&) = delete;
  CWinApp& operator=(const CWinApp&) = delete;

  HICON LoadIcon(UINT id) const;
  HCURSOR LoadCursor(UINT id) const;
  HCURSOR LoadStandardCursor(LPCSTR id) const;

  const char* m_pszAppName;
  HINSTANCE m_hInstance;

 private:
  CString m_appName;
};

CWinApp* AfxGetApp();
// The handle of the module this layer is linked into, never the host's.
HINSTANCE AfxGetResourceHandle();
// 8-bit text; the caption is the application's name. Help ids are accepted
// for the familiar signature but there is no help system behind them.
int AfxMessageBox(const char* text, UINT type = MB_OK, UINT helpId = 0);
