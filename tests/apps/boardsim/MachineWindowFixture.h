// The board simulator's window run in the test's process: the host window
// hidden, the debugger with its machine window open, and the run loop on a
// fake wall clock, free-running, so that a run to a goal ends as soon as
// the machine gets there. Commands go to the host window as its menu and
// keys send them; values are read back from the machine window's controls.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "BoardSimFixture.h"
#include "CommandIds.h"
#include "DebugCommands.h"
#include "Debugger.h"
#include "MachineWindow.h"
#include "MainWindow.h"
#include "WallClockRun.h"

class MachineWindowFixture : public BoardSimFixture {
 protected:
  void SetUp() override {
    BoardSimFixture::SetUp();
    simulation = std::make_unique<Simulation>(host);
  }

  // The window run around the simulation as it stands, stopped.
  void OpenWindows() {
    debugger = std::make_unique<Debugger>(host, *simulation);
    machine = std::make_unique<MachineWindow>(*debugger);
    commands = std::make_unique<DebugCommands>(*debugger, *machine);
    window = std::make_unique<MainWindow>(host, *simulation);
    window->SetDebugCommands(commands.get());
    ASSERT_TRUE(window->Create(false));
    run = std::make_unique<WallClockRun>(host, *simulation, [this] { return now += 0.001; });
    run->SetPace(0);
    run->OnRunEnded([this] { debugger->RunEnded(); });
    run->OnRefresh([this] { machine->Refresh(); });
    debugger->OnChange([this] { machine->OnDebuggerChange(); });
    Command(kMachineWindowCommand);
    ASSERT_TRUE(machine->IsOpen());
  }

  void TearDown() override {
    run.reset();
    window.reset();
    commands.reset();
    machine.reset();
    debugger.reset();
    BoardSimFixture::TearDown();
  }

  // Bytes in code memory, as a program loaded there would have them.
  void Place(uint16_t address, std::vector<uint8_t> bytes) {
    std::copy(bytes.begin(), bytes.end(), simulation->Core().State().code.begin() + address);
  }

  // A command as the menu sends it; a run it starts goes on until it ends
  // by itself (or the turns run out).
  void Command(int command) {
    SendMessageW(window->Handle(), WM_COMMAND, command, 0);
    for (int turn = 0; turn < 10000 && simulation->Running(); ++turn) run->Turn();
    Pump();
  }

  std::string Shown(const char* field) const {
    char text[16] = "";
    GetWindowTextA(machine->FieldBox(field), text, sizeof text);
    return text;
  }

  std::wstring StatusLine() const {
    wchar_t text[200] = L"";
    GetWindowTextW(machine->StatusLine(), text, 200);
    return text;
  }

  // Types over what a box shows and presses Enter, as a user does.
  void Type(HWND box, const char* text) {
    SetFocus(box);
    SendMessageW(box, EM_SETSEL, 0, -1);
    for (const char* c = text; *c; ++c) PostMessageW(box, WM_CHAR, *c, 1);
    PostMessageW(box, WM_KEYDOWN, VK_RETURN, 1);
    Pump();
  }

  // The colour a box's text is drawn in, as its parent tells it.
  COLORREF TextColour(HWND box) {
    HDC dc = CreateCompatibleDC(nullptr);
    const bool readOnly = GetWindowLongW(box, GWL_STYLE) & ES_READONLY;
    SendMessageW(machine->Handle(), readOnly ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT,
                 reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(box));
    const COLORREF colour = GetTextColor(dc);
    DeleteDC(dc);
    return colour;
  }

  double now = 1000;
  std::unique_ptr<Debugger> debugger;
  std::unique_ptr<MachineWindow> machine;
  std::unique_ptr<DebugCommands> commands;
  std::unique_ptr<MainWindow> window;
  std::unique_ptr<WallClockRun> run;
};
