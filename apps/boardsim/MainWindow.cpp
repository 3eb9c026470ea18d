#include "MainWindow.h"

#include <commdlg.h>

namespace {

const char kClassName[] = "BoardSimulatorHost";
constexpr int kFirstPluginItem = 100;
enum Command { kExitItem = 1, kLoadItem, kRunItem, kStopItem, kResetItem, kFreeRunItem };
constexpr int kWidth = 420;
constexpr int kHeight = 120;

}  // namespace

MainWindow::MainWindow(HostSimulator& host, Simulation& simulation)
    : host(host), simulation(simulation) {}

// A window that goes with its object ends nothing; only the user's closing
// of the window ends the program.
MainWindow::~MainWindow() {
  if (!window) return;
  SetWindowLongPtrA(window, GWLP_USERDATA, 0);
  DestroyWindow(window);
}

bool MainWindow::Create(bool visible) {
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

void MainWindow::SetStatus(const std::string& text) {
  if (text == status) return;
  status = text;
  InvalidateRect(window, nullptr, TRUE);
}

// The plug-ins' menu texts are code page 936, which the 8-bit menu calls
// take as they stand.
HMENU MainWindow::BuildMenu() {
  HMENU bar = CreateMenu();
  HMENU file = CreatePopupMenu();
  AppendMenuA(file, MF_STRING, kLoadItem, "&Load program...");
  AppendMenuA(file, MF_SEPARATOR, 0, nullptr);
  AppendMenuA(file, MF_STRING, kExitItem, "E&xit");
  AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), "&File");
  simulationMenu = CreatePopupMenu();
  AppendMenuA(simulationMenu, MF_STRING, kRunItem, "&Run");
  AppendMenuA(simulationMenu, MF_STRING, kStopItem, "&Stop");
  AppendMenuA(simulationMenu, MF_STRING, kResetItem, "R&eset");
  AppendMenuA(simulationMenu, MF_SEPARATOR, 0, nullptr);
  AppendMenuA(simulationMenu, MF_STRING, kFreeRunItem, "&Free-running (as fast as possible)");
  AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(simulationMenu), "&Simulation");
  HMENU boards = CreatePopupMenu();
  for (size_t i = 0; i < host.Registrations().MenuEntryCount(); ++i) {
    AppendMenuA(boards, MF_STRING, kFirstPluginItem + i, host.Registrations().MenuEntry(i)->text);
  }
  AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(boards), "&Peripherals");
  peripherals = boards;
  return bar;
}

LRESULT CALLBACK MainWindow::Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTA*>(lParam);
    SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    reinterpret_cast<MainWindow*>(create->lpCreateParams)->window = hwnd;
  }
  auto* self = reinterpret_cast<MainWindow*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
  return self ? self->OnMessage(message, wParam, lParam)
              : DefWindowProcA(hwnd, message, wParam, lParam);
}

LRESULT MainWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      if (HIWORD(wParam) == 0 && lParam == 0) OnCommand(LOWORD(wParam));
      return 0;
    case WM_INITMENUPOPUP:
      OnInitMenuPopup(reinterpret_cast<HMENU>(wParam));
      return 0;
    case WM_PAINT:
      OnPaint();
      return 0;
    case WM_DESTROY:
      SetWindowLongPtrA(window, GWLP_USERDATA, 0);
      window = nullptr;
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcA(window, message, wParam, lParam);
  }
}

void MainWindow::OnCommand(int id) {
  switch (id) {
    case kExitItem:
      DestroyWindow(window);
      return;
    case kLoadItem:
      LoadProgram();
      return;
    case kRunItem:
      simulation.SetRunning(true);
      return;
    case kStopItem:
      simulation.SetRunning(false);
      return;
    case kResetItem:
      simulation.Reset();
      return;
    case kFreeRunItem:
      freeRunning = !freeRunning;
      return;
  }
  if (id >= kFirstPluginItem &&
      id < kFirstPluginItem + int(host.Registrations().MenuEntryCount())) {
    host.Boards().ChooseMenuItem(id - kFirstPluginItem);
  }
}

void MainWindow::LoadProgram() {
  char path[MAX_PATH] = {};
  OPENFILENAMEA dialog = {};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = window;
  dialog.lpstrFilter = "Intel HEX (*.hex;*.ihx)\0*.hex;*.ihx\0All files\0*.*\0";
  dialog.lpstrFile = path;
  dialog.nMaxFile = MAX_PATH;
  dialog.Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST;
  if (!GetOpenFileNameA(&dialog)) return;
  std::string message;
  if (!simulation.LoadProgram(path, message)) {
    MessageBoxA(window, message.c_str(), "Load program", MB_OK | MB_ICONERROR);
  }
}

// A board's item is checked while its window is open.
void MainWindow::OnInitMenuPopup(HMENU menu) {
  if (menu == simulationMenu) {
    bool running = simulation.Running();
    EnableMenuItem(menu, kRunItem, MF_BYCOMMAND | (running ? MF_GRAYED : MF_ENABLED));
    EnableMenuItem(menu, kStopItem, MF_BYCOMMAND | (running ? MF_ENABLED : MF_GRAYED));
    CheckMenuItem(menu, kFreeRunItem, MF_BYCOMMAND | (freeRunning ? MF_CHECKED : MF_UNCHECKED));
  }
  if (menu != peripherals) return;
  for (size_t i = 0; i < host.Registrations().MenuEntryCount(); ++i) {
    const HostDialogRecord* record = host.Registrations().MenuEntry(i)->dialog;
    bool open = record && record->window;
    CheckMenuItem(menu, kFirstPluginItem + i, MF_BYCOMMAND | (open ? MF_CHECKED : MF_UNCHECKED));
  }
}

void MainWindow::OnPaint() {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  SetBkMode(dc, TRANSPARENT);
  TextOutA(dc, 10, 10, status.c_str(), static_cast<int>(status.size()));
  EndPaint(window, &paint);
}
