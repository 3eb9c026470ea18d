// The board simulator's own window: its Peripherals menu holds the plug-ins'
// items, and choosing one opens and closes that board.
#include "BoardSimFixture.h"
#include "MainWindow.h"
#include "TextTable.h"

namespace {

HMENU PeripheralsMenu(HWND window) {
  HMENU bar = GetMenu(window);
  for (int i = 0; i < GetMenuItemCount(bar); ++i) {
    wchar_t text[64] = {};
    GetMenuStringW(bar, i, text, 64, MF_BYPOSITION);
    if (text == Text(IDS_MENU_PERIPHERALS)) return GetSubMenu(bar, i);
  }
  return nullptr;
}

TEST_F(BoardSimFixture, PeripheralsMenuOpensAndClosesEachBoard) {
  simulation = std::make_unique<Simulation>(host);
  Load("Trevalon.dll");
  Load("Quennet.dll");
  MainWindow window(host, *simulation);
  ASSERT_TRUE(window.Create(false));
  HMENU boards = PeripheralsMenu(window.Handle());
  ASSERT_NE(boards, nullptr);
  ASSERT_EQ(GetMenuItemCount(boards), 2);
  const wchar_t* texts[] = {L"&51实验仿真板", L"键盘LED仿真板(&K)"};
  for (int i = 0; i < 2; ++i) {
    char text[64] = {};
    GetMenuStringA(boards, i, text, sizeof text, MF_BYPOSITION);
    EXPECT_EQ(std::string(text), Gbk(texts[i]));

    UINT command = GetMenuItemID(boards, i);
    HostDialogRecord* board = host.Registrations().MenuEntry(i)->dialog;
    SendMessageA(window.Handle(), WM_COMMAND, command, 0);
    EXPECT_TRUE(IsWindow(board->window)) << i;
    SendMessageA(window.Handle(), WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(boards), 1);
    EXPECT_TRUE(GetMenuState(boards, command, MF_BYCOMMAND) & MF_CHECKED);
    SendMessageA(window.Handle(), WM_COMMAND, command, 0);
    EXPECT_EQ(board->window, nullptr) << i;
  }
}

}  // namespace
