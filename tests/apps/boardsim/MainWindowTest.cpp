// The board simulator's own window: its Peripherals menu holds the plug-ins'
// items, and choosing one opens and closes that board; loading a program
// that is missing or bad says so in a box captioned with the program's name.
#include <windows.h>
// After windows.h, which it needs.
#include <commdlg.h>

#include <fstream>
#include <string>
#include <vector>

#include "AnsiPath.h"
#include "BoardSimFixture.h"
#include "CommandIds.h"
#include "CommandTexts.h"
#include "ImportDiverter.h"
#include "MainWindow.h"
#include "ProgramWatch.h"
#include "TextTable.h"

namespace {

// The tests drive a real MainWindow with the messages that menu choices, closes and timers would
// send, then check the window, the simulation or the calls it made. Plug-ins and programs are
// loaded before the window is created, and menu entries and command ids follow that load order.
// The load test swaps the system's file dialog and message box for functions that share globals
// with the test, so nothing waits for a user. The reload tests write tiny programs whose jump
// target shows which one is in the core's code memory.
HMENU PeripheralsMenu(HWND window) { return PopupNamed(GetMenu(window), IDS_MENU_PERIPHERALS); }

TEST_F(BoardSimFixture, PeripheralsMenuOpensAndClosesEachBoard) {
  simulation = std::make_unique<Simulation>(host);
  Load("Trevalon.dll");
  Load("Quennet.dll");
  MainWindow window(host, *simulation);
  ASSERT_TRUE(window.Create(false));
  HMENU boards = PeripheralsMenu(window.Handle());
  ASSERT_NE(boards, nullptr);
  ASSERT_EQ(GetMenuItemCount(boards), 2);
  // In load order, so that i is at once the menu position, the index into these texts and the
  // index of the registration.
  const wchar_t* texts[] = {L"&51实验仿真板", L"键盘LED仿真板(&K)"};
  for (int i = 0; i < 2; ++i) {
    char text[64] = {};
    GetMenuStringA(boards, i, text, sizeof text, MF_BYPOSITION);
    EXPECT_EQ(std::string(text), Gbk(texts[i]));

    UINT command = GetMenuItemID(boards, i);
    HostDialogRecord* board = host.Registrations().MenuEntry(i)->dialog;
    SendMessageA(window.Handle(), WM_COMMAND, command, 0);
    EXPECT_TRUE(IsWindow(board->window)) << i;
    // No menu really drops down here, so the message Windows sends before showing one is sent by
    // hand; the check mark is read only after it.
    SendMessageA(window.Handle(), WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(boards), 1);
    EXPECT_TRUE(GetMenuState(boards, command, MF_BYCOMMAND) & MF_CHECKED);
    SendMessageA(window.Handle(), WM_COMMAND, command, 0);
    EXPECT_EQ(board->window, nullptr) << i;
  }
}

// The open dialog as the user answers it: each call takes the next answer,
// a path chosen or, once they run out, Cancel.
std::vector<std::wstring> answers;
// One shallow copy per call, so its size is also the number of times the dialog was asked for.
std::vector<OPENFILENAMEW> asked;
BOOL WINAPI AnsweredOpenDialog(OPENFILENAMEW* dialog) {
  asked.push_back(*dialog);
  // The call is already recorded, so with two answers calls 1 and 2 take answers[0] and
  // answers[1], and a third finds 3 > 2 and cancels.
  if (asked.size() > answers.size()) return FALSE;
  wcsncpy(dialog->lpstrFile, answers[asked.size() - 1].c_str(), dialog->nMaxFile);
  return TRUE;
}

// The run ends when its last board is closed at the board, not from the
// menu; a board opened again goes back where it was closed.
TEST_F(BoardSimFixture, ClosingTheLastBoardAtItsWindowEndsTheRun) {
  simulation = std::make_unique<Simulation>(host);
  Load("Quennet.dll");
  Load("Trevalon.dll");
  MainWindow window(host, *simulation);
  ASSERT_TRUE(window.Create(false));
  // Ids go by load order, and this test loads Quennet first, the reverse of the test above.
  const UINT quennet = kFirstPluginCommand, trevalon = kFirstPluginCommand + 1;
  SendMessageA(window.Handle(), WM_COMMAND, quennet, 0);
  SendMessageA(window.Handle(), WM_COMMAND, trevalon, 0);
  HostDialogRecord* fourKey = host.Registrations().MenuEntry(0)->dialog;
  SetWindowPos(fourKey->window, nullptr, 123, 45, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  // No message loop runs in the test, so it calls WatchBoards itself after each step.
  window.WatchBoards();

  SendMessageA(fourKey->window, WM_CLOSE, 0, 0);
  window.WatchBoards();
  ASSERT_TRUE(IsWindow(window.Handle())) << "one board is still open";
  SendMessageA(window.Handle(), WM_COMMAND, quennet, 0);
  RECT place;
  GetWindowRect(fourKey->window, &place);
  EXPECT_EQ(place.left, 123);
  EXPECT_EQ(place.top, 45);

  SendMessageA(window.Handle(), WM_COMMAND, trevalon, 0);  // closed from the menu
  window.WatchBoards();
  // Quennet was opened again above, so one board is still open here.
  ASSERT_TRUE(IsWindow(window.Handle()));
  SendMessageA(fourKey->window, WM_CLOSE, 0, 0);
  window.WatchBoards();
  EXPECT_EQ(window.Handle(), nullptr);
  MSG quit;
  // PM_REMOVE also takes the quit message off the thread's queue, where it would end a message
  // loop run by a later test.
  EXPECT_TRUE(PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
}

struct Box {
  std::wstring text, caption;
};
std::vector<Box> boxes;
// Returns at once, so no modal box blocks the test. A null caption is recorded as "(none)",
// because a std::wstring must not be built from a null pointer.
int WINAPI RecordedBox(HWND, LPCWSTR text, LPCWSTR caption, UINT) {
  boxes.push_back({text, caption ? caption : L"(none)"});
  return IDOK;
}

// Compares the whole text, ampersand included, and returns 0 when no item matches; text beyond 63
// characters is cut and so cannot match.
UINT ItemWithText(HMENU menu, const std::wstring& text) {
  for (int i = 0; i < GetMenuItemCount(menu); ++i) {
    wchar_t item[64] = {};
    GetMenuStringW(menu, i, item, 64, MF_BYPOSITION);
    if (item == text) return GetMenuItemID(menu, i);
  }
  return 0;
}

TEST_F(BoardSimFixture, LoadingAMissingOrBadFileSaysSoUnderTheProgramsName) {
  simulation = std::make_unique<Simulation>(host);
  MainWindow window(host, *simulation);
  ASSERT_TRUE(window.Create(false));
  const std::wstring bad = _wgetenv(L"TEMP") + std::wstring(L"\\不是程序.hex");
  FILE* file = _wfopen(bad.c_str(), L"w");
  ASSERT_NE(file, nullptr);
  std::fputs("not a hex file\n", file);
  std::fclose(file);
  const std::wstring missing = L"Z:\\nowhere\\第一次实验.hex";
  answers = {missing, bad};
  // Answers are picked by the size of this list, so entries left from an earlier run would shift
  // them.
  asked.clear();
  boxes.clear();
  ImportDiverter dialog(GetModuleHandleW(nullptr), "comdlg32.dll", "GetOpenFileNameW",
                        reinterpret_cast<void*>(AnsweredOpenDialog));
  ImportDiverter box(GetModuleHandleW(nullptr), "user32.dll", "MessageBoxW",
                     reinterpret_cast<void*>(RecordedBox));
  // Without both replacements in place, the command below could open a real dialog and wait for a
  // user.
  ASSERT_TRUE(dialog.Active() && box.Active());

  const UINT load = ItemWithText(GetSubMenu(GetMenu(window.Handle()), 0), MenuTextOf(kLoadCommand));
  ASSERT_NE(load, 0u);
  SendMessageW(window.Handle(), WM_COMMAND, load, 0);

  EXPECT_EQ(asked.size(), 2u) << "asked again after the missing file, not after the bad one";
  ASSERT_FALSE(asked.empty());
  EXPECT_EQ(asked[0].lpstrTitle, Text(IDS_LOAD_TITLE));
  EXPECT_FALSE(asked[0].Flags & OFN_FILEMUSTEXIST) << "the dialog's own box has no caption";
  ASSERT_EQ(boxes.size(), 2u);
  for (const Box& shown : boxes) EXPECT_EQ(shown.caption, Text(IDS_PROGRAM_NAME));
  EXPECT_EQ(boxes[0].text, Fill(Text(IDS_LOAD_MISSING), {missing}));
  // Position 0 means the text begins with the general message; the cause follows it.
  EXPECT_EQ(boxes[1].text.find(Text(IDS_LOAD_FAILED)), 0u);
  EXPECT_NE(boxes[1].text.find(L"不是程序.hex"), std::wstring::npos) << "the loader's cause";
  _wremove(bad.c_str());
}

}  // namespace

namespace {

// A program of one long jump, to the address given, as Intel HEX.
void WriteJump(const std::filesystem::path& file, uint16_t target) {
  char text[64];
  // Intel HEX checksum: the two's complement of the sum of the record's bytes. For target 0x1234,
  // 3 + 2 + 0x12 + 0x34 = 0x4B, giving 0xB5. The outer mask turns 0x100 into 0 when the sum's low
  // byte is 0.
  const unsigned sum = (0x100 - ((3 + 2 + (target >> 8) + (target & 0xFF)) & 0xFF)) & 0xFF;
  std::snprintf(text, sizeof text, ":0300000002%04X%02X\n:00000001FF\n", target, sum);
  std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

class ProgramFiles : public BoardSimFixture {
 protected:
  void SetUp() override {
    BoardSimFixture::SetUp();
    folder = std::filesystem::temp_directory_path() / L"boardsim-program-files";
    std::filesystem::create_directories(folder);
    first = folder / L"第一次.ihx";
    second = folder / L"second.ihx";
    // The targets differ so that JumpTarget can tell the two programs apart.
    WriteJump(first, 0x0003);
    WriteJump(second, 0x0100);
    simulation = std::make_unique<Simulation>(host);
  }
  void TearDown() override {
    BoardSimFixture::TearDown();
    std::filesystem::remove_all(folder);
  }

  // Byte 0 is the opcode; the address follows high byte first, so 0x12 and 0x34 give 0x1234.
  uint16_t JumpTarget() {
    const auto& code = simulation->Core().State().code;
    return static_cast<uint16_t>(code[1] << 8 | code[2]);
  }

  std::filesystem::path folder, first, second;
};

TEST_F(ProgramFiles, AChangedFileIsLoadedAgainOnceItHasSettled) {
  ProgramWatch watch;
  watch.Watch(first);
  EXPECT_FALSE(watch.Changed());
  // Every file WriteJump makes has the same length, so size alone could not reveal this change.
  WriteJump(first, 0x1234);
  EXPECT_FALSE(watch.Changed()) << "perhaps still being written";
  EXPECT_TRUE(watch.Changed());
  EXPECT_FALSE(watch.Changed()) << "once per change";
  std::filesystem::remove(first);
  EXPECT_FALSE(watch.Changed()) << "a missing file is no change";
  WriteJump(first, 0x0003);
  EXPECT_FALSE(watch.Changed());
  EXPECT_TRUE(watch.Changed());
}

TEST_F(ProgramFiles, TheWindowReloadsAChangedProgramAndOffersTheRecentOnes) {
  std::string message;
  ASSERT_TRUE(simulation->LoadProgram(AnsiFromPath(first), message)) << message;
  MainWindow window(host, *simulation);
  // Creating the window puts the program already loaded ahead of these, and the entry whose file
  // is gone stays listed.
  window.SetRecentPrograms({second, L"Z:\\gone\\old.ihx"});
  ASSERT_TRUE(window.Create(false));
  EXPECT_EQ(window.RecentPrograms(),
            (std::vector<std::filesystem::path>{first, second, L"Z:\\gone\\old.ihx"}));

  WriteJump(first, 0x0200);
  // Two ticks, because a change is reported only at the second look, once the file has settled.
  for (int tick = 0; tick < 2; ++tick) SendMessageW(window.Handle(), WM_TIMER, 1, 0);
  EXPECT_EQ(JumpTarget(), 0x0200) << "compiled again";

  // Entry 0 is the running program, so + 1 chooses second, which then moves to the front.
  SendMessageW(window.Handle(), WM_COMMAND, kFirstRecentCommand + 1, 0);
  EXPECT_EQ(JumpTarget(), 0x0100);
  EXPECT_EQ(window.RecentPrograms().front(), second);
  WriteJump(second, 0x0300);
  // No timer tick comes between the write and this command, so the new target can only come from
  // the reload itself.
  SendMessageW(window.Handle(), WM_COMMAND, kReloadCommand, 0);
  EXPECT_EQ(JumpTarget(), 0x0300);
}

}  // namespace
