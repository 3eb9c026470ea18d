#include "FourKeyBoardDialog.h"

#include <algorithm>

#include "FourKeyLayout.h"
#include "FourKeyResources.h"
#include "FourKeyState.h"

using namespace fourkey;

namespace {

const char kLinkText[] = "访问Corvale";
const char kLinkFace[] = "宋体";
constexpr int kLinkFontHeight = 12;

}  // namespace

BEGIN_MESSAGE_MAP(FourKeyBoardDialog, BoardDialog)
ON_WM_CREATE()
ON_WM_PAINT()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_TIMER()
ON_WM_MOUSEMOVE()
END_MESSAGE_MAP()

void FourKeyBoardDialog::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDC_LED_COLUMN, ledColumn);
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

  HWND picture = ::GetDlgItem(m_hWnd, -1);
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

// Paints straight into the window: the keys are redrawn whole on every
// paint, so no erase is needed and nothing flickers.
void FourKeyBoardDialog::OnPaint() {
  CPaintDC dc(this);
  CPen grey;
  grey.CreatePen(PS_SOLID, kKeyPenWidth, kKeyBodyGrey);
  CPen black;
  black.CreatePen(PS_SOLID, kKeyPenWidth, kKeyShadowBlack);
  CBrush brush;
  brush.CreateSolidBrush(kKeyBodyGrey);
  HPEN oldPen = dc.SelectObject(&black);
  HBRUSH oldBrush = dc.SelectObject(&brush);
  dc.SetBkMode(TRANSPARENT);

  DrawKeys(dc, grey, black);
  CFont font;
  HFONT oldFont = DrawLink(dc, font);

  dc.SelectObject(oldFont);
  dc.SelectObject(oldBrush);
  dc.SelectObject(oldPen);
  font.DeleteObject();
  brush.DeleteObject();
  black.DeleteObject();
  grey.DeleteObject();
}

void FourKeyBoardDialog::DrawKeys(CDC& dc, CPen& grey, CPen& black) {
  HICON held = AfxGetApp()->LoadIcon(IDI_FOURKEY_KEY_HELD);
  HICON released = AfxGetApp()->LoadIcon(IDI_FOURKEY_KEY_RELEASED);
  for (int key = 0; key < kFourKeyCount; ++key) {
    const KeyDrawing& at = kKeyDrawings[key];
    dc.SelectObject(&grey);
    dc.Rectangle(at.body);
    dc.SelectObject(&black);
    dc.MoveTo(at.shadow[0].x, at.shadow[0].y);
    dc.LineTo(at.shadow[1].x, at.shadow[1].y);
    dc.LineTo(at.shadow[2].x, at.shadow[2].y);
    dc.DrawIcon(at.icon.x, at.icon.y, fourKeyBoard.ports.keyDown[key] ? held : released);
    dc.TextOut(at.label.x, at.label.y, kKeys[key].label);
  }
}

// Leaves the link's font selected; the paint selects back the font it
// replaced, which this returns.
HFONT FourKeyBoardDialog::DrawLink(CDC& dc, CFont& font) {
  font.CreateFont(kLinkFontHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                  OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DRAFT_QUALITY, FF_SWISS | FIXED_PITCH,
                  kLinkFace);
  HFONT oldFont = dc.SelectObject(&font);
  dc.SetTextColor(kLinkBlue);
  dc.SetBkMode(TRANSPARENT);
  dc.TextOut(kLinkTextAt.x, kLinkTextAt.y, kLinkText, static_cast<int>(sizeof kLinkText - 1));
  return oldFont;
}

void FourKeyBoardDialog::OnLButtonDown(UINT flags, CPoint point) {
  for (int key = 0; key < kFourKeyCount; ++key) {
    if (CRect(kKeys[key].hit).PtInRect(point)) SetKey(key, true);
  }
  InvalidateRect(nullptr, FALSE);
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
  InvalidateRect(nullptr, FALSE);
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
