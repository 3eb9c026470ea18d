/*
 * Holds the module's application object in one pointer, which the constructor sets and the
 * destructor clears. Resources load through the handle taken from the image's own base address,
 * and message boxes fall back on the module's file name while no object exists.
 */
#include "App.h"

#include <cstring>

extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace {

CWinApp* theApp = nullptr;

CString ModuleBaseName() {
  char path[MAX_PATH] = "";
  GetModuleFileNameA(AfxGetResourceHandle(), path, sizeof path);
  char* name = path;
  // CharNextA steps over whole characters, so the second byte of a double-byte character is not
  // mistaken for a backslash.
  for (char* p = path; *p; p = CharNextA(p)) {
    if (*p == '\\' || *p == '/' || *p == ':') name = p + 1;
  }
  if (char* dot = std::strrchr(name, '.')) *dot = '\0';
  return CString(name);
}

}  // namespace

CWinApp::CWinApp(const char* appName)
    : m_hInstance(AfxGetResourceHandle()),
      m_appName(appName ? CString(appName) : ModuleBaseName()) {
  m_pszAppName = m_appName;
  theApp = this;
}

CWinApp::~CWinApp() {
  if (theApp == this) theApp = nullptr;
}

HICON CWinApp::LoadIcon(UINT id) const { return ::LoadIconA(m_hInstance, MAKEINTRESOURCEA(id)); }

HCURSOR CWinApp::LoadCursor(UINT id) const {
  return ::LoadCursorA(m_hInstance, MAKEINTRESOURCEA(id));
}

HCURSOR CWinApp::LoadStandardCursor(LPCSTR id) const { return ::LoadCursorA(nullptr, id); }

CWinApp* AfxGetApp() { return theApp; }

HINSTANCE AfxGetResourceHandle() { return reinterpret_cast<HINSTANCE>(&__ImageBase); }

int AfxMessageBox(const char* text, UINT type, UINT /*helpId*/) {
  const CString caption = theApp ? CString(theApp->m_pszAppName) : ModuleBaseName();
  return MessageBoxA(GetActiveWindow(), text, caption, type);
}
