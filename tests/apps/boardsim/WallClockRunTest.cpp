// The window's pacing against a fake wall clock: simulated time keeps pace
// while other message loops run (a message box, a dialog, a menu), and no
// burst follows them or a stall of the whole thread.
#include <functional>

#include "BoardSimFixture.h"
#include "SpeedSettings.h"
#include "WallClockRun.h"

namespace {

double fakeNow = 1000;  // wall seconds
// Another loop's driver moves the fake clock on as fast as real time goes.
constexpr UINT kDriverMilliseconds = 20;
constexpr double kDriverStep = kDriverMilliseconds / 1000.0;
constexpr double kModalSeconds = 1.0;
constexpr double kOwnTurnStep = 0.001;
// Simulated time may trail the wall clock by the last steps not yet run.
constexpr double kTolerance = 0.05;

double modalEnd = 0;
std::function<void()> endModalLoop;

void CALLBACK DriveModalLoop(HWND, UINT, UINT_PTR, DWORD) {
  fakeNow += kDriverStep;
  if (fakeNow >= modalEnd && endModalLoop) {
    endModalLoop();
    endModalLoop = nullptr;
  }
}

BOOL CALLBACK CloseDialog(HWND window, LPARAM) {
  char name[16] = "";
  GetClassNameA(window, name, sizeof name);
  if (std::string(name) == "#32770") PostMessageA(window, WM_COMMAND, IDOK, 0);
  return TRUE;
}

INT_PTR CALLBACK PlainDialog(HWND window, UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_COMMAND && LOWORD(wParam) == IDOK) EndDialog(window, IDOK);
  return message == WM_INITDIALOG;
}

// A dialog template of no controls, in memory.
struct EmptyDialog {
  DLGTEMPLATE head = {WS_POPUP | WS_CAPTION | WS_VISIBLE, 0, 0, 0, 0, 120, 60};
  WORD menu = 0, windowClass = 0, title = 0;
};

struct ModalLoop {
  const char* name;
  void (*open)(HWND owner);
};

const ModalLoop kModalLoops[] = {
    {"MessageBox",
     [](HWND) {
       endModalLoop = [] { EnumThreadWindows(GetCurrentThreadId(), CloseDialog, 0); };
       MessageBoxA(nullptr, "a box", "boardsim", MB_OK);
     }},
    {"Dialog",
     [](HWND owner) {
       endModalLoop = [] { EnumThreadWindows(GetCurrentThreadId(), CloseDialog, 0); };
       static const EmptyDialog dialog;
       DialogBoxIndirectParamA(GetModuleHandleA(nullptr), &dialog.head, owner, PlainDialog, 0);
     }},
    {"Menu",
     [](HWND owner) {
       endModalLoop = [] { EndMenu(); };
       HMENU menu = CreatePopupMenu();
       AppendMenuA(menu, MF_STRING, 1, "&Run");
       SetForegroundWindow(owner);
       TrackPopupMenu(menu, TPM_RETURNCMD, 10, 10, 0, owner, nullptr);
       DestroyMenu(menu);
     }},
};

void PrintTo(const ModalLoop& loop, std::ostream* out) { *out << loop.name; }

class WallClockRunTest : public BoardSimFixture {
 protected:
  void SetUp() override {
    BoardSimFixture::SetUp();
    Start("Quennet.dll", "demos\\quennet-demo.hex");
    simulation->SetRunning(true);
    run = std::make_unique<WallClockRun>(host, *simulation, [] { return fakeNow; });
  }

  void TearDown() override {
    run.reset();
    BoardSimFixture::TearDown();
  }

  // Our own loop's turns, while the fake clock moves on by the seconds given.
  void TurnFor(double seconds, double step = kOwnTurnStep) {
    const double end = fakeNow + seconds;
    while (fakeNow < end) {
      fakeNow += step;
      ASSERT_TRUE(run->Turn());
    }
  }

  // Simulated seconds that pass while the step runs.
  double SimulatedDuring(const std::function<void()>& step) {
    const uint64_t before = simulation->Cycles();
    step();
    return double(simulation->Cycles() - before) / Simulation::kCyclesPerSecond;
  }

  std::unique_ptr<WallClockRun> run;
};

class WallClockRunThroughLoops : public WallClockRunTest,
                                 public ::testing::WithParamInterface<ModalLoop> {};

TEST_P(WallClockRunThroughLoops, KeepsPaceInsideAnotherLoopAndDoesNotBurstAfterIt) {
  TurnFor(0.2);
  modalEnd = fakeNow + kModalSeconds;
  const double start = fakeNow;
  const UINT_PTR driver = SetTimer(nullptr, 0, kDriverMilliseconds, DriveModalLoop);
  const double inside = SimulatedDuring([&] { GetParam().open(record->window); });
  KillTimer(nullptr, driver);
  EXPECT_NEAR(inside, fakeNow - start, kTolerance) << "the simulation stood still";
  ASSERT_TRUE(run->Speed().has_value());
  EXPECT_NEAR(*run->Speed(), 1.0, 0.1);

  EXPECT_NEAR(SimulatedDuring([&] { TurnFor(0.3); }), 0.3, kTolerance) << "a burst after the loop";
}

INSTANTIATE_TEST_SUITE_P(Loops, WallClockRunThroughLoops, ::testing::ValuesIn(kModalLoops),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WallClockRunTest, LetsAStallGoAndMeasuresTheSpeedAfterIt) {
  TurnFor(0.6);
  fakeNow += 5;  // the whole thread held up
  EXPECT_NEAR(SimulatedDuring([&] { TurnFor(0.6); }), 0.6, kTolerance);
  ASSERT_TRUE(run->Speed().has_value());
  EXPECT_NEAR(*run->Speed(), 1.0, 0.1);
}

TEST_F(WallClockRunTest, HasNoSpeedWhileStoppedAndRunsNothing) {
  TurnFor(0.6);
  simulation->SetRunning(false);
  EXPECT_EQ(SimulatedDuring([&] { TurnFor(0.6, 0.05); }), 0.0);
  EXPECT_FALSE(run->Speed().has_value());
  simulation->SetRunning(true);
  EXPECT_NEAR(SimulatedDuring([&] { TurnFor(0.3); }), 0.3, kTolerance) << "stopped time was owed";
}

// Slow motion goes by the wall clock as real time does, a part of it; the
// windows are refreshed as often as at real time.
TEST_F(WallClockRunTest, SlowMotionKeepsItsPartOfRealTime) {
  int refreshes = 0;
  run->OnRefresh([&] { ++refreshes; });
  for (double pace : {1.0, 0.1, 0.01, 0.001}) {
    run->SetPace(pace);
    TurnFor(0.1);
    refreshes = 0;
    EXPECT_NEAR(SimulatedDuring([&] { TurnFor(1.0); }), pace, pace * 0.05 + 10e-6) << pace;
    EXPECT_NEAR(refreshes, 30, 2) << pace;
    ASSERT_TRUE(run->Speed().has_value());
    EXPECT_NEAR(*run->Speed(), pace, pace * 0.1) << pace;
  }
}

TEST(SpeedFigure, HasThreeFiguresThatCount) {
  const struct {
    double speed;
    const char* shown;
  } cases[] = {{1.0, "1.00"},      {0.9996, "1.00"},   {12.345, "12.35"},    {0.1, "0.100"},
               {0.0123, "0.0123"}, {0.001, "0.00100"}, {0.000999, "0.00100"}};
  for (const auto& c : cases) EXPECT_EQ(SpeedFigure(c.speed), c.shown) << c.speed;
}

}  // namespace
