/*
 * Builds the machine window and keeps it in step with the debugger. Open creates the frame, Build
 * lays out the controls once, and Refresh then brings each view up to date from the debugger's
 * present values. Input goes the other way: OnMessage passes the menu's commands to the owner and
 * the controls' notifications to OnCommand, which calls the go-to and breakpoint methods.
 * Complaints from there share the status line with the run state, and codeHeldAt decides whether
 * the listing follows the program counter or stays where a go-to put it.
 */
#include "MachineWindow.h"

#include <algorithm>

#include "AddressParser.h"
#include "AnsiPath.h"
#include "CommandIds.h"
#include "DebugCommands.h"
#include "EditKeys.h"
#include "MachineFonts.h"
#include "SfrMap.h"
#include "TextTable.h"
#include "WindowPlacement.h"

namespace {

const wchar_t kClassName[] = L"BoardSimulatorMachine";
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

// These come back in the low word of WM_COMMAND, where OnCommand tells the controls apart.
enum ControlId : int {
  kCodeListId = 10,
  kCodeGoToId,
  kXramGoToId,
  kIramViewId,
  kXramViewId,
  kBreakListId,
  kBreakEntryId,
  kAddBreakId,
  kRemoveBreakId,
};

// The layout, in cells of the fixed-pitch font: a cell is a character wide
// and a line high; a row of boxes takes a line and a little room.
constexpr int kMarginCells = 1;
constexpr int kRowPadding = 8;  // pixels of a row of boxes beyond the line
constexpr int kNameCells = 5;   // a field's name before its box
// A four-digit field takes 5 cells of name and a box of 4 + 2, so 11 of the 12, which leaves one
// cell before the next column.
constexpr int kFieldColumnCells = 12;
constexpr int kSfrColumns = 4;
constexpr int kFlagGap = 10;  // pixels after a flag's name
constexpr int kColumnGapCells = 3;
constexpr int kGoToCells = 20;
constexpr int kCodeCells = 56;
constexpr int kCodeRows = 17;
constexpr int kXramRows = 8;
constexpr int kBreakRows = 3;
constexpr int kBreakButtonCells = 8;

// Where each register goes in its grid: row, column.
struct GridPlace {
  const char* name;
  int row;
  int column;
};
// Each name must be one that RegisterFields returns, as Build looks it up there and uses what it
// finds directly. Row 2 stays free for the flags.
constexpr GridPlace kRegisterGrid[] = {
    {"PC", 0, 0}, {"DPTR", 0, 1}, {"A", 0, 2},  {"B", 0, 3},  {"PSW", 1, 0},
    {"SP", 1, 1}, {"R0", 3, 0},   {"R1", 3, 1}, {"R2", 3, 2}, {"R3", 3, 3},
    {"R4", 4, 0}, {"R5", 4, 1},   {"R6", 4, 2}, {"R7", 4, 3},
};
constexpr int kRegisterRows = 5;
constexpr int kFlagRow = 2;
// Right of SP in the second row; the text comes from Refresh, so the name is empty.
constexpr GridPlace kBankPlace = {"", 1, 2};

// Places controls in cells from an origin, row by row.
class Placer {
 public:
  Placer(HWND parent, SIZE cell, HFONT labelFont) : cell(cell), parent(parent), font(labelFont) {}
  int Line() const { return cell.cy + kRowPadding; }
  // Two pixels short of the full lines, so boxes in neighbouring rows don't touch: with a cell 16
  // pixels high a line is 24 and its box 22.
  RECT Box(int x, int y, int cells, int lines = 1) const {
    return {x, y, x + cells * cell.cx, y + lines * Line() - 2};
  }
  // The text starts three pixels down and the height shrinks by as much, so the label still ends
  // at the box's bottom.
  HWND Label(const std::wstring& text, RECT box, DWORD style = SS_LEFT) const {
    HWND label =
        CreateWindowExW(0, L"STATIC", text.c_str(), WS_CHILD | WS_VISIBLE | style, box.left,
                        box.top + 3, box.right - box.left, box.bottom - box.top - 3, parent,
                        nullptr, GetModuleHandleW(nullptr), nullptr);
    SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return label;
  }
  HWND Button(int id, const std::wstring& text, RECT box) const {
    HWND button = CreateWindowExW(
        0, L"BUTTON", text.c_str(), WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, box.left,
        box.top, box.right - box.left, box.bottom - box.top, parent,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
    SendMessageW(button, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return button;
  }
  // Without LBS_SORT the rows keep the order they were added in, which RemoveSelectedBreak relies
  // on to turn a row into a breakpoint.
  HWND List(int id, RECT box, HFONT valueFont) const {
    HWND list = CreateWindowExW(
        WS_EX_CLIENTEDGE, L"LISTBOX", L"",
        WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT,
        box.left, box.top, box.right - box.left, box.bottom - box.top, parent,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
    SendMessageW(list, WM_SETFONT, reinterpret_cast<WPARAM>(valueFont), FALSE);
    return list;
  }
  HWND Edit(int id, RECT box, HFONT valueFont) const {
    HWND edit = CreateWindowExW(
        0, L"EDIT", L"", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, box.left,
        box.top, box.right - box.left, box.bottom - box.top, parent,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
    SendMessageW(edit, WM_SETFONT, reinterpret_cast<WPARAM>(valueFont), FALSE);
    ReportEditKeys(edit);
    return edit;
  }
  SIZE cell;

 private:
  HWND parent;
  HFONT font;
};

// Pads with zeros to four digits: 0x2A gives 002A.
std::wstring Hex4(uint16_t value) {
  wchar_t text[8];
  swprintf(text, 8, L"%04X", value);
  return text;
}

}  // namespace

// The field boxes report through Complain, so what they reject shows on the same status line as a
// bad go-to address.
MachineWindow::MachineWindow(Debugger& debugger)
    : debugger(debugger), boxes(debugger, [this](const std::wstring& text) { Complain(text); }) {}

MachineWindow::~MachineWindow() {
  // The window goes first, since its controls draw with the font deleted next. The label font is a
  // stock object and is not deleted.
  Close();
  if (fixedFont) DeleteObject(fixedFont);
}

bool MachineWindow::Open(HWND ownerWindow, bool visible) {
  if (window) {
    if (visible) SetForegroundWindow(window);
    return true;
  }
  owner = ownerWindow;
  RegisterObjectClass<MachineWindow>(kClassName, 0, GetSysColorBrush(COLOR_BTNFACE));
  // The font outlives a closed window, so opening again uses the same one.
  if (!fixedFont) fixedFont = CreateFixedFont();
  labelFont = LabelFont();
  HMENU bar = CreateMenu();
  AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(DebugCommands::BuildPopup()),
              Text(IDS_MENU_DEBUG).c_str());
  // The size of 100 by 100 is provisional: Build sets the real one after measuring its contents.
  // The object itself goes along as the creation parameter, and success is judged by the window
  // member.
  CreateWindowExW(0, kClassName, Text(IDS_MACHINE_TITLE).c_str(), kStyle, CW_USEDEFAULT,
                  CW_USEDEFAULT, 100, 100, owner, bar, GetModuleHandleW(nullptr), this);
  if (!window) return false;
  Build();
  // Any program count but 0 now differs, which makes the Refresh below fill the new code list.
  listedProgram = 0;
  Refresh();
  if (visible) ShowWindow(window, SW_SHOWNORMAL);
  return true;
}

void MachineWindow::Close() {
  if (window) DestroyWindow(window);
}

// Two columns: the registers, the SFRs and internal RAM; the code, and
// external RAM. The status line runs under both.
void MachineWindow::Build() {
  const Placer place(window, CellOf(fixedFont), labelFont);
  const SIZE cell = place.cell;
  const int line = place.Line();
  const int margin = kMarginCells * cell.cx;
  auto header = [&](UINT text, int x, int y, int cells) {
    place.Label(Text(text), place.Box(x, y, cells));
  };
  // The box is two cells wider than the field's digits, leaving room around the text.
  auto fieldAt = [&](const MachineField& field, int x, int y) {
    place.Label(WideFromAnsi(field.name), place.Box(x, y, kNameCells));
    boxes.AddField(window, field, place.Box(x + kNameCells * cell.cx, y, field.Digits() + 2),
                   fixedFont);
  };

  int y = margin;
  header(IDS_MACHINE_REGISTERS, margin, y, kSfrColumns * kFieldColumnCells);
  y += line;
  const std::vector<MachineField> registers = RegisterFields();
  for (const GridPlace& at : kRegisterGrid) {
    const auto field = std::find_if(registers.begin(), registers.end(),
                                    [&](const MachineField& f) { return f.name == at.name; });
    fieldAt(*field, margin + at.column * kFieldColumnCells * cell.cx, y + at.row * line);
  }
  // Registers, bank and flags are all placed from the same y, which moves on only after the flags.
  bank = place.Label(L"", place.Box(margin + kBankPlace.column * kFieldColumnCells * cell.cx,
                                    y + kBankPlace.row * line, kFieldColumnCells));
  int flagX = margin;
  for (const FlagBit& flag : PswFlags(debugger.CurrentChip())) {
    const int width =
        GetSystemMetrics(SM_CXMENUCHECK) + TextWidth(labelFont, WideFromAnsi(flag.name)) + kFlagGap;
    // Asked for with no cells, just for its top and bottom; the right edge follows from the
    // measured name, as the label font is not fixed-pitch.
    RECT box = place.Box(flagX, y + kFlagRow * line, 0);
    box.right = flagX + width;
    boxes.AddFlag(window, flag, box, labelFont);
    flagX += width;
  }
  y += kRegisterRows * line;

  header(IDS_MACHINE_SFRS, margin, y, kSfrColumns * kFieldColumnCells);
  y += line;
  const std::vector<MachineField> sfrs = SfrFields(debugger.CurrentChip());
  // Filled row by row: the sixth register, index 5, lands in column 1 of row 1.
  for (size_t i = 0; i < sfrs.size(); ++i) {
    const int column = static_cast<int>(i % kSfrColumns);
    const int row = static_cast<int>(i / kSfrColumns);
    fieldAt(sfrs[i], margin + column * kFieldColumnCells * cell.cx, y + row * line);
  }
  // Rounded up so that a part-filled last row still gets its line: 21 registers take (21 + 3) / 4
  // = 6.
  y += static_cast<int>((sfrs.size() + kSfrColumns - 1) / kSfrColumns) * line;

  header(IDS_MACHINE_IRAM, margin, y, kSfrColumns * kFieldColumnCells);
  y += line;
  // As many rows as the memory has, so internal RAM never needs scrolling: 256 bytes make 16 rows.
  const int iramRows =
      static_cast<int>(debugger.MemorySize(MemorySpace::kIram) / HexView::kBytesPerRow);
  iram.Create(window, kIramViewId, {margin, y}, iramRows, fixedFont, Memory(MemorySpace::kIram));
  RECT iramBox;
  // The view chooses its own size from the font, so it is read back here; only differences of the
  // screen coordinates are used.
  GetWindowRect(iram.Handle(), &iramBox);
  const int leftBottom = y + (iramBox.bottom - iramBox.top);
  const int leftWidth =
      std::max<int>(kSfrColumns * kFieldColumnCells * cell.cx, iramBox.right - iramBox.left);

  const int x = margin + leftWidth + kColumnGapCells * cell.cx;
  y = margin;
  const int codeWidth = kCodeCells * cell.cx;
  // A header with a go-to box at its right.
  auto headerWithGoTo = [&](UINT text, int id) {
    // Leaves 56 - 20 - 8 = 28 cells for the header's own text.
    constexpr int kGoToLabelCells = 8;
    header(text, x, y, kCodeCells - kGoToCells - kGoToLabelCells);
    const int boxLeft = x + codeWidth - kGoToCells * cell.cx;
    place.Label(Text(IDS_MACHINE_GO_TO),
                place.Box(boxLeft - kGoToLabelCells * cell.cx, y, kGoToLabelCells), SS_RIGHT);
    return place.Edit(id, place.Box(boxLeft, y, kGoToCells), fixedFont);
  };
  codeGoTo = headerWithGoTo(IDS_MACHINE_CODE, kCodeGoToId);
  y += line;
  // Each row is counted one pixel higher than the font's line: with 16 pixels that is 17 * 17 + 4
  // = 293.
  const int codeHeight = kCodeRows * (cell.cy + 1) + 4;
  codeList.Create(window, kCodeListId, {x, y, x + codeWidth, y + codeHeight}, fixedFont);
  y += codeHeight + line / 2;

  // A breakpoint typed in as --break takes it, added with Enter or the button.
  header(IDS_MACHINE_BREAKS, x, y, kCodeCells);
  y += line;
  // Each button has 8 cells but is drawn 7 wide, so the last cell is the gap; the entry box ends
  // one cell before the first button.
  const int buttonsLeft = x + codeWidth - 2 * kBreakButtonCells * cell.cx;
  breakEntry = place.Edit(kBreakEntryId, {x, y, buttonsLeft - cell.cx, y + line - 2}, fixedFont);
  addBreak = place.Button(kAddBreakId, Text(IDS_MACHINE_ADD_BREAK),
                          place.Box(buttonsLeft, y, kBreakButtonCells - 1));
  removeBreak =
      place.Button(kRemoveBreakId, Text(IDS_MACHINE_REMOVE_BREAK),
                   place.Box(buttonsLeft + kBreakButtonCells * cell.cx, y, kBreakButtonCells - 1));
  y += line;
  const int breakHeight = kBreakRows * (cell.cy + 2) + 4;
  breakList = place.List(kBreakListId, {x, y, x + codeWidth, y + breakHeight}, fixedFont);
  y += breakHeight + line / 2;

  xramGoTo = headerWithGoTo(IDS_MACHINE_XRAM, kXramGoToId);
  y += line;
  xram.Create(window, kXramViewId, {x, y}, kXramRows, fixedFont, Memory(MemorySpace::kXdata));
  RECT xramBox;
  GetWindowRect(xram.Handle(), &xramBox);
  const int right = x + std::max<int>(codeWidth, xramBox.right - xramBox.left);
  y += xramBox.bottom - xramBox.top;

  // Starts below whichever column reaches further down.
  const int statusTop = std::max(leftBottom, y) + line / 2;
  status = place.Label(L"", {margin, statusTop, right, statusTop + line});
  // So far the client area; AdjustWindowRectEx adds the caption, the borders and, because of TRUE,
  // one line of menu bar.
  RECT frame = {0, 0, right + margin, statusTop + line + margin / 2};
  AdjustWindowRectEx(&frame, kStyle, TRUE, 0);
  const SIZE size = {frame.right - frame.left, frame.bottom - frame.top};
  // Beside the host window, which has the boards beneath it.
  RECT ownerFrame = {}, work = {};
  GetWindowRect(owner, &ownerFrame);
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  const POINT at = KeepOnScreen({ownerFrame.right, ownerFrame.top}, size, work, {ownerFrame});
  SetWindowPos(window, nullptr, at.x, at.y, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
}

// The functions ask the debugger at each call and keep no bytes. They capture this object, so it
// must outlive the view that holds them. Addresses are narrowed to 16 bits, which is enough up to
// FFFF.
HexView::Memory MachineWindow::Memory(MemorySpace space) {
  auto at = [](size_t address) { return static_cast<uint16_t>(address); };
  return {debugger.MemorySize(space),
          [this, space, at](size_t a) { return MemoryByte(debugger.Now().state, space, at(a)); },
          [this, space, at](size_t a) {
            return debugger.LastStop().MemoryChanged(space, at(a), debugger.Now().state);
          },
          [this, space, at](size_t a, uint8_t v) { debugger.WriteMemory(space, at(a), v); }};
}

LRESULT MachineWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      if (lParam == 0) {  // the menu's: the owner carries them out
        SendMessageW(owner, WM_COMMAND, wParam, 0);
      } else {
        OnCommand(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam));
      }
      return 0;
    // The owner also gets the popup before it appears, as it is the one that carries out its
    // commands.
    case WM_INITMENUPOPUP:
      return SendMessageW(owner, message, wParam, lParam);
    // Read-only and disabled edit boxes ask with the STATIC message, so both are handled alike.
    // With no brush from the boxes, the control keeps its default colours.
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
      if (HBRUSH brush =
              boxes.Colour(reinterpret_cast<HWND>(lParam), reinterpret_cast<HDC>(wParam))) {
        return reinterpret_cast<LRESULT>(brush);
      }
      return DefWindowProcW(window, message, wParam, lParam);
    case WM_MEASUREITEM:
      codeList.Measure(*reinterpret_cast<MEASUREITEMSTRUCT*>(lParam));
      return TRUE;
    case WM_DRAWITEM:
      codeList.Draw(*reinterpret_cast<DRAWITEMSTRUCT*>(lParam));
      return TRUE;
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}

void MachineWindow::OnCommand(WORD id, WORD code, HWND control) {
  // The field boxes see each notification first; the ids below matter only for what they decline.
  if (boxes.OnCommand(control, code)) return;
  // Sent with a zero lParam, as a menu command would be. The double click has already selected its
  // row, so SelectedAddress gives the line meant.
  if (id == kCodeListId && code == LBN_DBLCLK) {
    SendMessageW(owner, WM_COMMAND, kToggleBreakCommand, 0);
  } else if (id == kCodeGoToId && code == kEditEnter) {
    GoToCode();
  } else if (id == kXramGoToId && code == kEditEnter) {
    GoToXram();
  } else if ((id == kBreakEntryId && code == kEditEnter) ||
             (id == kAddBreakId && code == BN_CLICKED)) {
    AddBreak();
  } else if (id == kRemoveBreakId && code == BN_CLICKED) {
    RemoveSelectedBreak();
  }
}

// A failure is reported here, so callers just stop when they get nothing.
std::optional<uint16_t> MachineWindow::AddressIn(HWND goTo, SymbolSpace space) {
  uint16_t address = 0;
  std::string error;
  if (ParseAddress(AnsiFromWide(EditText(goTo)), debugger.Symbols(), space, address, error)) {
    return address;
  }
  Complain(WideFromAnsi(error));
  return std::nullopt;
}

void MachineWindow::GoToCode() {
  const std::optional<uint16_t> found = AddressIn(codeGoTo, SymbolSpace::kCode);
  if (!found) return;
  const uint16_t address = *found;
  code.ListFrom(debugger.Now().state.code, address, debugger.Names());
  // Keeps the counter's value, not the address gone to: with the counter at 0100, a go-to 2000
  // stays listed until the machine runs or the counter leaves 0100.
  codeHeldAt = debugger.Now().state.pc;
  codeList.ShowRows(code);
  ShowMarks();
  codeList.Select(address);
  SetFocus(codeList.Handle());
}

void MachineWindow::GoToXram() {
  const std::optional<uint16_t> address = AddressIn(xramGoTo, SymbolSpace::kXdata);
  if (!address) return;
  xram.GoTo(*address);
  SetFocus(xram.Handle());
}

// The break's own message (English, as the command line's) says why it is
// none.
void MachineWindow::AddBreak() {
  std::string message;
  if (debugger.AddBreak(AnsiFromWide(EditText(breakEntry)), message)) {
    // Cleared only on success; a rejected text stays in the box to be corrected.
    SetWindowTextW(breakEntry, L"");
  } else {
    Complain(WideFromAnsi(message));
  }
}

void MachineWindow::RemoveSelectedBreak() {
  const LRESULT row = SendMessageW(breakList, LB_GETCURSEL, 0, 0);
  // LB_ERR means no row is selected.
  if (row == LB_ERR || static_cast<size_t>(row) >= shownBreaks.size()) return;
  // Passes a copy, because the debugger's change can lead back to ShowBreaks, which replaces
  // shownBreaks while the call is still under way.
  debugger.RemoveBreak(std::string(shownBreaks[static_cast<size_t>(row)]));
}

void MachineWindow::ShowBreaks() {
  const std::vector<std::string> breaks = debugger.Breaks();
  // Refresh comes here often; refilling an unchanged list would lose the user's selection.
  if (breaks == shownBreaks) return;
  shownBreaks = breaks;
  SendMessageW(breakList, LB_RESETCONTENT, 0, 0);
  for (const std::string& where : breaks) {
    // The list box copies the string, so the temporary need only last for the call.
    SendMessageW(breakList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(WideFromAnsi(where).c_str()));
  }
}

void MachineWindow::Complain(const std::wstring& text) {
  // Stays through plain refreshes and hides the run state until OnDebuggerChange clears it.
  complaint = text;
  MessageBeep(MB_ICONWARNING);
  ShowStatus();
}

void MachineWindow::OnDebuggerChange() {
  // Must come before Refresh, which ends by writing the status line.
  complaint.reset();
  Refresh();
}

std::optional<uint16_t> MachineWindow::SelectedAddress() const {
  if (!window) return std::nullopt;
  return codeList.SelectedAddress();
}

void MachineWindow::Refresh() {
  if (!window) return;
  const MachineValues now = debugger.Now();
  const bool running = debugger.Running();
  boxes.Refresh();
  // The bank bits are bits 3 and 4 of PSW, so the shift yields 0 to 3: a PSW of 10 hexadecimal
  // gives bank 2.
  const std::wstring bankText =
      Fill(Text(IDS_MACHINE_BANK), {std::to_wstring((now.sfr[sfr::PSW] & psw::BANK) >> 3)});
  if (bankText != shownBank) SetWindowTextW(bank, (shownBank = bankText).c_str());
  // Set before the repaint, and again at each refresh, so editing stops and returns with the run
  // state.
  iram.SetEditable(!running);
  iram.Refresh();
  xram.SetEditable(!running);
  xram.Refresh();
  if (listedProgram != debugger.ProgramCount()) {
    listedProgram = debugger.ProgramCount();
    // A go-to in the old program means nothing in the new one, so the listing starts around the
    // counter again.
    codeHeldAt.reset();
    code.ListAround(now.state.code, now.state.pc, debugger.Names());
    codeList.ShowRows(code);
  }
  // Has to come before the check below, so that the listing follows again in the same refresh that
  // ends the hold.
  if (codeHeldAt && (running || *codeHeldAt != now.state.pc)) codeHeldAt.reset();
  if (!codeHeldAt && code.Follow(now.state.code, now.state.pc, debugger.Names())) {
    codeList.ShowRows(code);
  }
  // After any new rows, so that the counter's and the breakpoints' marks fall on the lines now
  // listed.
  ShowMarks();
  ShowBreaks();
  ShowStatus();
}

void MachineWindow::ShowMarks() {
  codeList.ShowMarks(debugger.Now().state.pc,
                     [this](uint16_t address) { return debugger.CodeBreakAt(address); });
}

// The first case that applies wins: a complaint, then running, then the breakpoint that stopped
// it, then the plain stop.
void MachineWindow::ShowStatus() {
  std::wstring text;
  if (complaint) {
    text = *complaint;
  } else if (debugger.Running()) {
    text = Text(IDS_MACHINE_RUNNING);
  } else if (const std::string* hit = debugger.StoppedAtBreak()) {
    text = Fill(Text(IDS_STATUS_AT_BREAK), {WideFromAnsi(*hit), Hex4(debugger.Now().state.pc)});
  } else {
    const uint16_t pc = debugger.Now().state.pc;
    const std::string* symbol = debugger.Symbols().NameAt(SymbolSpace::kCode, pc);
    // An address without a symbol fills the name's place with nothing.
    text = Fill(Text(IDS_MACHINE_STOPPED), {Hex4(pc), symbol ? WideFromAnsi(*symbol) : L""});
  }
  if (text != shownStatus) SetWindowTextW(status, (shownStatus = text).c_str());
}
