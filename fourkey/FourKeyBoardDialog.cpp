#include "FourKeyBoardDialog.h"

#include <algorithm>
#include <cstring>

#include "FourKeyLayout.h"
#include "FourKeyResources.h"
#include "FourKeyState.h"

using namespace fourkey;

namespace {

const char kLinkText[] = "访问Corvale";
const char kLinkFace[] = "宋体";
constexpr int kLinkFontHeight = 12;

LOGFONTA LinkFont() {
  LOGFONTA look = {};
  look.lfHeight = kLinkFontHeight;
  look.lfWeight = FW_NORMAL;
  look.lfCharSet = DEFAULT_CHARSET;
  look.lfOutPrecision = OUT_DEFAULT_PRECIS;
  look.lfClipPrecision = CLIP_DEFAULT_PRECIS;
  look.lfQuality = DRAFT_QUALITY;
  look.lfPitchAndFamily = FF_SWISS | FIXED_PITCH;
  std::strcpy(look.lfFaceName, kLinkFace);
  return look;
}

// Where a key's picture differs between released and held: its icon.
CRect KeyIconArea(int key) {
  const POINT at = kKeyDrawings[key].icon;
  const SIZE icon = CDC::DrawnIconSize();
  return CRect(at.x, at.y, at.x + icon.cx, at.y + icon.cy);
}

}  // namespace

BEGIN_MESSAGE_MAP(FourKeyBoardDialog, BoardDialog)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_TIMER()
ON_WM_MOUSEMOVE()
END_MESSAGE_MAP()

void FourKeyBoardDialog::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDC_LED_COLUMN, ledColumn);
  DDX_Control(dx, IDC_FOURKEY_SCHEMATIC, schematic);
}

BOOL FourKeyBoardDialog::OnInitDialog() {
  BOOL result = BoardDialog::OnInitDialog();
  KeepControlsClearOfPaintedParts();
  return result;
}

// The template is in dialog units but the keys and the link are painted in
// pixels, so the LED column takes the pixel room left of the keys and above
// the link (wide enough for its labels in any default font), and the
// picture is kept right of the keys.
void FourKeyBoardDialog::KeepControlsClearOfPaintedParts() {
  CRect leds = ChildRect(ledColumn.m_hWnd);
  PlaceChild(ledColumn.m_hWnd, CRect(leds.left, leds.top, kLedColumnRight, kLedColumnBottom));

  HWND picture = schematic.m_hWnd;
  CRect placed = ChildRect(picture);
  const int left = std::max<int>(placed.left, kPictureLeftmost);
  PlaceChild(picture, CRect(left, placed.top, left + placed.Width(), placed.bottom));
}

int FourKeyBoardDialog::OnCreate(LPCREATESTRUCT create) {
  if (BoardDialog::OnCreate(create) == -1) return -1;
  for (int key = 0; key < kFourKeyCount; ++key) SetKey(key, false);
  StartRunStatePoll();
  return 0;
}

// The schematic's control loaded its bitmap from the template itself: Windows
// frees such an image with the control, Wine 8 never does. An image taken
// back with STM_SETIMAGE is the caller's on both, so the window takes it
// back and frees it, once.
void FourKeyBoardDialog::OnDestroy() {
  const LRESULT image = schematic.SendMessage(STM_SETIMAGE, IMAGE_BITMAP, 0);
  if (image) ::DeleteObject(reinterpret_cast<HGDIOBJ>(image));
  BoardDialog::OnDestroy();
}

void FourKeyBoardDialog::RefreshKeys() {
  for (int key = 0; key < kFourKeyCount; ++key) {
    if (fourKeyBoard.ports.keyDown[key] == refreshedKeys[key]) continue;
    refreshedKeys[key] = fourKeyBoard.ports.keyDown[key];
    InvalidateRect(KeyIconArea(key), FALSE);
  }
}

void FourKeyBoardDialog::DoPaint(CDC& buffer, bool redrawAll) {
  for (int key = 0; key < kFourKeyCount; ++key) {
    const uint32_t down = fourKeyBoard.ports.keyDown[key];
    if (!redrawAll && down == shownKeys[key]) continue;
    shownKeys[key] = down;
    const CRect area = KeyIconArea(key);
    buffer.BitBlt(area.left, area.top, area.Width(), area.Height(),
                  &Layer(down ? kAllHeld : kAllReleased), area.left, area.top, SRCCOPY);
  }
}

// The keys and the link over the window's own background, as the board's
// paint drew them straight into the window before it kept a buffer.
void FourKeyBoardDialog::DrawLayer(CDC& dc, int layer) {
  dc.SelectObject(&Kit().Pen(PS_SOLID, kKeyPenWidth, kKeyShadowBlack));
  dc.SelectObject(&Kit().Brush(kKeyBodyGrey));
  dc.SetBkMode(TRANSPARENT);
  DrawKeys(dc, layer == kAllHeld);
  DrawLink(dc);
}

void FourKeyBoardDialog::DrawKeys(CDC& dc, bool held) {
  CPen& grey = Kit().Pen(PS_SOLID, kKeyPenWidth, kKeyBodyGrey);
  CPen& black = Kit().Pen(PS_SOLID, kKeyPenWidth, kKeyShadowBlack);
  const HICON icon = AfxGetApp()->LoadIcon(held ? IDI_FOURKEY_KEY_HELD : IDI_FOURKEY_KEY_RELEASED);
  for (int key = 0; key < kFourKeyCount; ++key) {
    const KeyDrawing& at = kKeyDrawings[key];
    dc.SelectObject(&grey);
    dc.Rectangle(at.body);
    dc.SelectObject(&black);
    dc.MoveTo(at.shadow[0].x, at.shadow[0].y);
    dc.LineTo(at.shadow[1].x, at.shadow[1].y);
    dc.LineTo(at.shadow[2].x, at.shadow[2].y);
    dc.DrawIcon(at.icon.x, at.icon.y, icon);
    dc.TextOut(at.label.x, at.label.y, kKeys[key].label);
  }
}

void FourKeyBoardDialog::DrawLink(CDC& dc) {
  dc.SelectObject(&Kit().Font(LinkFont()));
  dc.SetTextColor(kLinkBlue);
  dc.SetBkMode(TRANSPARENT);
  dc.TextOut(kLinkTextAt.x, kLinkTextAt.y, kLinkText, static_cast<int>(sizeof kLinkText - 1));
}

void FourKeyBoardDialog::OnLButtonDown(UINT flags, CPoint point) {
  for (int key = 0; key < kFourKeyCount; ++key) {
    if (CRect(kKeys[key].hit).PtInRect(point)) SetKey(key, true);
  }
  RefreshKeys();
  BoardDialog::OnLButtonDown(flags, point);
}

// No capture: a key whose button comes up off it stays held, for the
// program as on screen, until a button-up on it or a new window.
void FourKeyBoardDialog::OnLButtonUp(UINT flags, CPoint point) {
  if (CRect(kLinkClick).PtInRect(point)) {
    OpenMakerPage();
  }
  for (int key = 0; key < kFourKeyCount; ++key) {
    if (CRect(kKeys[key].hit).PtInRect(point)) SetKey(key, false);
  }
  RefreshKeys();
  BoardDialog::OnLButtonUp(flags, point);
}

void FourKeyBoardDialog::OnMouseMove(UINT flags, CPoint point) {
  PointAt(CRect(kLinkHover).PtInRect(point), IDC_FOURKEY_POINTING_HAND);
  BoardDialog::OnMouseMove(flags, point);
}

void FourKeyBoardDialog::OnTimer(UINT_PTR id) {
  if (id == kRunStateTimer) PollRunState();
  BoardDialog::OnTimer(id);
}

void FourKeyBoardDialog::UpdateFromPorts() {
  ledColumn.SetPortValue(static_cast<uint8_t>(fourKeyBoard.ports.p1Current));
  ledColumn.Refresh();
}
