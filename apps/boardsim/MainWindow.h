// The board simulator's main window: File (load, reload, the recent
// programs), Simulation (Run, Stop, Reset, free-running), a menu with the
// plug-ins' items, which open and close their boards, Help, and a line that
// tells the simulation's state.
#pragma once

#include <windows.h>

#include <filesystem>
#include <string>
#include <vector>

#include "CommandIds.h"
#include "HostSimulator.h"
#include "ProgramWatch.h"
#include "Settings.h"
#include "Simulation.h"
#include "SpeedSettings.h"

class DebugCommands;
#include "TerminalWindow.h"

class MainWindow {
 public:
  static constexpr const wchar_t* kClassName = L"BoardSimulatorHost";

  MainWindow(HostSimulator& host, Simulation& simulation);
  ~MainWindow();
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  bool Create(bool visible);
  HWND Handle() const { return window; }
  // The state of the simulation and the program's file name, which is
  // shortened in its middle when the line is too narrow for it.
  void SetStatus(const std::wstring& state, const std::wstring& program);
  // The speed chosen in the Simulation menu; real time to begin with.
  const SpeedSetting& Speed() const { return *SpeedSettingOf(speed); }
  void SetSpeed(CommandId command) { speed = command; }
  // The debugger's menu and commands, set before Create; without, the
  // window has neither.
  void SetDebugCommands(DebugCommands* commands) { debug = commands; }
  // Where the window was last, neither minimised nor maximised; still known
  // once it is gone.
  const RECT& LastPlace() const { return lastPlace; }
  // Ends the run once the user has closed its last open board at the
  // board's own window; boards closed from the menu leave the run going.
  void WatchBoards();
  // The programs loaded last, most recent first, which the File menu offers
  // again. Every program loaded joins them, the first one too, and the file
  // of the one loaded is watched: when it changes, it is loaded anew.
  void SetRecentPrograms(std::vector<std::filesystem::path> programs);
  const std::vector<std::filesystem::path>& RecentPrograms() const { return recent; }
  // The serial terminal's window, which the Peripherals menu opens and
  // closes after the boards; set before Create.
  void SetTerminal(TerminalWindow* terminalWindow) { terminal = terminalWindow; }
  // Beside the host window and the open boards.
  void ShowTerminal(bool activate);
  // Shows the terminal, leaving the focus where it is, the first time the
  // program sends a byte, unless it has been shown before.
  void WatchTerminal();

 private:
  static LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
  void OnCommand(int id);
  void LoadProgram();
  void Load(const std::string& path);
  // A message box captioned with the program's name.
  void ShowError(const std::wstring& text);
  void OnInitMenuPopup(HMENU menu);
  void OnPaint();
  HMENU BuildMenu();
  void FillFileMenu();
  void NoteLoaded();
  size_t OpenBoardCount() const;
  void ToggleTerminal();

  HostSimulator& host;
  Simulation& simulation;
  HWND window = nullptr;
  HMENU fileMenu = nullptr;
  HMENU simulationMenu = nullptr;
  CommandId speed = kRealTimeCommand;
  DebugCommands* debug = nullptr;
  HMENU peripherals = nullptr;
  std::wstring state;
  std::wstring program;
  RECT lastPlace = {};
  size_t openBoards = 0;
  std::vector<std::filesystem::path> recent;
  ProgramWatch watch;
  TerminalWindow* terminal = nullptr;
};
