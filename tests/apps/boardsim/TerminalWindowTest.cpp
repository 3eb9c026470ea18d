// The serial terminal's window through the messages a user's actions send,
// with the serial demo running on the core: what is typed reaches the
// program's receiver in order, however fast; what the program sends shows;
// the Edit menu copies, pastes and clears; the view stays where it was
// scrolled back to. The host's Peripherals menu opens and closes it, and it
// opens by itself once when the program first sends.
#include <windows.h>

#include <string>
#include <vector>

#include "AnsiPath.h"
#include "BoardSimFixture.h"
#include "CommandIds.h"
#include "MainWindow.h"
#include "SevenSegReader.h"
#include "TerminalWindow.h"
#include "TextTable.h"

namespace {

const std::string kGreeting =
    "8051 serial demo: type a line and press Enter; it comes back in upper case.";

class TerminalWindowTest : public BoardSimFixture {
 protected:
  void SetUp() override {
    BoardSimFixture::SetUp();
    simulation = std::make_unique<Simulation>(host);
    std::string message;
    ASSERT_TRUE(simulation->LoadProgram("demos\\serial-demo.hex", message)) << message;
    simulation->AttachSerial(&terminal);
    ASSERT_TRUE(window.Create());
    window.Show({}, false);
    simulation->SetRunning(true);
    RunFor(0.3);
  }

  void RunFor(double seconds) {
    simulation->RunUntil(simulation->Cycles() + uint64_t(seconds * Simulation::kCyclesPerSecond));
    window.Refresh();
  }

  void Type(const std::wstring& text) {
    for (wchar_t c : text) SendMessageW(window.Handle(), WM_CHAR, c, 1);
  }

  // Chooses the item of the window's Edit menu with that text.
  void Choose(UINT text) {
    HMENU edit = PopupNamed(GetMenu(window.Handle()), IDS_TERMINAL_EDIT);
    ASSERT_NE(edit, nullptr);
    for (int i = 0; i < GetMenuItemCount(edit); ++i) {
      wchar_t item[64] = {};
      GetMenuStringW(edit, i, item, 64, MF_BYPOSITION);
      if (item == Text(text)) {
        SendMessageW(window.Handle(), WM_COMMAND, GetMenuItemID(edit, i), 0);
        return;
      }
    }
    FAIL() << "no item " << text;
  }

  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    const TerminalScreen& screen = terminal.Screen();
    for (size_t i = 0; i < screen.LineCount(); ++i) lines.push_back(screen.Line(i));
    return lines;
  }

  // Whether any pixel of the band of rows [top, bottom) is drawn in the
  // text's colour, the cursor's columns left out.
  bool Inked(int top, int bottom, int left = 0) {
    WindowPixels pixels(window.Handle());
    for (int y = top; y < bottom && y < pixels.Height(); ++y) {
      for (int x = left; x < pixels.Width(); ++x) {
        if (pixels.At(x, y) == GetSysColor(COLOR_WINDOWTEXT)) return true;
      }
    }
    return false;
  }

  std::wstring Clipboard() {
    std::wstring text;
    if (!OpenClipboard(nullptr)) return text;
    if (HANDLE memory = GetClipboardData(CF_UNICODETEXT)) {
      text = static_cast<const wchar_t*>(GlobalLock(memory));
      GlobalUnlock(memory);
    }
    CloseClipboard();
    return text;
  }

  void SetClipboard(const std::wstring& text) {
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    const size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    memcpy(GlobalLock(memory), text.c_str(), bytes);
    GlobalUnlock(memory);
    SetClipboardData(CF_UNICODETEXT, memory);
    CloseClipboard();
  }

  SerialTerminal terminal{AnsiLeadBytes(), [this] { simulation->SerialInputArrived(); }};
  TerminalWindow window{terminal};
};

// A line typed all at once, far faster than the line carries it: every byte
// waits its turn, a Chinese character as its two bytes in code page 936.
TEST_F(TerminalWindowTest, TypedKeysReachTheReceiverInOrder) {
  EXPECT_EQ(Lines(), (std::vector<std::string>{kGreeting, "> "}));
  Type(L"hello, 你好 world\r");
  SendMessageW(window.Handle(), WM_CHAR, L'!', 3);  // a key held: three repeats in one message
  EXPECT_EQ(terminal.Waiting(), Gbk(L"hello, 你好 world\r!!!").size());
  RunFor(0.5);
  EXPECT_EQ(terminal.Waiting(), 0u);
  const std::string hello = Gbk(L"hello, 你好 world"), upper = Gbk(L"HELLO, 你好 WORLD");
  EXPECT_EQ(Lines(), (std::vector<std::string>{kGreeting, "> " + hello, upper, "> !!!"}));
}

TEST_F(TerminalWindowTest, ShowsWhatTheProgramSendsAndClears) {
  const int rows = TerminalWindow::kRows;
  RECT client;
  GetClientRect(window.Handle(), &client);
  const int row = client.bottom / rows;
  EXPECT_TRUE(Inked(0, row));  // the greeting
  EXPECT_FALSE(Inked(2 * row, client.bottom));
  Type(L"abc\r");
  RunFor(0.2);
  EXPECT_TRUE(Inked(2 * row, 3 * row));  // the line in upper case

  Choose(IDS_TERMINAL_CLEAR);
  EXPECT_EQ(Lines(), std::vector<std::string>{""});
  const int pastCursor = row;  // a cell is narrower than it is tall
  EXPECT_FALSE(Inked(0, client.bottom, pastCursor));
}

TEST_F(TerminalWindowTest, CopiesAllAndPastesAsTyped) {
  Type(L"你好\r");
  RunFor(0.2);
  Choose(IDS_TERMINAL_COPY_ALL);
  EXPECT_EQ(Clipboard(), WideFromAnsi(kGreeting) + L"\r\n> 你好\r\n你好\r\n> ");

  // Line ends as Windows and others write them each go as Enter.
  SetClipboard(L"abc\r\ndef\nx");
  Choose(IDS_TERMINAL_PASTE);
  EXPECT_EQ(terminal.Waiting(), 9u);
  RunFor(0.3);
  const std::vector<std::string> lines = Lines();
  EXPECT_EQ(std::vector<std::string>(lines.end() - 4, lines.end()),
            (std::vector<std::string>{"ABC", "> def", "DEF", "> x"}));
}

// Scrolled back, the view stays on its lines while more come; typing goes
// back to the latest, as on a terminal.
TEST_F(TerminalWindowTest, ScrolledBackTheViewStays) {
  auto sendLines = [&](int count) {
    for (int i = 0; i < count; ++i) {
      for (char c : std::to_string(i) + "\r\n") terminal.Transmitted(uint8_t(c));
    }
    window.Refresh();
  };
  sendLines(100);
  const uint64_t bottom = window.TopLine();
  EXPECT_EQ(bottom, terminal.Screen().LineCount() - TerminalWindow::kRows);
  SendMessageW(window.Handle(), WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), 0);
  EXPECT_EQ(window.TopLine(), bottom - 3);
  sendLines(10);
  EXPECT_EQ(window.TopLine(), bottom - 3);
  SendMessageW(window.Handle(), WM_VSCROLL, SB_TOP, 0);
  EXPECT_EQ(window.TopLine(), 0u);
  Type(L"x");
  EXPECT_EQ(window.TopLine(), terminal.Screen().LineCount() - TerminalWindow::kRows);
}

// Lines coming while the view follows them move up on screen, and only the
// rows they leave are painted anew: what the screen ends up showing is what
// a whole paint would show.
TEST_F(TerminalWindowTest, PaintsOnlyWhatChangedAndShowsItAll) {
  for (int burst = 0; burst < 21; ++burst) {
    for (int i = 0; i <= burst % 4; ++i) {
      const std::string line = "burst " + std::to_string(burst) + " line " + std::to_string(i);
      for (char c : line + "\r\n") terminal.Transmitted(uint8_t(c));
    }
    for (char c : std::string("part")) terminal.Transmitted(uint8_t(c));
    window.Refresh();
    UpdateWindow(window.Handle());
  }
  WindowPixels screen(window.Handle(), WindowPixels::From::kScreen);
  WindowPixels whole(window.Handle());
  ASSERT_EQ(screen.Width(), whole.Width());
  int differing = 0;
  for (int y = 0; y < whole.Height(); ++y) {
    for (int x = 0; x < whole.Width(); ++x) differing += screen.At(x, y) != whole.At(x, y);
  }
  EXPECT_EQ(differing, 0);
  EXPECT_TRUE(Inked(0, whole.Height()));
}

TEST_F(TerminalWindowTest, PeripheralsMenuOpensAndClosesIt) {
  Load("Quennet.dll");
  window.Hide();
  MainWindow main(host, *simulation);
  main.SetTerminal(&window);
  ASSERT_TRUE(main.Create(false));
  HMENU peripherals = PopupNamed(GetMenu(main.Handle()), IDS_MENU_PERIPHERALS);
  ASSERT_NE(peripherals, nullptr);
  ASSERT_EQ(GetMenuItemCount(peripherals), 3);  // the board, a separator, the terminal
  EXPECT_EQ(GetMenuItemID(peripherals, 2), UINT(kTerminalCommand));
  for (bool open : {true, false}) {
    SendMessageW(main.Handle(), WM_COMMAND, kTerminalCommand, 0);
    EXPECT_EQ(window.Visible(), open);
    SendMessageW(main.Handle(), WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(peripherals), 2);
    EXPECT_EQ((GetMenuState(peripherals, kTerminalCommand, MF_BYCOMMAND) & MF_CHECKED) != 0, open);
  }
}

// Once: a terminal the user closed stays closed.
TEST_F(TerminalWindowTest, OpensByItselfWhenTheProgramFirstSends) {
  SerialTerminal quiet(AnsiLeadBytes(), nullptr);
  TerminalWindow hidden(quiet);
  ASSERT_TRUE(hidden.Create());
  MainWindow main(host, *simulation);
  main.SetTerminal(&hidden);
  ASSERT_TRUE(main.Create(false));
  main.WatchTerminal();
  EXPECT_FALSE(hidden.Visible());
  quiet.Transmitted('a');
  main.WatchTerminal();
  EXPECT_TRUE(hidden.Visible());
  hidden.Hide();
  quiet.Transmitted('b');
  main.WatchTerminal();
  EXPECT_FALSE(hidden.Visible());
}

}  // namespace
