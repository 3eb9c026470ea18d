// The full board's own picture: keypad, pulse panel and logo. The window
// keeps it whole twice, once with every key released, the switch off and the
// LED dark, once with every key pressed, the switch on and the LED lit; a
// paint copies each key's icon, the switch and the LED from the variant its
// state asks for, and writes the pulse count.
#include <algorithm>

#include "FullBoardDialog.h"
#include "FullBoardLayout.h"
#include "FullBoardResources.h"
#include "FullBoardState.h"

using namespace fullboard;

namespace {

void DrawRect(CDC& dc, const RECT& rect) {
  dc.Rectangle(rect.left, rect.top, rect.right, rect.bottom);
}

// An icon's place in the picture, in client pixels.
CRect IconArea(POINT inPicture) {
  const SIZE icon = CDC::DrawnIconSize();
  const int x = kPictureOrigin.x + inPicture.x;
  const int y = kPictureOrigin.y + inPicture.y;
  return CRect(x, y, x + icon.cx, y + icon.cy);
}

CRect KeyIconArea(int k) {
  const POINT corner = KeyCorner(k);
  return IconArea({corner.x + kKeyIcon.x, corner.y + kKeyIcon.y});
}

// The LED is lit while the source drives P3.4 low.
bool PulseLedLit(uint32_t pulseOn, uint32_t pulseLevel) { return pulseOn == 1 && pulseLevel == 0; }

void CopyFrom(CDC& buffer, CDC& variant, const CRect& area) {
  buffer.BitBlt(area.left, area.top, area.Width(), area.Height(), &variant, area.left, area.top,
                SRCCOPY);
}

}  // namespace

FullBoardDialog::PictureState FullBoardDialog::CurrentPicture() const {
  PictureState state;
  std::copy(std::begin(fullBoard.ports.keyDown), std::end(fullBoard.ports.keyDown), state.keyDown);
  state.switchOn = pulseOn == 1;
  state.ledLit = PulseLedLit(pulseOn, pulseLevel);
  state.count = pulseCount;
  return state;
}

// Any pulse count's text, in any font, lies within this client rectangle:
// the picture's lower right from the count's line, clear of the keys.
CRect FullBoardDialog::CountArea() const {
  CRect client;
  GetClientRect(client);
  return CRect(kPictureOrigin.x + kCountArea.x, kPictureOrigin.y + kCountArea.y,
               client.right - kPictureShrink.cx + kPictureOrigin.x,
               client.bottom - kPictureShrink.cy + kPictureOrigin.y);
}

// Each part of the picture that differs from what was last asked for is
// invalidated on its own; nothing when nothing changed.
void FullBoardDialog::RefreshPicture() {
  const PictureState now = CurrentPicture();
  for (int k = 0; k < kKeyCount; ++k) {
    if (now.keyDown[k] != refreshed.keyDown[k]) InvalidateRect(KeyIconArea(k), FALSE);
  }
  if (now.switchOn != refreshed.switchOn) InvalidateRect(IconArea(kPulseSwitch), FALSE);
  if (now.ledLit != refreshed.ledLit) InvalidateRect(IconArea(kPulseLed), FALSE);
  if (now.count != refreshed.count) InvalidateRect(CountArea(), FALSE);
  refreshed = now;
}

void FullBoardDialog::DoPaint(CDC& buffer, bool redrawAll) {
  const PictureState now = CurrentPicture();
  for (int k = 0; k < kKeyCount; ++k) {
    if (!redrawAll && now.keyDown[k] == shown.keyDown[k]) continue;
    CopyFrom(buffer, Layer(now.keyDown[k] == 1 ? kAllPressed : kAllReleased), KeyIconArea(k));
  }
  if (redrawAll || now.switchOn != shown.switchOn) {
    CopyFrom(buffer, Layer(now.switchOn ? kAllPressed : kAllReleased), IconArea(kPulseSwitch));
  }
  if (redrawAll || now.ledLit != shown.ledLit) {
    CopyFrom(buffer, Layer(now.ledLit ? kAllPressed : kAllReleased), IconArea(kPulseLed));
  }
  if (redrawAll || now.count != shown.count) {
    CString count;
    count.Format("%d", now.count);
    CopyFrom(buffer, Layer(kAllReleased), CountArea());
    buffer.SetBkMode(TRANSPARENT);
    buffer.TextOut(kPictureOrigin.x + kCountRight - kCountCharWidth * count.GetLength(),
                   kPictureOrigin.y + kCountTop, count);
  }
  shown = now;
}

// The picture is drawn in a memory picture of its own and copied as it is:
// the client area's last two columns and rows, past its border, keep the
// window's background. No font and no text colour are chosen, so all text
// is black in the context's default font. The pulse count is left out: the
// paint writes it.
void FullBoardDialog::DrawLayer(CDC& dc, int layer) {
  const bool pressed = layer == kAllPressed;
  CRect client;
  GetClientRect(client);
  PaintKit scratch;
  KeptPicture& picture = scratch.Picture(0);
  KeptPicture& logo = scratch.Picture(1);
  if (!picture.Fit(client.Width() - kPictureShrink.cx, client.Height() - kPictureShrink.cy)) return;
  logo.Load(IDB_FULLBOARD_LOGO);
  CDC& memory = picture.Dc();
  CBrush& green = Kit().Brush(kFaceGreen);
  CBrush& black = Kit().Brush(kShadowBlack);
  CPen& greenPen = Kit().Pen(PS_SOLID, kPenWidth, kFaceGreen);
  CPen& blackPen = Kit().Pen(PS_SOLID, kPenWidth, kShadowBlack);
  auto useShadow = [&] {
    memory.SelectObject(&black);
    memory.SelectObject(&blackPen);
  };
  auto useFace = [&] {
    memory.SelectObject(&greenPen);
    memory.SelectObject(&green);
  };
  const HICON key =
      AfxGetApp()->LoadIcon(pressed ? IDI_FULLBOARD_KEY_PRESSED : IDI_FULLBOARD_KEY_RELEASED);
  const HICON led = AfxGetApp()->LoadIcon(pressed ? IDI_LED_LIT : IDI_LED_DARK);

  memory.SelectObject(&blackPen);
  memory.SelectObject(&Kit().Brush(kPanelGrey));
  memory.SetBkMode(TRANSPARENT);
  memory.Rectangle(0, 0, picture.Width(), picture.Height());

  useShadow();
  DrawRect(memory, kLogoShadow);
  memory.BitBlt(kLogo.x, kLogo.y, logo.Width(), logo.Height(), &logo.Dc(), 0, 0, SRCCOPY);

  for (int k = 0; k < kKeyCount; ++k) {
    const int left = KeyCorner(k).x;
    const int bottom = KeyCorner(k).y;
    useShadow();
    memory.Rectangle(left + kKeyShadow.left, bottom + kKeyShadow.top, left + kKeyShadow.right,
                     bottom + kKeyShadow.bottom);
    useFace();
    memory.Rectangle(left + kKeyFace.left, bottom + kKeyFace.top, left + kKeyFace.right,
                     bottom + kKeyFace.bottom);
    memory.DrawIcon(left + kKeyIcon.x, bottom + kKeyIcon.y, key);
    memory.TextOut(left + kKeyLabel.x, bottom + kKeyLabel.y, kKeys[k].label);
  }

  useShadow();
  DrawRect(memory, kPanelShadow);
  useFace();
  DrawRect(memory, kPanelFace);
  memory.TextOut(kPanelTitle.x, kPanelTitle.y, CString("脉冲个数："));
  memory.DrawIcon(kPulseSwitch.x, kPulseSwitch.y, key);
  memory.DrawIcon(kPulseLed.x, kPulseLed.y, led);

  dc.BitBlt(kPictureOrigin.x, kPictureOrigin.y, picture.Width(), picture.Height(), &memory, 0, 0,
            SRCCOPY);
}
