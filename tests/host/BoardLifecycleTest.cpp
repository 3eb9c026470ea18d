// A board window's life as the host sees it, for both boards.
#include <cstring>

#include "BoardFixture.h"

namespace {

// Drives a board as the host does and checks what the host can see: the window, the dialog record
// and the log of hooked calls. Toggle opens a closed board and returns its window, or closes an
// open one and returns null, so the number of Toggle calls decides the state a test is in. The
// poll tests move the host's clock between ticks and count the refresh requests that follow. Each
// test runs once per board DLL.
bool SameRect(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// In screen coordinates. A destroyed window would give the zeroed rectangle, so the tests read the
// place before they close the board.
RECT WindowRect(HWND window) {
  RECT rect = {};
  GetWindowRect(window, &rect);
  return rect;
}

class BoardLifecycle : public BoardFixture, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    BoardFixture::SetUp();
    LoadBoard(GetParam());
    hooks.ClearCallLog();
  }
};

TEST_P(BoardLifecycle, MenuItemOpensAndClosesTheBoard) {
  HWND window = Toggle();
  ASSERT_TRUE(IsWindow(window));
  EXPECT_TRUE(IsWindowVisible(window));
  record->openFlag = 1;  // the host's own business; a kill clears it
  EXPECT_EQ(Toggle(), nullptr);
  EXPECT_FALSE(IsWindow(window));
  EXPECT_EQ(record->openFlag, 0u);
  EXPECT_TRUE(IsWindow(Toggle()));
}

TEST_P(BoardLifecycle, KillWithNoBoardOpenChangesNothing) {
  HostDialogRecord before = *record;
  record->kill(record);
  EXPECT_EQ(std::memcmp(&before, record, sizeof before), 0);
}

TEST_P(BoardLifecycle, HostKillClosesTheBoard) {
  HWND window = Toggle();
  RECT placed = WindowRect(window);
  record->kill(record);
  EXPECT_FALSE(IsWindow(window));
  EXPECT_EQ(record->window, nullptr);
  EXPECT_TRUE(SameRect(record->savedRect, placed));
}

// The close box and Esc save the screen rectangle and clear the handle but
// leave the open flag, which only the host's kill clears.
TEST_P(BoardLifecycle, CloseBoxAndEscSaveThePlaceAndKeepTheOpenFlag) {
  for (bool escape : {false, true}) {
    HWND window = Toggle();
    // The left edge is 33 in the close box pass and 34 in the Esc pass, so a rectangle saved by
    // the first cannot pass for the second's.
    SetWindowPos(window, nullptr, 33 + escape, 44, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    RECT placed = WindowRect(window);
    record->openFlag = 7;
    if (escape) {
      SetForegroundWindow(window);
      PressKey(VK_ESCAPE);
    } else {
      SendMessageA(window, WM_SYSCOMMAND, SC_CLOSE, 0);
    }
    EXPECT_FALSE(IsWindow(window)) << "escape " << escape;
    EXPECT_EQ(record->window, nullptr);
    EXPECT_TRUE(SameRect(record->savedRect, placed));
    EXPECT_EQ(record->savedRect.left, 33 + escape);
    EXPECT_EQ(record->openFlag, 7u);
  }
}

TEST_P(BoardLifecycle, EnterKeepsTheBoardOpen) {
  HWND window = Toggle();
  SetForegroundWindow(window);
  PressKey(VK_RETURN);
  SendMessageA(window, WM_COMMAND, IDOK, 0);
  EXPECT_TRUE(IsWindow(window));
  EXPECT_EQ(record->window, window);
}

TEST_P(BoardLifecycle, ReopensAtTheTemplatePosition) {
  RECT first = WindowRect(Toggle());
  SetWindowPos(record->window, nullptr, 300, 200, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  Toggle();
  EXPECT_EQ(record->savedRect.left, 300);
  // savedRect holds the moved place, yet the new window must come up where the first did: the
  // record's rectangle does not steer reopening.
  EXPECT_TRUE(SameRect(WindowRect(Toggle()), first));
}

TEST_P(BoardLifecycle, PollAsksForRefreshesOnlyWhileTheClockStandsStill) {
  Toggle();
  host.SetRunning(true);
  hooks.ClearCallLog();
  Tick();  // the first poll compares with 0: a clock still at 0 is stopped
  EXPECT_EQ(CallsOf("AgsiUpdateWindows").size(), 1u);
  // From 0 to 1000 the clock has moved, so the first of the next two ticks adds no request and the
  // second brings the total from one to two.
  host.AdvanceClock(1000);
  Tick();
  Tick();  // still at 1000: stopped again
  EXPECT_EQ(CallsOf("AgsiUpdateWindows").size(), 2u);
  hooks.ClearCallLog();
  host.AdvanceClock(1);
  Tick();  // moving: one look at the clock and no refresh
  EXPECT_EQ(CallsOf("AgsiGetClock").size(), 1u);
  EXPECT_TRUE(CallsOf("AgsiUpdateWindows").empty());
  hooks.ClearCallLog();
  Tick(2);  // only timer 1 polls
  EXPECT_TRUE(CallsOf("AgsiGetClock").empty());
}

TEST_P(BoardLifecycle, LastClockSurvivesReopening) {
  Toggle();
  host.SetRunning(true);
  host.AdvanceClock(500);
  Tick();  // moving: remembered
  // Closes and reopens. If the remembered clock restarted at 0, 500 would look like movement and
  // the tick below would ask for nothing.
  Toggle();
  Toggle();
  hooks.ClearCallLog();
  Tick();  // the new window's first poll sees the clock where it was
  EXPECT_EQ(CallsOf("AgsiUpdateWindows").size(), 1u);
}

TEST_P(BoardLifecycle, TheRealTimerPolls) {
  host.Boards().SetVirtualTimers(false);
  Toggle();
  hooks.ClearCallLog();
  EXPECT_TRUE(PumpUntil([&] { return CallsOf("AgsiGetClock").size() >= 2; }, 5000));
}

TEST_P(BoardLifecycle, ActivationIsReportedToTheHost) {
  HWND window = Toggle();
  struct Case {
    WPARAM state;
    HWND focus;
  };
  // Inactive and active alternate, so each active case starts from a null focus window and has to
  // set it anew.
  for (const Case& c : {Case{WA_INACTIVE, nullptr}, Case{WA_ACTIVE, window},
                        Case{WA_INACTIVE, nullptr}, Case{WA_CLICKACTIVE, window}}) {
    SendMessageA(window, WM_ACTIVATE, c.state, 0);
    EXPECT_EQ(host.Boards().FocusWindow(), c.focus) << c.state;
  }
}

// Creation fails when the test refuses the dialog window itself.
HHOOK refusingHook = nullptr;
// Windows abandons a creation when a CBT hook returns nonzero for it. Only windows without
// WS_CHILD are refused here.
LRESULT CALLBACK RefuseDialogs(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_CREATEWND) {
    auto* create = reinterpret_cast<CBT_CREATEWNDA*>(lParam);
    if (!(create->lpcs->style & WS_CHILD)) return 1;
  }
  return CallNextHookEx(refusingHook, code, wParam, lParam);
}

TEST_P(BoardLifecycle, AWindowThatCannotBeCreatedLeavesTheRecordClosed) {
  refusingHook = SetWindowsHookExA(WH_CBT, RefuseDialogs, nullptr, GetCurrentThreadId());
  EXPECT_EQ(Toggle(), nullptr);
  // The hook must come off before the second Toggle, which it would refuse as well.
  UnhookWindowsHookEx(refusingHook);
  EXPECT_EQ(record->window, nullptr);
  EXPECT_TRUE(IsWindow(Toggle()));
}

TEST_P(BoardLifecycle, AWindowDestroyedWithoutClosingCanBeOpenedAgain) {
  HWND window = Toggle();
  RECT placed = WindowRect(window);
  DestroyWindow(window);
  EXPECT_EQ(record->window, nullptr);
  EXPECT_TRUE(SameRect(record->savedRect, placed));
  EXPECT_TRUE(IsWindow(Toggle()));
}

// The suffix is the DLL name's first seven characters, "Trevalo" and "Quennet": GoogleTest does
// not allow the dot in a test name.
INSTANTIATE_TEST_SUITE_P(BothBoards, BoardLifecycle,
                         ::testing::Values("Trevalon.dll", "Quennet.dll"),
                         [](const auto& info) { return std::string(info.param).substr(0, 7); });

}  // namespace
