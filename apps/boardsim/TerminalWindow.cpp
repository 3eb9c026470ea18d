#include "TerminalWindow.h"

#include <algorithm>

#include "AnsiPath.h"
#include "TextTable.h"
#include "WindowPlacement.h"

namespace {

enum TerminalCommand : int { kCopyAllCommand = 1, kPasteCommand, kClearCommand };

struct TerminalMenuItem {
  TerminalCommand command;
  UINT text;  // an IDS_ id of TextIds.h
};

constexpr TerminalMenuItem kEditMenu[] = {
    {kCopyAllCommand, IDS_TERMINAL_COPY_ALL},
    {kPasteCommand, IDS_TERMINAL_PASTE},
    {kClearCommand, IDS_TERMINAL_CLEAR},
};

// Often enough that text seems to appear as it is sent.
constexpr UINT_PTR kRefreshTimer = 1;
constexpr UINT kRefreshMilliseconds = 40;
// Drawing the scroll bar costs more than a row of text, and a whole screen
// more than a few rows: when lines come faster than the refreshes, these go
// a few times a second only, and the simulation keeps its speed.
constexpr DWORD kScrollBarMilliseconds = 500;
constexpr DWORD kWholeScreenMilliseconds = 125;
constexpr int kWheelLines = 3;
constexpr int kFontHeight = 16;  // pixels
const wchar_t kFontFace[] = L"NSimSun";
constexpr int kCursorHeight = 2;
constexpr int kMargin = 4;  // pixels left of the first column

// Enter gives CR, as terminals send it; so does a line end pasted.
std::wstring AsTyped(const std::wstring& text) {
  std::wstring typed;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == L'\n' && i > 0 && text[i - 1] == L'\r') continue;
    typed += text[i] == L'\n' ? L'\r' : text[i];
  }
  return typed;
}

}  // namespace

TerminalScreen::LeadBytes AnsiLeadBytes() {
  TerminalScreen::LeadBytes leads = {};
  for (int byte = 0; byte < 256; ++byte) leads[byte] = IsDBCSLeadByte(static_cast<BYTE>(byte));
  return leads;
}

TerminalWindow::TerminalWindow(SerialTerminal& terminal)
    : terminal(terminal), screen(terminal.Screen()) {}

TerminalWindow::~TerminalWindow() {
  if (window) {
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    DestroyWindow(window);
  }
  if (font) DeleteObject(font);
}

bool TerminalWindow::Create() {
  WNDCLASSW windowClass = {};
  windowClass.lpfnWndProc = Procedure;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.hCursor = LoadCursorA(nullptr, IDC_IBEAM);
  windowClass.lpszClassName = kClassName;
  RegisterClassW(&windowClass);  // fails harmlessly for a second window in one process
  font = CreateFontW(-kFontHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                     OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                     FIXED_PITCH | FF_MODERN, kFontFace);
  HDC screenDc = GetDC(nullptr);
  HGDIOBJ old = SelectObject(screenDc, font);
  TEXTMETRICW metrics = {};
  GetTextMetricsW(screenDc, &metrics);
  GetTextExtentPoint32W(screenDc, L"0", 1, &cell);
  cell.cy = metrics.tmHeight;
  SelectObject(screenDc, old);
  ReleaseDC(nullptr, screenDc);

  const DWORD style = WS_OVERLAPPEDWINDOW | WS_VSCROLL;
  RECT frame = {0, 0,
                kMargin + int(TerminalScreen::kColumns) * cell.cx + GetSystemMetrics(SM_CXVSCROLL),
                kRows * cell.cy};
  AdjustWindowRectEx(&frame, style, TRUE, 0);
  window = CreateWindowExW(0, kClassName, Text(IDS_TERMINAL_TITLE).c_str(), style, CW_USEDEFAULT,
                           CW_USEDEFAULT, frame.right - frame.left, frame.bottom - frame.top,
                           nullptr, BuildMenu(), windowClass.hInstance, this);
  if (!window) return false;
  SetTimer(window, kRefreshTimer, kRefreshMilliseconds, nullptr);
  UpdateScrollBar();
  return true;
}

HMENU TerminalWindow::BuildMenu() const {
  HMENU bar = CreateMenu();
  HMENU edit = CreatePopupMenu();
  for (const TerminalMenuItem& item : kEditMenu) {
    AppendMenuW(edit, MF_STRING, item.command, Text(item.text).c_str());
  }
  AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(edit), Text(IDS_TERMINAL_EDIT).c_str());
  return bar;
}

// The first time at the right of the windows beside it, top edges level;
// after that where the user left it.
void TerminalWindow::Show(const std::vector<RECT>& beside, bool activate) {
  if (!placed && !beside.empty()) {
    RECT own, group = beside[0];
    GetWindowRect(window, &own);
    for (const RECT& other : beside) UnionRect(&group, &group, &other);
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromRect(&group, MONITOR_DEFAULTTONEAREST), &monitor);
    const SIZE size = {own.right - own.left, own.bottom - own.top};
    const POINT place = KeepOnScreen({group.right, beside[0].top}, size, monitor.rcWork, beside);
    SetWindowPos(window, nullptr, place.x, place.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  }
  placed = true;
  ShowWindow(window, activate ? SW_SHOWNORMAL : SW_SHOWNOACTIVATE);
  if (activate) SetForegroundWindow(window);
  RefreshAll();
}

LRESULT CALLBACK TerminalWindow::Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    reinterpret_cast<TerminalWindow*>(create->lpCreateParams)->window = hwnd;
  }
  auto* self = reinterpret_cast<TerminalWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  return self ? self->OnMessage(message, wParam, lParam)
              : DefWindowProcW(hwnd, message, wParam, lParam);
}

LRESULT TerminalWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      OnCommand(LOWORD(wParam));
      return 0;
    case WM_CHAR:
      OnChar(static_cast<wchar_t>(wParam), std::max(1, int(LOWORD(lParam))));
      return 0;
    case WM_KEYDOWN:
      if (OnKeyDown(static_cast<UINT>(wParam))) return 0;
      break;
    case WM_VSCROLL:
      OnScroll(LOWORD(wParam));
      return 0;
    case WM_MOUSEWHEEL: {
      const int notches = GET_WHEEL_DELTA_WPARAM(wParam) / WHEEL_DELTA;
      ScrollTo(uint64_t(std::max<int64_t>(0, int64_t(top) - notches * kWheelLines)));
      return 0;
    }
    case WM_SIZE:
      ScrollTo(following ? BottomTop() : top);
      return 0;
    case WM_TIMER:
      if (wParam == kRefreshTimer) OnTimer();
      return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:  // the cursor shows whether typing goes here
      InvalidateRect(window, nullptr, FALSE);
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT:
      OnPaint();
      return 0;
    case WM_PRINTCLIENT:  // a snapshot
      Paint(reinterpret_cast<HDC>(wParam));
      return 0;
    case WM_CLOSE:
      Hide();
      return 0;
    case WM_DESTROY:
      window = nullptr;
      return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

void TerminalWindow::OnCommand(int id) {
  switch (id) {
    case kCopyAllCommand:
      CopyAll();
      return;
    case kPasteCommand:
      Paste();
      return;
    case kClearCommand:
      terminal.Screen().Clear();
      RefreshAll();
      return;
  }
}

// What is typed goes out as the ANSI code page has it, a Chinese character
// as its two bytes; the view goes back to the latest lines, as a terminal's
// does.
void TerminalWindow::OnChar(wchar_t character, int repeats) {
  const std::string bytes = AnsiFromWide(std::wstring(1, character));
  for (int i = 0; i < repeats; ++i) terminal.Type(bytes);
  following = true;
  Refresh();
  ScrollTo(BottomTop());
}

// The keys that make no character page through the lines kept.
bool TerminalWindow::OnKeyDown(UINT key) {
  switch (key) {
    case VK_PRIOR:
      OnScroll(SB_PAGEUP);
      return true;
    case VK_NEXT:
      OnScroll(SB_PAGEDOWN);
      return true;
    default:
      return false;
  }
}

void TerminalWindow::OnScroll(int request) {
  const int64_t page = RowsShown();
  int64_t line = int64_t(top);
  switch (request) {
    case SB_LINEUP:
      --line;
      break;
    case SB_LINEDOWN:
      ++line;
      break;
    case SB_PAGEUP:
      line -= page;
      break;
    case SB_PAGEDOWN:
      line += page;
      break;
    case SB_TOP:
      line = 0;
      break;
    case SB_BOTTOM:
      line = int64_t(BottomTop());
      break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: {
      SCROLLINFO info = {};
      info.cbSize = sizeof info;
      info.fMask = SIF_TRACKPOS;
      GetScrollInfo(window, SB_VERT, &info);
      line = int64_t(screen.DroppedLines()) + info.nTrackPos;
      break;
    }
    default:
      return;
  }
  ScrollTo(uint64_t(std::max<int64_t>(0, line)));
}

int TerminalWindow::RowsShown() const {
  RECT client;
  GetClientRect(window, &client);
  return std::max(1, int(client.bottom / cell.cy));
}

// The top line that shows the cursor's line last.
uint64_t TerminalWindow::BottomTop() const {
  const uint64_t count = screen.LineCount(), rows = RowsShown();
  return screen.DroppedLines() + (count > rows ? count - rows : 0);
}

// Within the lines kept; at the bottom, the view follows the latest lines.
// The lines still shown move with their pixels; only the rows they leave
// are painted anew.
void TerminalWindow::ScrollTo(uint64_t line) {
  ScrollQuietly(line);
  UpdateScrollBar();
}

void TerminalWindow::ScrollQuietly(uint64_t line) {
  const uint64_t bottom = BottomTop();
  line = std::min(std::max(line, screen.DroppedLines()), bottom);
  following = line == bottom;
  const int64_t rows = int64_t(line) - int64_t(top);
  if (rows != 0 && std::abs(rows) < RowsShown()) {
    ScrollWindowEx(window, 0, int(-rows) * cell.cy, nullptr, nullptr, nullptr, nullptr,
                   SW_INVALIDATE);
  } else if (rows != 0) {
    InvalidateRect(window, nullptr, FALSE);
  }
  top = line;
}

// Lines before the cursor's never change but by going: what is new to
// paint runs from the cursor's line of the last refresh on.
void TerminalWindow::Refresh() {
  if (!Visible() || screen.Changes() == changesShown) return;
  changesShown = screen.Changes();
  const uint64_t changedFrom = std::max(cursorLine, top);
  cursorLine = screen.DroppedLines() + screen.LineCount() - 1;
  ScrollQuietly(following ? BottomTop() : top);
  if (changedFrom < top + RowsShown()) {
    RECT changed;
    GetClientRect(window, &changed);
    changed.top = int(changedFrom - top) * cell.cy;
    InvalidateRect(window, &changed, FALSE);
  }
  if (changedFrom <= top) wholeScreenShown = GetTickCount();
  scrollBarStale = true;
}

// After the window was hidden, or the screen cleared.
void TerminalWindow::RefreshAll() {
  changesShown = screen.Changes();
  cursorLine = screen.DroppedLines() + screen.LineCount() - 1;
  ScrollTo(following ? BottomTop() : top);
  InvalidateRect(window, nullptr, FALSE);
}

void TerminalWindow::OnTimer() {
  const DWORD now = GetTickCount();
  if (now - wholeScreenShown >= kWholeScreenMilliseconds) Refresh();
  if (scrollBarStale && now - scrollBarShown >= kScrollBarMilliseconds) UpdateScrollBar();
}

void TerminalWindow::UpdateScrollBar() {
  SCROLLINFO info = {};
  info.cbSize = sizeof info;
  info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
  info.nMin = 0;
  info.nMax = int(screen.LineCount()) - 1;
  info.nPage = UINT(RowsShown());
  info.nPos = int(top - screen.DroppedLines());
  SetScrollInfo(window, SB_VERT, &info, TRUE);
  scrollBarStale = false;
  scrollBarShown = GetTickCount();
}

void TerminalWindow::OnPaint() {
  PAINTSTRUCT paint;
  HDC target = BeginPaint(window, &paint);
  Paint(target);
  EndPaint(window, &paint);
}

// The rows the target asks for, off screen first, so that lines coming
// fast never flicker.
void TerminalWindow::Paint(HDC target) const {
  RECT client, asked;
  GetClientRect(window, &client);
  if (GetClipBox(target, &asked) == NULLREGION) return;
  const int rowHeight = cell.cy;
  const int firstRow = std::max(0, int(asked.top) / rowHeight);
  const int endRow =
      std::min(int(client.bottom) / rowHeight + 1, (int(asked.bottom) + rowHeight - 1) / rowHeight);
  if (endRow <= firstRow) return;
  const RECT band = {0, 0, client.right, (endRow - firstRow) * cell.cy};
  HDC dc = CreateCompatibleDC(target);
  HBITMAP bitmap = CreateCompatibleBitmap(target, band.right, band.bottom);
  HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
  HGDIOBJ oldFont = SelectObject(dc, font);
  FillRect(dc, &band, GetSysColorBrush(COLOR_WINDOW));
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  SetBkMode(dc, TRANSPARENT);
  const uint64_t first = top - screen.DroppedLines() + firstRow;
  for (int row = 0; row < endRow - firstRow && first + row < screen.LineCount(); ++row) {
    const int y = row * cell.cy;
    PaintLine(dc, screen.Line(first + row), y);
    if (first + row == screen.LineCount() - 1) PaintCursor(dc, y);
  }
  BitBlt(target, 0, firstRow * cell.cy, band.right, band.bottom, dc, 0, 0, SRCCOPY);
  SelectObject(dc, oldFont);
  SelectObject(dc, oldBitmap);
  DeleteObject(bitmap);
  DeleteDC(dc);
}

// Character by character, each at its own columns: a double-byte character
// two cells wide, whatever widths the font gives its glyphs.
void TerminalWindow::PaintLine(HDC dc, const std::string& line, int y) const {
  // A character of the code page makes one UTF-16 unit, two at the most.
  constexpr size_t kMostUnits = 2 * TerminalScreen::kColumns;
  wchar_t glyphs[kMostUnits];
  INT advances[kMostUnits];
  UINT count = 0;
  for (size_t at = 0; at < line.size() && count + 2 <= kMostUnits;) {
    const size_t length = screen.CharacterLength(line, at);
    int units = MultiByteToWideChar(CP_ACP, 0, line.data() + at, int(length), glyphs + count, 2);
    if (units <= 0) {
      glyphs[count] = L'?';
      units = 1;
    }
    advances[count] = int(length) * cell.cx;
    for (int unit = 1; unit < units; ++unit) advances[count + unit] = 0;
    count += UINT(units);
    at += length;
  }
  ExtTextOutW(dc, kMargin, y, 0, nullptr, glyphs, count, advances);
}

// A block where the next character goes while typing goes here; a bar
// under it when the focus is elsewhere.
void TerminalWindow::PaintCursor(HDC dc, int y) const {
  const int x = kMargin + int(screen.CursorColumn()) * cell.cx;
  RECT block = {x, y, x + cell.cx, y + cell.cy};
  if (GetFocus() == window) {
    InvertRect(dc, &block);
  } else {
    RECT bar = {x, y + cell.cy - kCursorHeight, x + cell.cx, y + cell.cy};
    InvertRect(dc, &bar);
  }
}

void TerminalWindow::CopyAll() const {
  const std::wstring text = WideFromAnsi(screen.Text());
  if (!OpenClipboard(window)) return;
  EmptyClipboard();
  const size_t bytes = (text.size() + 1) * sizeof(wchar_t);
  if (HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes)) {
    memcpy(GlobalLock(memory), text.c_str(), bytes);
    GlobalUnlock(memory);
    if (!SetClipboardData(CF_UNICODETEXT, memory)) GlobalFree(memory);
  }
  CloseClipboard();
}

void TerminalWindow::Paste() {
  if (!OpenClipboard(window)) return;
  std::wstring text;
  if (HANDLE memory = GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* data = static_cast<const wchar_t*>(GlobalLock(memory))) {
      text = data;
      GlobalUnlock(memory);
    }
  }
  CloseClipboard();
  terminal.Type(AnsiFromWide(AsTyped(text)));
  following = true;
  ScrollTo(BottomTop());
}
