// The PC keyboard in the board simulator: the key table of the window's
// commands, and the keys as the message loop routes them, to the window's
// commands wherever the focus is and to the keys of a focused board.
#include <set>

#include "BoardSimFixture.h"
#include "CommandKeys.h"
#include "CommandTexts.h"
#include "FullBoardLayout.h"
#include "KeyboardRouting.h"
#include "MainWindow.h"

namespace {

// Plain letters and digits must stay free for the keys of a focused board, so a row without Ctrl
// has to be a function key. The set refuses a key and modifier pair it already holds, which
// catches two rows that share one.
TEST(KeyTable, CommandsHaveOnlyFunctionKeysAndCtrlCombinations) {
  std::set<std::pair<UINT, UINT>> keys;
  for (const CommandKey& row : kCommandKeys) {
    const bool functionKey = row.key >= VK_F1 && row.key <= VK_F24;
    EXPECT_TRUE(functionKey || (row.modifiers & kControl)) << KeyNameOf(row.command).c_str();
    EXPECT_TRUE(keys.insert({row.key, row.modifiers}).second) << "two commands on one key";
    EXPECT_EQ(CommandOfKey(row.key, row.modifiers), row.command);
  }
}

// A command of 0 means the key has none. Modifiers must match exactly: Ctrl+O loads, but
// Ctrl+Shift+O finds nothing.
TEST(KeyTable, FindsEachCommandByItsKeyAndNothingElse) {
  const struct {
    UINT key;
    UINT modifiers;
    int command;
  } cases[] = {
      {VK_F5, kPlainKey, kRunCommand},
      {VK_F5, kShift, kStopCommand},
      {'R', kControl, kResetCommand},
      {'O', kControl, kLoadCommand},
      {VK_F10, kPlainKey, kStepOverCommand},
      {VK_F11, kPlainKey, kStepIntoCommand},
      {VK_F11, kShift, kStepOutCommand},
      {VK_F10, kControl, kRunToCursorCommand},
      {VK_F9, kPlainKey, kToggleBreakCommand},
      {VK_F10, kShift, 0},
      {'R', kPlainKey, 0},
      {'5', kPlainKey, 0},
      {'O', kControl | kShift, 0},
      {VK_F5, kControl, 0},
      {VK_ESCAPE, kPlainKey, 0},
      {VK_RETURN, kPlainKey, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CommandOfKey(c.key, c.modifiers), c.command) << c.key << " " << c.modifiers;
  }
}

// A command without a key, such as exit, has an empty key name, and its menu text then ends
// without the tab.
TEST(KeyTable, MenusAndTheHelpNameTheKeys) {
  EXPECT_EQ(KeyNameOf(kRunCommand), L"F5");
  EXPECT_EQ(KeyNameOf(kStopCommand), L"Shift+F5");
  EXPECT_EQ(KeyNameOf(kResetCommand), L"Ctrl+R");
  EXPECT_EQ(KeyNameOf(kExitCommand), L"");
  // The tests run under a Chinese locale.
  EXPECT_EQ(MenuTextOf(kRunCommand), L"运行(&R)\tF5");
  EXPECT_EQ(MenuTextOf(kExitCommand), L"退出(&X)");
  EXPECT_EQ(PlainTextOf(kLoadCommand), L"载入程序");
}

// Both boards open beside the window, the keyboard routed as in a window run.
class KeyRouting : public BoardSimFixture {
 protected:
  // The order of loading fixes the indices the tests use: Board(0) is the four-key board, Board(1)
  // the one with the keypad. The simulation is set running so that the stop key has something to
  // stop.
  void SetUp() override {
    BoardSimFixture::SetUp();
    simulation = std::make_unique<Simulation>(host);
    std::string message;
    ASSERT_TRUE(simulation->LoadProgram("demos\\quennet-demo.hex", message)) << message;
    Load("Quennet.dll");
    Load("Trevalon.dll");
    window = std::make_unique<MainWindow>(host, *simulation);
    ASSERT_TRUE(window->Create(false));
    routing = std::make_unique<KeyboardRouting>(host, window->Handle());
    for (size_t i = 0; i < 2; ++i) host.Boards().ChooseMenuItem(i);
    Pump();
    simulation->SetRunning(true);
  }

  // The modifiers belong to the thread and would carry over into the next test, so they are let go
  // first. The routing goes before the window whose handle it was given, and the window before the
  // simulation it refers to.
  void TearDown() override {
    SetModifiers(false, false);
    routing.reset();
    window.reset();
    BoardSimFixture::TearDown();
  }

  // Looks the window up anew at each call, so a board that has closed gives null rather than an
  // old handle.
  HWND Board(size_t index) { return host.Registrations().MenuEntry(index)->dialog->window; }

  // The thread's key state, as the keys' messages find it.
  void SetModifiers(bool shift, bool control) {
    BYTE state[256] = {};
    GetKeyboardState(state);
    state[VK_SHIFT] = shift ? 0x80 : 0;
    state[VK_CONTROL] = control ? 0x80 : 0;
    SetKeyboardState(state);
  }

  // Posted, not sent, so that the key passes through the message loop, where the routing sees it.
  // Bit 30 of the last argument says the key was already down, as Windows sets it for a repeat.
  void KeyDown(HWND target, UINT key, bool repeat = false) {
    PostMessageA(target, WM_KEYDOWN, key, repeat ? 0x40000001 : 1);
    Pump();
  }
  void KeyUp(HWND target, UINT key) {
    // Bits 30 and 31 mark a key that was down and is now released; the low word is a repeat count
    // of 1.
    PostMessageA(target, WM_KEYUP, key, 0xC0000001);
    Pump();
  }

  std::unique_ptr<MainWindow> window;
  std::unique_ptr<KeyboardRouting> routing;
};

TEST_F(KeyRouting, CommandKeysWorkOnTheBoardsAndOnTheWindow) {
  SetModifiers(true, false);
  KeyDown(Board(0), VK_F5);
  EXPECT_FALSE(simulation->Running()) << "Shift+F5 on a board";
  SetModifiers(false, false);
  KeyDown(window->Handle(), VK_F5);
  EXPECT_TRUE(simulation->Running()) << "F5 on the window";

  // Reset sets this port to 0xFF, so a zero put here beforehand shows whether a reset took place.
  host.Bus().sfr[0x90] = 0x00;
  KeyDown(window->Handle(), 'R');
  EXPECT_EQ(host.Bus().sfr[0x90], 0x00) << "a plain R is no command";
  SetModifiers(false, true);
  KeyDown(Board(1), 'R');
  EXPECT_EQ(host.Bus().sfr[0x90], 0xFF) << "Ctrl+R resets the chip";
}

// A held key pulls its bit of P3 low: '3' clears bit 3 (0x08), and keypad 5 adds bit 5 (0x20),
// 0x28 together. Releasing '3' gives back only its own bit.
TEST_F(KeyRouting, DigitsPressTheFocusedBoardsKeysWhileHeld) {
  const uint8_t idle = ReadP3();
  KeyDown(Board(0), '3');
  EXPECT_EQ(ReadP3(), idle & ~0x08);
  KeyDown(Board(0), VK_NUMPAD5);
  EXPECT_EQ(ReadP3(), idle & ~0x28);
  KeyUp(Board(0), '3');
  // A repeat must not count as a second press, or the single release below would leave bit 5 low.
  KeyDown(Board(0), VK_NUMPAD5, true);  // the key repeating as it is held
  EXPECT_EQ(ReadP3(), idle & ~0x20);
  KeyUp(Board(1), VK_NUMPAD5);  // comes up where it went down, wherever the focus is now
  EXPECT_EQ(ReadP3(), idle);
  KeyDown(Board(0), '7');  // no key of the four-key board
  EXPECT_EQ(ReadP3(), idle);
}

// The lookup takes the character of a key's label and must answer with the board and the centre of
// that key. A letter without a key, or a window that is no board, finds nothing.
TEST_F(KeyRouting, EachLetterAndDigitOfTheKeypadFindsItsKey) {
  for (const BoardKey& key : fullboard::kKeys) {
    KeyPlace place;
    ASSERT_TRUE(FindKeyOfKeyboard(host, Board(1), key.label[0], place)) << key.label;
    EXPECT_EQ(place.board, Board(1));
    EXPECT_EQ(place.point.x, key.centre.x) << key.label;
    EXPECT_EQ(place.point.y, key.centre.y) << key.label;
  }
  KeyPlace place;
  EXPECT_FALSE(FindKeyOfKeyboard(host, Board(1), 'G', place));
  EXPECT_FALSE(FindKeyOfKeyboard(host, window->Handle(), '5', place));
}

// Escape is in no row of the key table, so it must still reach the board's dialog and close it,
// after which the menu entry holds no window.
TEST_F(KeyRouting, EscapeStillClosesTheBoard) {
  KeyDown(Board(0), VK_ESCAPE);
  EXPECT_EQ(Board(0), nullptr);
}

}  // namespace
