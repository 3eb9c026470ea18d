// The full board's own picture: keypad, pulse panel and logo, composed off
// screen and copied in one blit so the pulse repaints never flicker.
#include "FullBoardDialog.h"
#include "FullBoardLayout.h"
#include "FullBoardResources.h"
#include "FullBoardState.h"

using namespace fullboard;

namespace {

// The picture's drawing tools, made and deleted within one paint.
struct PictureInks {
  CBrush green, grey, black;
  CPen greenPen, blackPen;
  HICON ledLit, ledDark, keyPressed, keyReleased;

  void UseShadow(CDC& dc) {
    dc.SelectObject(&black);
    dc.SelectObject(&blackPen);
  }
  void UseFace(CDC& dc) {
    dc.SelectObject(&greenPen);
    dc.SelectObject(&green);
  }
};

void DrawRect(CDC& dc, const RECT& rect) {
  dc.Rectangle(rect.left, rect.top, rect.right, rect.bottom);
}

}  // namespace

void FullBoardDialog::OnPaint() {
  CPaintDC dc(this);
  CRect client;
  GetClientRect(client);
  const int width = client.Width();
  const int height = client.Height();

  PictureInks inks;
  inks.ledLit = AfxGetApp()->LoadIcon(IDI_LED_LIT);
  inks.ledDark = AfxGetApp()->LoadIcon(IDI_LED_DARK);
  inks.keyPressed = AfxGetApp()->LoadIcon(IDI_FULLBOARD_KEY_PRESSED);
  inks.keyReleased = AfxGetApp()->LoadIcon(IDI_FULLBOARD_KEY_RELEASED);
  inks.green.CreateSolidBrush(kFaceGreen);
  inks.grey.CreateSolidBrush(kPanelGrey);
  inks.black.CreateSolidBrush(kShadowBlack);
  inks.greenPen.CreatePen(PS_SOLID, kPenWidth, kFaceGreen);
  inks.blackPen.CreatePen(PS_SOLID, kPenWidth, kShadowBlack);

  CBitmap logo;
  logo.LoadBitmap(IDB_FULLBOARD_LOGO);
  BITMAP logoSize = {};
  logo.GetBitmap(&logoSize);

  const int pictureWidth = width - kPictureShrink.cx;
  const int pictureHeight = height - kPictureShrink.cy;
  CDC memory;
  memory.CreateCompatibleDC(nullptr);
  CBitmap picture;
  picture.CreateCompatibleBitmap(&dc, pictureWidth, pictureHeight);
  memory.SelectObject(&picture);
  memory.SelectObject(&inks.blackPen);
  memory.SelectObject(&inks.grey);
  memory.SetBkMode(TRANSPARENT);
  memory.Rectangle(0, 0, pictureWidth, pictureHeight);

  inks.UseShadow(memory);
  DrawRect(memory, kLogoShadow);
  CDC logoSource;
  logoSource.CreateCompatibleDC(nullptr);
  logoSource.SelectObject(&logo);
  memory.BitBlt(kLogo.x, kLogo.y, logoSize.bmWidth, logoSize.bmHeight, &logoSource, 0, 0, SRCCOPY);

  for (int k = 0; k < kKeyCount; ++k) {
    const int left = KeyCorner(k).x;
    const int bottom = KeyCorner(k).y;
    inks.UseShadow(memory);
    memory.Rectangle(left + kKeyShadow.left, bottom + kKeyShadow.top, left + kKeyShadow.right,
                     bottom + kKeyShadow.bottom);
    inks.UseFace(memory);
    memory.Rectangle(left + kKeyFace.left, bottom + kKeyFace.top, left + kKeyFace.right,
                     bottom + kKeyFace.bottom);
    memory.DrawIcon(left + kKeyIcon.x, bottom + kKeyIcon.y,
                    fullBoard.ports.keyDown[k] == 1 ? inks.keyPressed : inks.keyReleased);
    memory.TextOut(left + kKeyLabel.x, bottom + kKeyLabel.y, kKeys[k].label);
  }

  inks.UseShadow(memory);
  DrawRect(memory, kPanelShadow);
  inks.UseFace(memory);
  DrawRect(memory, kPanelFace);
  memory.TextOut(kPanelTitle.x, kPanelTitle.y, CString("脉冲个数："));
  CString count;
  count.Format("%d", pulseCount);
  memory.TextOut(kCountRight - kCountCharWidth * count.GetLength(), kCountTop, count);
  memory.DrawIcon(kPulseSwitch.x, kPulseSwitch.y,
                  pulseOn == 1 ? inks.keyPressed : inks.keyReleased);
  // The LED is lit while the source drives P3.4 low.
  memory.DrawIcon(kPulseLed.x, kPulseLed.y,
                  pulseOn == 1 && pulseLevel == 0 ? inks.ledLit : inks.ledDark);

  // The picture is copied as it is: the client area's last two columns and
  // rows, past its border, keep the window's background.
  dc.StretchBlt(kPictureOrigin.x, kPictureOrigin.y, pictureWidth, pictureHeight, &memory, 0, 0,
                pictureWidth, pictureHeight, SRCCOPY);

  logoSource.DeleteDC();
  memory.DeleteDC();
  picture.DeleteObject();
  logo.DeleteObject();
  inks.green.DeleteObject();
  inks.grey.DeleteObject();
  inks.black.DeleteObject();
  inks.greenPen.DeleteObject();
  inks.blackPen.DeleteObject();
}
