/*
 * Wraps one Win32 window whose messages reach the object through the window's user data. Create
 * builds the menu once from the entries the host holds then, so plug-ins must be loaded before it.
 * Commands go back to the host by menu position, and closing the window posts the quit message
 * that ends the message loop.
 */
#include "HostWindow.h"

namespace {

const char kClassName[] = "BoardSimulatorHost";
// Plug-in items are numbered from here by index, clear of kExitItem: the third entry gets 102.
constexpr int kFirstPluginItem = 100;
constexpr int kExitItem = 1;
constexpr int kWidth = 420;
constexpr int kHeight = 120;

}  // namespace

HostWindow::HostWindow(HostSimulator& host) : host(host) {}

HostWindow::~HostWindow() {
  // WM_DESTROY clears the handle, so a window the user closed is not destroyed twice.
  if (window) DestroyWindow(window);
}

bool HostWindow::Create(bool visible) {
  WNDCLASSA windowClass = {};
  windowClass.lpfnWndProc = Procedure;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  windowClass.lpszClassName = kClassName;
  RegisterClassA(&windowClass);
  window = CreateWindowExA(0, kClassName, "8051 Board Simulator", WS_OVERLAPPEDWINDOW,
                           CW_USEDEFAULT, CW_USEDEFAULT, kWidth, kHeight, nullptr, BuildMenu(),
                           windowClass.hInstance, this);
  if (window && visible) ShowWindow(window, SW_SHOWNORMAL);
  return window != nullptr;
}

void HostWindow::SetStatus(const std::string& text) {
  if (text == status) return;
  status = text;
  // Erasing matters: the text is drawn transparently, and an old line would show through the new
  // one.
  InvalidateRect(window, nullptr, TRUE);
}

// The plug-ins' menu texts are code page 936, which the 8-bit menu calls
// take as they stand.
HMENU HostWindow::BuildMenu() {
  HMENU bar = CreateMenu();
  HMENU file = CreatePopupMenu();
  AppendMenuA(file, MF_STRING, kExitItem, "E&xit");
  AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), "&File");
  HMENU boards = CreatePopupMenu();
  for (size_t i = 0; i < host.MenuEntryCount(); ++i) {
    AppendMenuA(boards, MF_STRING, kFirstPluginItem + i, host.MenuEntry(i)->text);
  }
  AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(boards), "&Peripherals");
  peripherals = boards;
  return bar;
}

LRESULT CALLBACK HostWindow::Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTA*>(lParam);
    SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    // Stored here because messages arrive before CreateWindowExA returns, and OnMessage hands the
    // handle to DefWindowProcA.
    reinterpret_cast<HostWindow*>(create->lpCreateParams)->window = hwnd;
  }
  auto* self = reinterpret_cast<HostWindow*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
  return self ? self->OnMessage(message, wParam, lParam)
              : DefWindowProcA(hwnd, message, wParam, lParam);
}

LRESULT HostWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      OnCommand(LOWORD(wParam));
      return 0;
    case WM_INITMENUPOPUP:
      OnInitMenuPopup(reinterpret_cast<HMENU>(wParam));
      return 0;
    case WM_PAINT:
      OnPaint();
      return 0;
    case WM_DESTROY:
      // Messages after this one, such as WM_NCDESTROY, then go to DefWindowProcA with their own
      // handle and no longer to the object.
      SetWindowLongPtrA(window, GWLP_USERDATA, 0);
      window = nullptr;
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcA(window, message, wParam, lParam);
  }
}

void HostWindow::OnCommand(int id) {
  if (id == kExitItem) {
    DestroyWindow(window);
  } else if (id >= kFirstPluginItem && id < kFirstPluginItem + int(host.MenuEntryCount())) {
    host.ChooseMenuItem(id - kFirstPluginItem);
  }
}

// A board's item is checked while its window is open.
void HostWindow::OnInitMenuPopup(HMENU menu) {
  // The message comes for the File menu too.
  if (menu != peripherals) return;
  for (size_t i = 0; i < host.MenuEntryCount(); ++i) {
    const HostDialogRecord* record = host.MenuEntry(i)->dialog;
    // Asked anew each time the menu opens, so no check mark has to be kept up to date. An entry
    // may have no dialog record.
    bool open = record && record->window;
    CheckMenuItem(menu, kFirstPluginItem + i, MF_BYCOMMAND | (open ? MF_CHECKED : MF_UNCHECKED));
  }
}

void HostWindow::OnPaint() {
  PAINTSTRUCT paint;
  // BeginPaint also validates the window; without it WM_PAINT would keep coming.
  HDC dc = BeginPaint(window, &paint);
  SetBkMode(dc, TRANSPARENT);
  TextOutA(dc, 10, 10, status.c_str(), static_cast<int>(status.size()));
  EndPaint(window, &paint);
}
