/*
 * Draws a memory as rows of hex bytes and lets the user scroll, pick a byte and type over it.
 * OnMessage passes input on: scrolling goes through ScrollTo, which keeps topRow in range, and
 * moving the caret through Select. OnPaint records in shown how it drew each byte, and Refresh
 * compares with that to repaint the bytes that differ. typedHigh holds a first digit not yet
 * written, or -1; a move of the caret or a change of focus drops it. Create comes first, as it
 * sets the font, row count and memory the rest relies on.
 */
#include "HexView.h"

#include <algorithm>
#include <cwchar>
#include <cwctype>

#include "MachineFonts.h"

namespace {

const wchar_t kClassName[] = L"BoardSimulatorHexView";
constexpr COLORREF kChangedColour = RGB(0xD0, 0x00, 0x00);
constexpr COLORREF kAddressColour = RGB(0x80, 0x80, 0x80);
constexpr int kMargin = 2;  // pixels around the text

std::wstring Hex(size_t value, int digits) {
  wchar_t text[8];
  // Pads with zeros to the given width, so 0x5 in two digits is "05". The buffer holds seven
  // digits and the closing null.
  std::swprintf(text, 8, L"%0*zX", digits, value);
  return text;
}

}  // namespace

SIZE HexView::SizeFor(size_t memorySize, int rows, HFONT font) {
  const SIZE cell = CellOf(font);
  const int addressDigits = memorySize > 0x100 ? 4 : 2;
  // The address, two spaces, then two digits and a space for each byte, less the last space. With
  // 2 address digits and 16 bytes in a row that is 2 + 2 + 48 - 1 = 51.
  const int columns = addressDigits + 2 + kBytesPerRow * 3 - 1;
  const bool scrolls = memorySize / kBytesPerRow > static_cast<size_t>(rows);
  return {columns * cell.cx + 2 * kMargin + (scrolls ? GetSystemMetrics(SM_CXVSCROLL) : 0) + 2,
          rows * cell.cy + 2 * kMargin + 2};
}

bool HexView::Create(HWND parent, int id, POINT origin, int rowCount, HFONT viewFont,
                     Memory viewMemory) {
  RegisterObjectClass<HexView>(kClassName, CS_DBLCLKS);
  // These are set before the window is made, because the size depends on them and messages arrive
  // during creation.
  font = viewFont;
  cell = CellOf(font);
  rows = rowCount;
  memory = std::move(viewMemory);
  const SIZE size = SizeFor(memory.size, rows, font);
  const bool scrolls = RowCount() > static_cast<size_t>(rows);
  CreateWindowExW(WS_EX_CLIENTEDGE, kClassName, L"",
                  WS_CHILD | WS_VISIBLE | WS_TABSTOP | (scrolls ? WS_VSCROLL : 0), origin.x,
                  origin.y, size.cx, size.cy, parent,
                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr),
                  this);
  // The result of the call is not kept: the handle reaches window during creation, by way of the
  // object passed as the last argument.
  if (!window) return false;
  if (scrolls) {
    SCROLLINFO info = {};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    // Windows stops the thumb at nMax - nPage + 1. With 16 rows and 8 in view that is 15 - 8 + 1 =
    // 8, the same last top row that ScrollTo allows.
    info.nMax = static_cast<int>(RowCount()) - 1;
    info.nPage = static_cast<UINT>(rows);
    SetScrollInfo(window, SB_VERT, &info, TRUE);
  }
  return true;
}

LRESULT HexView::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT:
      OnPaint();
      return 0;
    case WM_ERASEBKGND:  // the paint covers everything
      return 1;
    case WM_VSCROLL:
      OnVScroll(LOWORD(wParam));
      return 0;
    case WM_MOUSEWHEEL:
      // One row for each wheel message, however far the wheel turned.
      OnVScroll(GET_WHEEL_DELTA_WPARAM(wParam) > 0 ? SB_LINEUP : SB_LINEDOWN);
      return 0;
    case WM_LBUTTONDOWN:
      SetFocus(window);
      // The casts to short keep the sign of coordinates left of or above the client area.
      OnClick({static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))});
      return 0;
    case WM_GETDLGCODE:
      // Without this a dialog-style message loop would take the arrow keys to move between
      // controls.
      return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_KEYDOWN:
      OnKey(static_cast<UINT>(wParam));
      return 0;
    case WM_CHAR:
      if (std::iswxdigit(static_cast<wint_t>(wParam))) {
        const wchar_t c = static_cast<wchar_t>(std::towupper(static_cast<wint_t>(wParam)));
        // Letters are upper case by now, so L'B' gives 1 + 10 = 11.
        OnHexDigit(c <= L'9' ? c - L'0' : c - L'A' + 10);
      }
      return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      // A half-typed byte is given up, and the repaint shows or hides the caret, which is drawn
      // with the focus alone.
      typedHigh = -1;
      InvalidateRect(window, nullptr, FALSE);
      return 0;
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}

RECT HexView::ByteRect(size_t address) const {
  // A byte scrolled off the top gets a negative row, for example row 2 under a topRow of 5 gives
  // -3, so its rectangle lies outside the client area.
  const int row = static_cast<int>(address / kBytesPerRow - topRow);
  const int column = FirstByteColumn() + static_cast<int>(address % kBytesPerRow) * 3;
  const int left = kMargin + column * cell.cx;
  const int top = kMargin + row * cell.cy;
  return {left, top, left + 2 * cell.cx, top + cell.cy};
}

std::wstring HexView::RowText(int row) const {
  const size_t first = (topRow + row) * kBytesPerRow;
  std::wstring text = Hex(first, AddressDigits()) + L" ";
  for (size_t address = first; address < first + kBytesPerRow; ++address) {
    text += L" " + Hex(memory.read(address), 2);
  }
  return text;
}

// In a memory picture, and only what the update region holds: then the
// screen gets it in one copy, without flicker, and a refresh of a few bytes
// costs a few bytes' drawing.
void HexView::OnPaint() {
  PAINTSTRUCT paint;
  HDC screen = BeginPaint(window, &paint);
  RECT client;
  GetClientRect(window, &client);
  HDC dc = CreateCompatibleDC(screen);
  // The new bitmap's content is undefined. Just the update rectangle is filled, and just that is
  // copied to the screen at the end.
  HBITMAP picture = CreateCompatibleBitmap(screen, client.right, client.bottom);
  HGDIOBJ oldPicture = SelectObject(dc, picture);
  HGDIOBJ oldFont = SelectObject(dc, font);
  FillRect(dc, &paint.rcPaint, GetSysColorBrush(COLOR_WINDOW));
  SetBkMode(dc, TRANSPARENT);

  // Fewer rows than fit are drawn when the memory ends sooner.
  const size_t visible = std::min<size_t>(rows, RowCount() - topRow);
  shown.resize(visible * kBytesPerRow);
  for (size_t row = 0; row < visible; ++row) {
    const size_t first = (topRow + row) * kBytesPerRow;
    const std::wstring address = Hex(first, AddressDigits());
    SetTextColor(dc, kAddressColour);
    TextOutW(dc, kMargin, kMargin + static_cast<int>(row) * cell.cy, address.c_str(),
             static_cast<int>(address.size()));
    for (size_t i = 0; i < kBytesPerRow; ++i) {
      const size_t byte = first + i;
      const RECT box = ByteRect(byte);
      RECT overlap;
      // A skipped byte keeps its old entry in shown, which still describes what is on the screen.
      if (!IntersectRect(&overlap, &box, &paint.rcPaint)) continue;
      const Shown look = Look(byte);
      shown[row * kBytesPerRow + i] = look;
      const bool caret = editable && byte == selected && GetFocus() == window;
      if (caret) FillRect(dc, &box, GetSysColorBrush(COLOR_HIGHLIGHT));
      SetTextColor(dc, caret          ? GetSysColor(COLOR_HIGHLIGHTTEXT)
                       : look.changed ? kChangedColour
                                      : GetSysColor(COLOR_WINDOWTEXT));
      const std::wstring text =
          caret && typedHigh >= 0 ? Hex(typedHigh, 1) + L"_" : Hex(look.value, 2);
      TextOutW(dc, box.left, box.top, text.c_str(), static_cast<int>(text.size()));
    }
  }
  const RECT& update = paint.rcPaint;
  BitBlt(screen, update.left, update.top, update.right - update.left, update.bottom - update.top,
         dc, update.left, update.top, SRCCOPY);
  // The old objects go back first, as a bitmap cannot be deleted while it is selected into a DC.
  SelectObject(dc, oldFont);
  SelectObject(dc, oldPicture);
  DeleteObject(picture);
  DeleteDC(dc);
  EndPaint(window, &paint);
}

// Only the bytes that look different are painted again.
void HexView::Refresh() {
  if (!window) return;
  for (size_t i = 0; i < shown.size(); ++i) {
    const size_t address = topRow * kBytesPerRow + i;
    // Look reads the byte as it is now, and shown holds how it was last painted.
    if (Look(address) == shown[i]) continue;
    const RECT box = ByteRect(address);
    InvalidateRect(window, &box, FALSE);
  }
}

void HexView::SetEditable(bool on) {
  if (editable == on) return;
  editable = on;
  // A digit typed before the change must not become half of a byte typed after it.
  typedHigh = -1;
  InvalidateRect(window, nullptr, FALSE);
}

void HexView::ScrollTo(size_t row) {
  // The last top row leaves the view full; it is 0 when everything fits. Callers may therefore ask
  // for a row past the end.
  const size_t last = RowCount() > static_cast<size_t>(rows) ? RowCount() - rows : 0;
  row = std::min(row, last);
  if (row == topRow) return;
  topRow = row;
  SetScrollPos(window, SB_VERT, static_cast<int>(topRow), TRUE);
  InvalidateRect(window, nullptr, FALSE);
}

void HexView::GoTo(size_t address) {
  if (address >= memory.size) return;
  // Puts the row at the top, or as near as the end of the memory allows, so Select finds it in
  // view.
  ScrollTo(address / kBytesPerRow);
  Select(address);
}

void HexView::Select(size_t address) {
  typedHigh = -1;
  const size_t row = address / kBytesPerRow;
  if (row < topRow) ScrollTo(row);
  // Scrolls just far enough: with 8 rows from row 0, going to row 10 makes 3 the top row and 10
  // the bottom one.
  if (row >= topRow + rows) ScrollTo(row - rows + 1);
  // Both the old and the new place are repainted, one to lose the caret and one to gain it.
  RECT box = ByteRect(selected);
  InvalidateRect(window, &box, FALSE);
  selected = address;
  box = ByteRect(selected);
  InvalidateRect(window, &box, FALSE);
}

void HexView::OnVScroll(WORD request) {
  SCROLLINFO info = {};
  info.cbSize = sizeof info;
  info.fMask = SIF_TRACKPOS;
  // The thumb's position is asked for because the message itself carries just 16 bits of it.
  GetScrollInfo(window, SB_VERT, &info);
  size_t row = topRow;
  switch (request) {
    case SB_LINEUP:
      row = row > 0 ? row - 1 : 0;
      break;
    case SB_LINEDOWN:
      ++row;
      break;
    case SB_PAGEUP:
      row = row > static_cast<size_t>(rows) ? row - rows : 0;
      break;
    case SB_PAGEDOWN:
      // This may pass the end, as may a line down or the bottom request; ScrollTo brings it back
      // in range.
      row += rows;
      break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
      row = static_cast<size_t>(info.nTrackPos);
      break;
    case SB_TOP:
      row = 0;
      break;
    case SB_BOTTOM:
      row = RowCount();
      break;
    default:
      return;
  }
  ScrollTo(row);
}

void HexView::OnClick(POINT point) {
  const int column = (point.x - kMargin) / cell.cx - FirstByteColumn();
  const int row = (point.y - kMargin) / cell.cy;
  if (column < 0 || row < 0 || row >= rows || column >= kBytesPerRow * 3) return;
  // Each byte takes three columns, so a click on the space after a byte selects that byte.
  const size_t address = (topRow + row) * kBytesPerRow + column / 3;
  if (address < memory.size) Select(address);
}

void HexView::OnKey(UINT key) {
  const size_t last = memory.size - 1;
  switch (key) {
    case VK_LEFT:
      if (selected > 0) Select(selected - 1);
      return;
    case VK_RIGHT:
      if (selected < last) Select(selected + 1);
      return;
    case VK_UP:
      // Up and down keep the column, and do nothing where no byte lies in that direction.
      if (selected >= kBytesPerRow) Select(selected - kBytesPerRow);
      return;
    case VK_DOWN:
      if (selected + kBytesPerRow <= last) Select(selected + kBytesPerRow);
      return;
    case VK_ESCAPE:
      typedHigh = -1;
      Select(selected);
      return;
  }
}

// The first digit is shown while the second is awaited; the second writes
// the byte and moves on to the next.
void HexView::OnHexDigit(unsigned digit) {
  if (!editable) return;
  if (typedHigh < 0) {
    typedHigh = static_cast<int>(digit);
    const RECT box = ByteRect(selected);
    InvalidateRect(window, &box, FALSE);
    return;
  }
  // A first digit of A and then 5 give 0xA5.
  memory.write(selected, static_cast<uint8_t>(typedHigh << 4 | digit));
  typedHigh = -1;
  // On the last byte the caret stays; Select still repaints it with the new value.
  Select(selected + 1 < memory.size ? selected + 1 : selected);
}
