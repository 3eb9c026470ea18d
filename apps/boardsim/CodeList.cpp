/*
 * Keeps an owner-drawn list box in step with two parallel vectors, the rows and their marks, both
 * indexed by list position. Filling the list clears the marks, so they have to be shown again
 * afterwards. Changing a mark only invalidates its row; the painting follows when the parent
 * passes its draw message on to this class.
 */
#include "CodeList.h"

#include "AnsiPath.h"
#include "MachineFonts.h"

namespace {

constexpr COLORREF kCurrentBand = RGB(0xFF, 0xF0, 0x90);
constexpr COLORREF kBreakDot = RGB(0xD0, 0x20, 0x20);
constexpr COLORREF kArrow = RGB(0x20, 0x60, 0xC0);
constexpr COLORREF kLabelColour = RGB(0x00, 0x60, 0x00);
// The margin for the marks, in rows' heights.
constexpr double kMarginRows = 1.6;

}  // namespace

bool CodeList::Create(HWND parent, int id, RECT area, HFONT listFont) {
  font = listFont;
  rowHeight = CellOf(font).cy + 1;
  // The parent measures the rows as the list is created: rowHeight first.
  list = CreateWindowExW(WS_EX_CLIENTEDGE, L"LISTBOX", L"",
                         WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY |
                             LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT,
                         area.left, area.top, area.right - area.left, area.bottom - area.top,
                         parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                         GetModuleHandleW(nullptr), nullptr);
  SendMessageW(list, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  return list != nullptr;
}

void CodeList::Measure(MEASUREITEMSTRUCT& item) const { item.itemHeight = rowHeight; }

void CodeList::ShowRows(const CodeView& view) {
  // Remembered as an address, since the same instruction may stand at another index in the new
  // rows.
  const std::optional<uint16_t> selected = SelectedAddress();
  SendMessageW(list, WM_SETREDRAW, FALSE, 0);
  SendMessageW(list, LB_RESETCONTENT, 0, 0);
  rows = view.Rows();
  marks.assign(rows.size(), 0);
  // The list box is not sorted, so each string gets the index of its row.
  for (const CodeRow& row : rows) {
    SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(WideFromAnsi(row.text).c_str()));
  }
  if (selected) Select(*selected);
  SendMessageW(list, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(list, nullptr, TRUE);
}

void CodeList::ShowMarks(std::optional<uint16_t> pc, const std::function<bool(uint16_t)>& breakAt) {
  for (size_t i = 0; i < rows.size(); ++i) {
    uint8_t mark = 0;
    // A symbol's row shares its instruction's address but never carries a mark. An instruction
    // that is both current and a breakpoint gets 1 | 2 = 3.
    if (!rows[i].label) {
      if (pc && rows[i].address == *pc) mark |= kCurrent;
      if (breakAt(rows[i].address)) mark |= kBreak;
    }
    if (mark == marks[i]) continue;
    marks[i] = mark;
    Repaint(static_cast<int>(i));
  }
}

void CodeList::Repaint(int row) const {
  RECT box;
  if (SendMessageW(list, LB_GETITEMRECT, row, reinterpret_cast<LPARAM>(&box)) != LB_ERR) {
    // No erase is needed, as drawing fills the whole row with its band first.
    InvalidateRect(list, &box, FALSE);
  }
}

int CodeList::RowOf(uint16_t address) const {
  for (size_t i = 0; i < rows.size(); ++i) {
    if (!rows[i].label && rows[i].address == address) return static_cast<int>(i);
  }
  return -1;
}

void CodeList::Select(uint16_t address) {
  // An address that is not among the rows leaves the selection as it was.
  const int row = RowOf(address);
  if (row >= 0) SendMessageW(list, LB_SETCURSEL, row, 0);
}

std::optional<uint16_t> CodeList::SelectedAddress() const {
  const LRESULT row = SendMessageW(list, LB_GETCURSEL, 0, 0);
  // Without a selection the list box answers LB_ERR, which is -1, so it is tested before the cast
  // to an unsigned index.
  if (row == LB_ERR || static_cast<size_t>(row) >= rows.size()) return std::nullopt;
  return rows[static_cast<size_t>(row)].address;
}

void CodeList::Draw(const DRAWITEMSTRUCT& item) const {
  // Windows sends item -1 to have the focus drawn in an empty list.
  if (item.itemID == static_cast<UINT>(-1) || item.itemID >= rows.size()) return;
  HDC dc = item.hDC;
  const RECT& box = item.rcItem;
  const CodeRow& row = rows[item.itemID];
  const uint8_t mark = marks[item.itemID];
  const bool selected = item.itemState & ODS_SELECTED;
  // Selection wins over the current band, but the arrow and dot are still drawn, so the marks stay
  // visible on a selected row.
  const COLORREF band = selected            ? GetSysColor(COLOR_HIGHLIGHT)
                        : (mark & kCurrent) ? kCurrentBand
                                            : GetSysColor(COLOR_WINDOW);
  HBRUSH bandBrush = CreateSolidBrush(band);
  FillRect(dc, &box, bandBrush);
  DeleteObject(bandBrush);

  // For a row height of 17 the margin is 27 and the size 7: the dot spans 2 to 16 from the left
  // and the arrow 18 to 25, so both fit side by side.
  const int margin = static_cast<int>(rowHeight * kMarginRows);
  const int middle = (box.top + box.bottom) / 2;
  const int size = rowHeight / 2 - 1;
  HGDIOBJ oldPen = SelectObject(dc, GetStockObject(NULL_PEN));
  if (mark & kBreak) {
    HBRUSH dot = CreateSolidBrush(kBreakDot);
    HGDIOBJ oldBrush = SelectObject(dc, dot);
    Ellipse(dc, box.left + 2, middle - size, box.left + 2 + 2 * size, middle + size);
    // A brush has to be out of the device context before it is deleted.
    SelectObject(dc, oldBrush);
    DeleteObject(dot);
  }
  if (mark & kCurrent) {
    HBRUSH arrow = CreateSolidBrush(kArrow);
    HGDIOBJ oldBrush = SelectObject(dc, arrow);
    const int tip = box.left + margin - 2;
    const POINT points[] = {
        {tip - size, middle - size}, {tip, middle}, {tip - size, middle + size}};
    Polygon(dc, points, 3);
    SelectObject(dc, oldBrush);
    DeleteObject(arrow);
  }
  SelectObject(dc, oldPen);

  HGDIOBJ oldFont = SelectObject(dc, font);
  // Transparent text keeps the band's colour behind the letters.
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, selected    ? GetSysColor(COLOR_HIGHLIGHTTEXT)
                   : row.label ? kLabelColour
                               : GetSysColor(COLOR_WINDOWTEXT));
  const std::wstring text = WideFromAnsi(row.text);
  TextOutW(dc, box.left + margin, box.top, text.c_str(), static_cast<int>(text.size()));
  SelectObject(dc, oldFont);
  if (item.itemState & ODS_FOCUS) DrawFocusRect(dc, &box);
}
