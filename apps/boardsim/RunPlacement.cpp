/*
 * Places the windows of a run on the screen and remembers where they were. PlaceWindows uses the
 * remembered places if the settings know every window of the run, else it lays them out anew, in
 * both cases taking account of the windows of other simulators now running. RememberPlaces writes
 * the places back under the same keys, the run's name and the window's name. A named mutex makes
 * simulators that start together take turns.
 */
#include "RunPlacement.h"

#include <algorithm>
#include <vector>

#include "AnsiPath.h"
#include "MainWindow.h"
#include "WindowPlacement.h"

namespace {

const char kHostWindowName[] = "host";
const wchar_t kPlacementLock[] = L"BoardSimulatorPlacement";
constexpr DWORD kMostWaitMilliseconds = 5000;

struct RunWindow {
  std::string name;
  HWND window;
};

// The host window first, then each open board.
std::vector<RunWindow> WindowsOfRun(const HostSimulator& host, HWND hostWindow) {
  std::vector<RunWindow> windows = {{kHostWindowName, hostWindow}};
  for (size_t i = 0; i < host.Registrations().MenuEntryCount(); ++i) {
    const int plugin = host.Registrations().MenuEntryPlugin(i);
    HWND board = host.Registrations().MenuEntry(i)->dialog->window;
    if (plugin >= 0 && board) windows.push_back({host.Plugins().Name(plugin), board});
  }
  return windows;
}

RECT RectOf(HWND window) {
  RECT rect = {};
  GetWindowRect(window, &rect);
  return rect;
}

SIZE SizeOf(const RECT& rect) { return {rect.right - rect.left, rect.bottom - rect.top}; }

RECT WorkAreaNear(const RECT& rect) {
  MONITORINFO monitor = {};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(MonitorFromRect(&rect, MONITOR_DEFAULTTOPRIMARY), &monitor);
  return monitor.rcWork;
}

struct OtherRuns {
  std::vector<DWORD> processes;
  std::vector<RECT> windows;
};

DWORD ProcessOf(HWND window) {
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  return process;
}

BOOL CALLBACK NoteRun(HWND window, LPARAM context) {
  wchar_t name[64] = {};
  GetClassNameW(window, name, 64);
  // This process is left out, so its own windows do not count as obstacles.
  if (std::wstring(name) == MainWindow::kClassName && ProcessOf(window) != GetCurrentProcessId()) {
    reinterpret_cast<OtherRuns*>(context)->processes.push_back(ProcessOf(window));
  }
  return TRUE;
}

BOOL CALLBACK NoteWindowOfRun(HWND window, LPARAM context) {
  auto* runs = reinterpret_cast<OtherRuns*>(context);
  const bool ofRun = std::find(runs->processes.begin(), runs->processes.end(), ProcessOf(window)) !=
                     runs->processes.end();
  // Hidden and minimised windows take up no room on the screen and are passed over.
  if (ofRun && IsWindowVisible(window) && !IsIconic(window))
    runs->windows.push_back(RectOf(window));
  return TRUE;
}

// What other runs of the board simulator show: every visible window of a
// process that has a host window.
std::vector<RECT> WindowsOfOtherRuns() {
  OtherRuns runs;
  // Two passes are needed: a board may be enumerated before its host window, so the processes must
  // all be known before their windows are gathered.
  EnumWindows(NoteRun, reinterpret_cast<LPARAM>(&runs));
  EnumWindows(NoteWindowOfRun, reinterpret_cast<LPARAM>(&runs));
  return runs.windows;
}

void MoveTo(HWND window, POINT place) {
  SetWindowPos(window, nullptr, place.x, place.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// A host window as wide as the board beneath it, so that the run reads as
// one column, and its status line has room.
void MatchWidth(HWND hostWindow, HWND board) {
  const SIZE host = SizeOf(RectOf(hostWindow));
  // The host window is widened but never narrowed: 420 beside a board of 600 becomes 600, beside
  // one of 300 it stays 420.
  const LONG width = std::max(host.cx, SizeOf(RectOf(board)).cx);
  SetWindowPos(hostWindow, nullptr, 0, 0, width, host.cy,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Where the settings remember every window of the run, or nothing.
bool Remembered(const Settings& settings, const std::string& run,
                const std::vector<RunWindow>& windows, std::vector<RECT>& places) {
  for (const RunWindow& window : windows) {
    auto found = settings.places.find({run, window.name});
    // One unknown window is enough to drop the remembered places, so old and new positions are not
    // mixed. The list may then be partly filled and must not be used.
    if (found == settings.places.end()) return false;
    places.push_back(found->second);
  }
  return true;
}

}  // namespace

std::string RunName(const HostSimulator& host) {
  std::string name;
  for (size_t i = 0; i < host.Plugins().Count(); ++i) {
    if (i > 0) name += "+";
    // Plug-ins "a.dll" and "b.dll" give "a+b". The load order is part of the name, so the same
    // plug-ins in another order have their own places.
    name += AnsiFromPath(PathFromAnsi(host.Plugins().Name(i)).stem());
  }
  return name;
}

void PlaceWindows(const HostSimulator& host, HWND hostWindow, const Settings& settings) {
  HANDLE lock = CreateMutexW(nullptr, FALSE, kPlacementLock);
  // The wait is limited, so a simulator that hangs while holding the mutex delays this one by five
  // seconds at most.
  if (lock) WaitForSingleObject(lock, kMostWaitMilliseconds);
  std::vector<RECT> taken = WindowsOfOtherRuns();
  const std::vector<RunWindow> windows = WindowsOfRun(host, hostWindow);
  std::vector<RECT> remembered;
  if (Remembered(settings, RunName(host), windows, remembered)) {
    const RECT& hostRect = remembered[0];
    // The host window gets its remembered size back before the loop measures it; boards keep the
    // size they opened with, and their remembered rectangles serve for position.
    SetWindowPos(hostWindow, nullptr, 0, 0, SizeOf(hostRect).cx, SizeOf(hostRect).cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    for (size_t i = 0; i < windows.size(); ++i) {
      const RECT& place = remembered[i];
      const SIZE size = SizeOf(RectOf(windows[i].window));
      const POINT kept = KeepOnScreen({place.left, place.top}, size, WorkAreaNear(place), taken);
      MoveTo(windows[i].window, kept);
      // A window already placed counts as taken for those that follow.
      taken.push_back({kept.x, kept.y, kept.x + size.cx, kept.y + size.cy});
    }
  } else {
    // The widening must come before the sizes are measured, or the layout would use the host
    // window's old width.
    if (windows.size() > 1) MatchWidth(hostWindow, windows[1].window);
    RECT work = {};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    std::vector<SIZE> sizes;
    for (const RunWindow& window : windows) sizes.push_back(SizeOf(RectOf(window.window)));
    const std::vector<POINT> places = PlaceRun(work, sizes, taken);
    for (size_t i = 0; i < windows.size(); ++i) MoveTo(windows[i].window, places[i]);
  }
  // The window is shown while the mutex is still held: the next simulator counts visible windows,
  // and would otherwise miss this one.
  ShowWindow(hostWindow, SW_SHOWNORMAL);
  if (lock) {
    ReleaseMutex(lock);
    CloseHandle(lock);
  }
}

void PlaceReopenedBoard(const HostDialogRecord& record) {
  // No window means the menu item closed the board, and a saved rectangle without width means
  // there is no earlier place to return to.
  if (!record.window || record.savedRect.right <= record.savedRect.left) return;
  const RECT& place = record.savedRect;
  const POINT kept =
      KeepOnScreen({place.left, place.top}, SizeOf(RectOf(record.window)), WorkAreaNear(place), {});
  MoveTo(record.window, kept);
}

void RememberPlaces(const HostSimulator& host, const RECT& hostWindow, Settings& settings) {
  const std::string run = RunName(host);
  // The rectangle comes from the caller because the host window may be gone by now. An empty one
  // leaves the place remembered earlier untouched.
  if (hostWindow.right > hostWindow.left) settings.places[{run, kHostWindowName}] = hostWindow;
  for (size_t i = 0; i < host.Registrations().MenuEntryCount(); ++i) {
    const int plugin = host.Registrations().MenuEntryPlugin(i);
    const HostDialogRecord& record = *host.Registrations().MenuEntry(i)->dialog;
    // An open board is measured where it stands; a closed one counts with the rectangle saved in
    // its record.
    const RECT place = record.window ? RectOf(record.window) : record.savedRect;
    if (plugin >= 0 && place.right > place.left) {
      settings.places[{run, host.Plugins().Name(plugin)}] = place;
    }
  }
}
