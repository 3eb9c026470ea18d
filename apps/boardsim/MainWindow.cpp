/*
 * Runs the simulator's main window: menus, status line, program loading and the watch on the
 * loaded file. Windows messages enter Procedure, which finds the MainWindow stored with the handle
 * and passes them to OnMessage; commands go on to OnCommand. A successful load, from a menu or the
 * timer, ends in NoteLoaded, which updates the recent programs and restarts the file watch. The
 * debugger and terminal must be set before Create, since BuildMenu decides there which items
 * exist. WatchBoards and WatchTerminal act when called from outside and compare the present state
 * with what was noted before.
 */
#include "MainWindow.h"

#include <commdlg.h>

#include "AnsiPath.h"
#include "CommandTexts.h"
#include "DebugCommands.h"
#include "HelpBoxes.h"
#include "MiddleEllipsis.h"
#include "OpenBoardList.h"
#include "RunPlacement.h"
#include "TextTable.h"

namespace {

constexpr int kWidth = 420;
constexpr int kRecentWidth = 60;  // characters of a recent program's path in the menu
constexpr UINT_PTR kWatchTimer = 1;
// ProgramWatch wants the same new contents on two checks, so a rebuilt program is loaded on the
// second tick that sees it, half a second after the first.
constexpr UINT kWatchMilliseconds = 500;
constexpr int kHeight = 120;
constexpr POINT kStatusAt = {10, 10};
const wchar_t kStatusSeparator[] = L"  -  ";

// MF_POPUP makes AppendMenuW read its third argument as a menu handle instead of a command number.
// The popup then belongs to the bar and is destroyed with it.
void AppendPopup(HMENU bar, HMENU popup, UINT text) {
  AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), Text(text).c_str());
}

}  // namespace

MainWindow::MainWindow(HostSimulator& host, Simulation& simulation)
    : host(host), simulation(simulation) {}

// A window that goes with its object ends nothing; only the user's closing
// of the window ends the program.
MainWindow::~MainWindow() {
  // After WM_DESTROY the handle is null, so a window the user closed is not destroyed twice.
  if (!window) return;
  // With the pointer cleared first, the WM_DESTROY sent by DestroyWindow goes to DefWindowProcW,
  // so OnMessage posts no quit message and touches no half-destroyed object.
  SetWindowLongPtrW(window, GWLP_USERDATA, 0);
  DestroyWindow(window);
}

bool MainWindow::Create(bool visible) {
  WNDCLASSW windowClass = {};
  windowClass.lpfnWndProc = Procedure;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  // Windows takes a system colour as a brush when its index is raised by one.
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  // RunPlacement recognises the host windows of other running simulators by this class name, so
  // both must use the same constant.
  windowClass.lpszClassName = kClassName;
  RegisterClassW(&windowClass);
  // BuildMenu runs before the window exists, so it may not use the handle. The last argument hands
  // this object to Procedure through WM_NCCREATE.
  window = CreateWindowExW(0, kClassName, Text(IDS_PROGRAM_NAME).c_str(), WS_OVERLAPPEDWINDOW,
                           CW_USEDEFAULT, CW_USEDEFAULT, kWidth, kHeight, nullptr, BuildMenu(),
                           windowClass.hInstance, this);
  if (!window) return false;
  // A program loaded before the window was made did not pass through Load, so it is noted here,
  // before the timer starts checking its file.
  if (!simulation.ProgramPath().empty()) NoteLoaded();
  SetTimer(window, kWatchTimer, kWatchMilliseconds, nullptr);
  // PlaceWindows shows a host window itself once it is in place, so one that is to be placed first
  // can be created hidden.
  if (visible) ShowWindow(window, SW_SHOWNORMAL);
  return true;
}

void MainWindow::SetStatus(const std::wstring& newState, const std::wstring& newProgram) {
  // Unchanged texts cause no repaint, so frequent calls do not make the line flicker.
  if (newState == state && newProgram == program) return;
  state = newState;
  program = newProgram;
  // The background must be erased too: OnPaint draws the text transparently, and the old line
  // would show through the new one.
  InvalidateRect(window, nullptr, TRUE);
}

// The plug-ins' menu texts are code page 936, which the 8-bit menu calls
// take as they stand.
HMENU MainWindow::BuildMenu() {
  // The handles of the File, Simulation and peripherals popups are kept in members, because
  // OnInitMenuPopup tells by them which menu is opening.
  HMENU bar = CreateMenu();
  fileMenu = CreatePopupMenu();
  FillFileMenu();
  AppendPopup(bar, fileMenu, IDS_MENU_FILE);
  simulationMenu = CreatePopupMenu();
  AppendCommandItem(simulationMenu, kRunCommand);
  AppendCommandItem(simulationMenu, kStopCommand);
  AppendCommandItem(simulationMenu, kResetCommand);
  AppendMenuW(simulationMenu, MF_SEPARATOR, 0, nullptr);
  for (const SpeedSetting& setting : kSpeedSettings) {
    AppendCommandItem(simulationMenu, setting.command);
  }
  AppendPopup(bar, simulationMenu, IDS_MENU_SIMULATION);
  if (debug) AppendPopup(bar, DebugCommands::BuildPopup(), IDS_MENU_DEBUG);
  HMENU boards = CreatePopupMenu();
  for (size_t i = 0; i < host.Registrations().MenuEntryCount(); ++i) {
    // The command number carries the entry's index: entry 2 gets kFirstPluginCommand + 2, and
    // OnCommand subtracts the base to find it again. The order of the entries must therefore stay
    // as it was when the menu was built.
    AppendMenuA(boards, MF_STRING, kFirstPluginCommand + i,
                host.Registrations().MenuEntry(i)->text);
  }
  if (terminal) {
    // The separator is left out when no plug-in has an item, so the menu does not begin with a
    // line.
    if (GetMenuItemCount(boards) > 0) AppendMenuW(boards, MF_SEPARATOR, 0, nullptr);
    AppendCommandItem(boards, kTerminalCommand);
  }
  AppendPopup(bar, boards, IDS_MENU_PERIPHERALS);
  peripherals = boards;
  HMENU help = CreatePopupMenu();
  AppendCommandItem(help, kHelpCommand);
  AppendCommandItem(help, kAboutCommand);
  AppendPopup(bar, help, IDS_MENU_HELP);
  return bar;
}

// Load, Reload, the recent programs, Exit; made anew each time it opens, as
// the recent programs change.
void MainWindow::FillFileMenu() {
  while (GetMenuItemCount(fileMenu) > 0) DeleteMenu(fileMenu, 0, MF_BYPOSITION);
  AppendCommandItem(fileMenu, kLoadCommand);
  AppendCommandItem(fileMenu, kReloadCommand);
  AppendMenuW(fileMenu, MF_SEPARATOR, 0, nullptr);
  for (size_t i = 0; i < recent.size(); ++i) {
    const std::wstring path =
        ShortenInMiddle(recent[i].wstring(), kRecentWidth,
                        [](const std::wstring& text) { return int(text.size()); });
    // The shown number starts at 1 while the command number starts at 0: the first program reads 1
    // and has the command kFirstRecentCommand.
    const std::wstring item = Fill(Text(IDS_MENU_RECENT_ITEM), {std::to_wstring(i + 1), path});
    AppendMenuW(fileMenu, MF_STRING, kFirstRecentCommand + i, item.c_str());
  }
  if (!recent.empty()) AppendMenuW(fileMenu, MF_SEPARATOR, 0, nullptr);
  AppendCommandItem(fileMenu, kExitCommand);
}

void MainWindow::SetRecentPrograms(std::vector<std::filesystem::path> programs) {
  recent = std::move(programs);
}

// The program now loaded heads the recent ones, by its whole path, and its
// file is watched.
void MainWindow::NoteLoaded() {
  // Passing an error code keeps absolute from throwing when the path cannot be resolved.
  std::error_code unknown;
  const std::filesystem::path program =
      std::filesystem::absolute(PathFromAnsi(simulation.ProgramPath()), unknown).make_preferred();
  PutFirst(recent, program);
  watch.Watch(program);
}

LRESULT CALLBACK MainWindow::Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // WM_NCCREATE brings the object's address and comes before CreateWindowExW returns. The handle
  // is stored here already, so that messages handled during creation find it set. Messages that
  // arrive even earlier find no object and get the default treatment.
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    reinterpret_cast<MainWindow*>(create->lpCreateParams)->window = hwnd;
  }
  auto* self = reinterpret_cast<MainWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  return self ? self->OnMessage(message, wParam, lParam)
              : DefWindowProcW(hwnd, message, wParam, lParam);
}

LRESULT MainWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:  // from a menu (code 0) or a key (1)
      // A control's notification carries its window handle in lParam; zero means a menu or an
      // accelerator key.
      if (lParam == 0) OnCommand(LOWORD(wParam));
      return 0;
    case WM_INITMENUPOPUP:
      OnInitMenuPopup(reinterpret_cast<HMENU>(wParam));
      return 0;
    case WM_PAINT:
      OnPaint();
      return 0;
    case WM_TIMER:
      // Changed has already taken the new contents as seen, so a file that fails to load brings
      // one error box, not one at every tick.
      if (wParam == kWatchTimer && watch.Changed()) Load(simulation.ProgramPath());
      return 0;
    case WM_WINDOWPOSCHANGED:
      // A minimised or maximised rectangle is passed over, so LastPlace keeps the last ordinary
      // one for RememberPlaces.
      if (!IsIconic(window) && !IsZoomed(window)) GetWindowRect(window, &lastPlace);
      // The default handling must still run, as it is what sends WM_SIZE and WM_MOVE.
      return DefWindowProcW(window, message, wParam, lParam);
    case WM_DESTROY:
      // Later messages, such as WM_NCDESTROY, then bypass this object, and the null handle tells
      // the destructor and WatchBoards that the window is gone.
      SetWindowLongPtrW(window, GWLP_USERDATA, 0);
      window = nullptr;
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}

void MainWindow::OnCommand(int id) {
  // The debugger gets the first look at a command; one it reports as done goes no further.
  if (debug && debug->Do(id, window)) return;
  // The speed is just stored here. Speed() looks up its setting and dereferences the result, so
  // the stored command must be one that SpeedSettingOf knows.
  if (SpeedSettingOf(id)) {
    speed = static_cast<CommandId>(id);
    return;
  }
  switch (id) {
    case kExitCommand:
      DestroyWindow(window);
      return;
    case kLoadCommand:
      LoadProgram();
      return;
    case kReloadCommand:
      Load(simulation.ProgramPath());
      return;
    case kRunCommand:
      simulation.SetRunning(true);
      return;
    case kStopCommand:
      simulation.SetRunning(false);
      return;
    case kResetCommand:
      simulation.Reset();
      return;
    case kHelpCommand:
      ShowHowToUse(window);
      return;
    case kAboutCommand:
      ShowAbout(window);
      return;
    case kTerminalCommand:
      ToggleTerminal();
      return;
  }
  // With three recent programs the valid commands run from kFirstRecentCommand to
  // kFirstRecentCommand + 2, the same numbers FillFileMenu gave out.
  if (id >= kFirstRecentCommand && id < kFirstRecentCommand + int(recent.size())) {
    Load(AnsiFromPath(recent[id - kFirstRecentCommand]));
    return;
  }
  if (id >= kFirstPluginCommand &&
      id < kFirstPluginCommand + int(host.Registrations().MenuEntryCount())) {
    const size_t item = id - kFirstPluginCommand;
    host.Boards().ChooseMenuItem(item);
    // The same item also closes a board; the record then has no window and PlaceReopenedBoard does
    // nothing.
    PlaceReopenedBoard(*host.Registrations().MenuEntry(item)->dialog);
    // Counting again at once keeps WatchBoards from taking a board closed through the menu for one
    // the user closed at its own window.
    openBoards = OpenBoardCount();
  }
}

size_t MainWindow::OpenBoardCount() const {
  size_t open = 0;
  for (size_t i = 0; i < host.Registrations().MenuEntryCount(); ++i) {
    if (host.Registrations().MenuEntry(i)->dialog->window) ++open;
  }
  return open;
}

void MainWindow::ToggleTerminal() {
  if (!terminal) return;
  if (terminal->Visible()) {
    terminal->Hide();
  } else {
    ShowTerminal(true);
  }
}

void MainWindow::ShowTerminal(bool activate) {
  if (!terminal) return;
  // The list starts with one rectangle, the host window's, and grows by one for each open board,
  // so it is never empty.
  std::vector<RECT> beside(1);
  GetWindowRect(window, &beside[0]);
  for (const OpenBoard& board : ListOpenBoards(host)) {
    beside.emplace_back();
    GetWindowRect(board.window, &beside.back());
  }
  terminal->Show(beside, activate);
}

void MainWindow::WatchTerminal() {
  // EverShown keeps a terminal the user has hidden from coming back with the next byte.
  if (terminal && !terminal->EverShown() && terminal->Terminal().Received() > 0) {
    ShowTerminal(false);
  }
}

void MainWindow::WatchBoards() {
  const size_t open = OpenBoardCount();
  // The run ends on the step from some open boards to none. A run that never had a board open
  // keeps going, as openBoards is still 0.
  if (open == 0 && openBoards > 0 && window) DestroyWindow(window);
  openBoards = open;
}

// The open dialog does not check that the file exists: its own box for a
// missing file has no caption. A missing file gets a box of ours, captioned
// with the program's name, and the dialog again.
void MainWindow::LoadProgram() {
  wchar_t path[MAX_PATH] = {};
  std::wstring filter = Text(IDS_LOAD_FILTER);
  // The dialog wants its filter texts separated by zero characters and the list ended by two. The
  // bars become the separators; when the text ends in a bar, c_str() adds the second closing zero.
  for (wchar_t& c : filter) {
    if (c == L'|') c = L'\0';
  }
  const std::wstring title = Text(IDS_LOAD_TITLE);
  OPENFILENAMEW dialog = {};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = window;
  dialog.lpstrFilter = filter.c_str();
  dialog.lpstrFile = path;
  dialog.nMaxFile = MAX_PATH;
  dialog.lpstrTitle = title.c_str();
  dialog.Flags = OFN_HIDEREADONLY;
  // The chosen path stays in the buffer, so after a missing file the dialog opens again with that
  // name filled in. Cancelling ends the loop with nothing loaded.
  while (GetOpenFileNameW(&dialog)) {
    if (GetFileAttributesW(path) != INVALID_FILE_ATTRIBUTES) {
      Load(AnsiFromPath(path));
      return;
    }
    ShowError(Fill(Text(IDS_LOAD_MISSING), {path}));
  }
}

// The loader's message, like everything it says, is English; the box says
// in the user's language what went wrong.
void MainWindow::Load(const std::string& path) {
  std::string message;
  // A failed load returns before NoteLoaded, so the recent programs and the watched file stay as
  // they were.
  if (!simulation.LoadProgram(path, message)) {
    ShowError(Text(IDS_LOAD_FAILED) + L"\n\n" + WideFromAnsi(message));
    return;
  }
  NoteLoaded();
  if (debug) debug->ProgramLoaded();
}

void MainWindow::ShowError(const std::wstring& text) {
  MessageBoxW(window, text.c_str(), Text(IDS_PROGRAM_NAME).c_str(), MB_OK | MB_ICONERROR);
}

// A board's item is checked while its window is open.
void MainWindow::OnInitMenuPopup(HMENU menu) {
  if (menu == fileMenu) FillFileMenu();
  if (menu == simulationMenu) {
    bool running = simulation.Running();
    EnableMenuItem(menu, kRunCommand, MF_BYCOMMAND | (running ? MF_GRAYED : MF_ENABLED));
    EnableMenuItem(menu, kStopCommand, MF_BYCOMMAND | (running ? MF_ENABLED : MF_GRAYED));
    // CheckMenuRadioItem checks one command and clears the others between the first and the last,
    // so the speed commands must have consecutive numbers in the order of kSpeedSettings.
    CheckMenuRadioItem(menu, kSpeedSettings[0].command, std::end(kSpeedSettings)[-1].command, speed,
                       MF_BYCOMMAND);
  }
  if (debug) debug->UpdateMenu(menu);
  if (menu != peripherals) return;
  if (terminal) {
    CheckMenuItem(menu, kTerminalCommand,
                  MF_BYCOMMAND | (terminal->Visible() ? MF_CHECKED : MF_UNCHECKED));
  }
  for (size_t i = 0; i < host.Registrations().MenuEntryCount(); ++i) {
    const HostDialogRecord* record = host.Registrations().MenuEntry(i)->dialog;
    bool open = record && record->window;
    CheckMenuItem(menu, kFirstPluginCommand + i, MF_BYCOMMAND | (open ? MF_CHECKED : MF_UNCHECKED));
  }
}

void MainWindow::OnPaint() {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  RECT client;
  GetClientRect(window, &client);
  SetBkMode(dc, TRANSPARENT);
  const std::wstring lead = state + kStatusSeparator;
  // The texts are measured with the device context they are drawn with, so the widths match the
  // font in use.
  auto widthOf = [dc](const std::wstring& text) {
    SIZE size = {};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    return static_cast<int>(size.cx);
  };
  // The margin is taken off on both sides: a client width of 400, a margin of 10 and a lead of 80
  // leave 300 pixels for the program's name. When not even one character fits beside the ellipsis,
  // the ellipsis stands alone.
  const int room = client.right - 2 * kStatusAt.x - widthOf(lead);
  const std::wstring line = lead + ShortenInMiddle(program, room, widthOf);
  TextOutW(dc, kStatusAt.x, kStatusAt.y, line.c_str(), static_cast<int>(line.size()));
  EndPaint(window, &paint);
}
