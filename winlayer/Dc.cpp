/*
 * Wraps GDI calls around one device context handle and tracks whether the object has to delete it.
 * Attach and CreateCompatibleDC fill only an empty object; DeleteDC frees only an owned context,
 * and Detach gives the handle up without freeing it. The drawing calls pass straight through, so
 * their results are GDI's own. CPaintDC borrows the context of BeginPaint for as long as it lives.
 */
#include "Dc.h"

#include "Wnd.h"

CDC::~CDC() { DeleteDC(); }

BOOL CDC::Attach(HDC borrowed) {
  if (m_hDC || !borrowed) return FALSE;
  m_hDC = borrowed;
  m_owned = false;
  return TRUE;
}

// Ownership goes with the handle: after this, deleting a context made by CreateCompatibleDC is up
// to the caller.
HDC CDC::Detach() {
  HDC detached = m_hDC;
  m_hDC = nullptr;
  m_owned = false;
  return detached;
}

BOOL CDC::CreateCompatibleDC(CDC* dc) {
  if (m_hDC) return FALSE;
  m_hDC = ::CreateCompatibleDC(dc ? dc->m_hDC : nullptr);
  m_owned = m_hDC != nullptr;
  return m_owned;
}

BOOL CDC::DeleteDC() {
  // A borrowed context is refused and stays in m_hDC, so the destructor can call this in either
  // case.
  if (!m_hDC || !m_owned) return FALSE;
  const BOOL deleted = ::DeleteDC(m_hDC);
  m_hDC = nullptr;
  m_owned = false;
  return deleted;
}

HPEN CDC::SelectObject(CPen* pen) {
  return static_cast<HPEN>(::SelectObject(m_hDC, pen->GetSafeHandle()));
}

HBRUSH CDC::SelectObject(CBrush* brush) {
  return static_cast<HBRUSH>(::SelectObject(m_hDC, brush->GetSafeHandle()));
}

HBITMAP CDC::SelectObject(CBitmap* bitmap) {
  return static_cast<HBITMAP>(::SelectObject(m_hDC, bitmap->GetSafeHandle()));
}

HFONT CDC::SelectObject(CFont* font) {
  return static_cast<HFONT>(::SelectObject(m_hDC, font->GetSafeHandle()));
}

HGDIOBJ CDC::SelectObject(HGDIOBJ object) { return ::SelectObject(m_hDC, object); }

BOOL CDC::Rectangle(int left, int top, int right, int bottom) {
  return ::Rectangle(m_hDC, left, top, right, bottom);
}

BOOL CDC::Rectangle(const RECT& rect) {
  return ::Rectangle(m_hDC, rect.left, rect.top, rect.right, rect.bottom);
}

BOOL CDC::Ellipse(int left, int top, int right, int bottom) {
  return ::Ellipse(m_hDC, left, top, right, bottom);
}

BOOL CDC::Polygon(const POINT* points, int count) { return ::Polygon(m_hDC, points, count); }

CPoint CDC::MoveTo(int x, int y) {
  // Zeroed first, so a failed call yields (0, 0) rather than an unset point.
  POINT previous = {0, 0};
  ::MoveToEx(m_hDC, x, y, &previous);
  return CPoint(previous.x, previous.y);
}

BOOL CDC::LineTo(int x, int y) { return ::LineTo(m_hDC, x, y); }

BOOL CDC::TextOut(int x, int y, const char* text, int length) {
  return ::TextOutA(m_hDC, x, y, text, length);
}

BOOL CDC::TextOut(int x, int y, const CString& text) {
  return ::TextOutA(m_hDC, x, y, text, text.GetLength());
}

COLORREF CDC::SetTextColor(COLORREF color) { return ::SetTextColor(m_hDC, color); }

int CDC::SetBkMode(int mode) { return ::SetBkMode(m_hDC, mode); }

BOOL CDC::BitBlt(int x, int y, int width, int height, CDC* source, int sourceX, int sourceY,
                 DWORD rop) {
  // A null source fits raster operations that read none, such as PATCOPY.
  return ::BitBlt(m_hDC, x, y, width, height, source ? source->m_hDC : nullptr, sourceX, sourceY,
                  rop);
}

BOOL CDC::StretchBlt(int x, int y, int width, int height, CDC* source, int sourceX, int sourceY,
                     int sourceWidth, int sourceHeight, DWORD rop) {
  return ::StretchBlt(m_hDC, x, y, width, height, source ? source->m_hDC : nullptr, sourceX,
                      sourceY, sourceWidth, sourceHeight, rop);
}

BOOL CDC::DrawIcon(int x, int y, HICON icon) { return ::DrawIcon(m_hDC, x, y, icon); }

SIZE CDC::DrawnIconSize() { return {::GetSystemMetrics(SM_CXICON), ::GetSystemMetrics(SM_CYICON)}; }

// The handle is copied so that EndPaint gets the window BeginPaint had, even if wnd lets go of it
// in between.
CPaintDC::CPaintDC(CWnd* wnd) : m_ps(), m_hWnd(wnd->GetSafeHwnd()) {
  // Attach marks the context as borrowed, since EndPaint and not DeleteDC must release it. If
  // BeginPaint fails, m_hDC stays null.
  Attach(::BeginPaint(m_hWnd, &m_ps));
}

CPaintDC::~CPaintDC() {
  ::EndPaint(m_hWnd, &m_ps);
  // The handle is dead after EndPaint, so it is dropped before the base destructor runs.
  Detach();
}
