#include "WindowRun.h"

#include <cstdio>

#include "AnsiPath.h"
#include "ConsoleText.h"
#include "KeyboardRouting.h"
#include "MainWindow.h"
#include "RunPlacement.h"
#include "Settings.h"
#include "TextTable.h"
#include "WallClockRun.h"

namespace {

// "Paused" whenever simulated time does not advance: stopped, or running
// with the clock standing still over the last measure.
void ShowStatus(MainWindow& window, const Simulation& simulation, std::optional<double> speed) {
  std::wstring state = Text(IDS_STATUS_PAUSED);
  if (simulation.Running() && !speed) {
    state = Text(IDS_STATUS_STARTED);
  } else if (simulation.Running() && *speed > 0) {
    char number[32];
    std::snprintf(number, sizeof number, "%.2f", *speed);
    state = Fill(Text(IDS_STATUS_RUNNING), {WideFromAnsi(number)});
  }
  window.SetStatus(state, PathFromAnsi(simulation.ProgramPath()).filename().wstring());
}

}  // namespace

int RunWindow(HostSimulator& host, Simulation& simulation, bool freeRunning) {
  const std::filesystem::path settingsFile = SettingsFile();
  Settings settings = LoadSettings(settingsFile);
  MainWindow window(host, simulation);
  window.SetFreeRunning(freeRunning);
  window.SetRecentPrograms(settings.recent);
  if (!window.Create(false)) {
    PrintF(stderr, "boardsim: cannot create the main window\n");
    return 1;
  }
  PlaceWindows(host, window.Handle(), settings);
  KeyboardRouting keys(host, window.Handle());
  simulation.SetRunning(true);
  WallClockRun run(host, simulation);
  run.OnSpeedMeasured([&] { ShowStatus(window, simulation, run.Speed()); });
  while (run.Turn()) {
    run.SetFreeRunning(window.FreeRunning());
    window.WatchBoards();
  }
  const std::vector<std::filesystem::path>& recent = window.RecentPrograms();
  const bool saved = UpdateSettings(settingsFile, [&](Settings& latest) {
    RememberPlaces(host, window.LastPlace(), latest);
    for (auto program = recent.rbegin(); program != recent.rend(); ++program) {
      PutFirst(latest.recent, *program);
    }
  });
  if (!saved) {
    PrintF(stderr, "boardsim: cannot write the settings file %s\n",
           AnsiFromPath(settingsFile).c_str());
  }
  return 0;
}
