#include "FullBoardDialog.h"

#include "FullBoardLayout.h"
#include "FullBoardResources.h"
#include "FullBoardState.h"
#include "ServiceBinding.h"

using namespace fullboard;

namespace {

constexpr uint32_t kPulseMask = 0x10;  // P3.4

}  // namespace

BEGIN_MESSAGE_MAP(FullBoardDialog, BoardDialog)
ON_WM_CREATE()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_TIMER()
ON_WM_RBUTTONDOWN()
ON_WM_MOUSEMOVE()
END_MESSAGE_MAP()

void FullBoardDialog::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDC_FULLBOARD_DISPLAY, sevenSeg);
  DDX_Control(dx, IDC_LED_COLUMN, ledColumn);
}

BOOL FullBoardDialog::OnInitDialog() {
  BoardDialog::OnInitDialog();
  FitControlsToPicture();
  return TRUE;
}

// The template's controls are in dialog units and the picture in pixels, so
// at any scale the display is made to end where the picture begins, and the
// LED column to fill the window's left edge below it, from the display down
// to the bottom and across to just short of the first key.
void FullBoardDialog::FitControlsToPicture() {
  CRect display = ChildRect(sevenSeg.m_hWnd);
  display.bottom = kPictureOrigin.y;
  PlaceChild(sevenSeg.m_hWnd, display);
  CRect client;
  GetClientRect(client);
  PlaceChild(ledColumn.m_hWnd, CRect(0, kPictureOrigin.y, kLedColumnRight, client.bottom));
}

int FullBoardDialog::OnCreate(LPCREATESTRUCT create) {
  if (BoardDialog::OnCreate(create) == -1) return -1;
  pulseOn = 0;
  pulseCount = 0;
  pulseLevel = 0;
  // Keys held in an earlier window stay held; the first paint shows them.
  refreshed = CurrentPicture();
  StartRunStatePoll();
  return 0;
}

void FullBoardDialog::UpdateFromPorts() {
  ledColumn.SetPortValue(static_cast<uint8_t>(fullBoard.ports.p1Current));
  ledColumn.Refresh();
  sevenSeg.SetDigitCount(kDigitCount);
  sevenSeg.SetDigits(ComposeDigits());
}

// Several keys can be held at once: a key is released only by a button
// release over its own rectangle, and the mouse is not captured.
void FullBoardDialog::OnLButtonDown(UINT flags, CPoint point) {
  if (CRect(kPulseSwitchArea).PtInRect(point)) {
    pulseOn = !pulseOn;
    if (pulseOn) pulseCount = 0;
  }
  for (int k = 0; k < kKeyCount; ++k) {
    if (CRect(kKeys[k].hit).PtInRect(point)) fullBoard.ports.keyDown[k] = 1;
  }
  if (CRect(kLinkArea).PtInRect(point)) {
    OpenMakerPage();
  }
  RefreshPicture();
  BoardDialog::OnLButtonDown(flags, point);
}

void FullBoardDialog::OnLButtonUp(UINT flags, CPoint point) {
  for (int k = 0; k < kKeyCount; ++k) {
    if (CRect(kKeys[k].hit).PtInRect(point)) fullBoard.ports.keyDown[k] = 0;
  }
  RefreshPicture();
  BoardDialog::OnLButtonUp(flags, point);
}

void FullBoardDialog::OnMouseMove(UINT flags, CPoint point) {
  PointAt(CRect(kLinkArea).PtInRect(point), IDC_FULLBOARD_POINTING_HAND);
  BoardDialog::OnMouseMove(flags, point);
}

// The box leaves the host's own windows usable, so the host may close the
// board while it is open; the object is then gone and must not be touched.
void FullBoardDialog::OnRButtonDown(UINT flags, CPoint point) {
  HWND window = m_hWnd;
  AfxMessageBox("Corvale，欢迎访问" MAKER_WEB_ADDRESS "获取最新版本", MB_OK, 0);
  if (!::IsWindow(window)) return;
  BoardDialog::OnRButtonDown(flags, point);
}

void FullBoardDialog::OnTimer(UINT_PTR id) {
  if (id == kRunStateTimer) {
    PollRunState();
    ScanIdleTick(simRunning != 0);
  }
  if (++fullBoard.tickParity == 2) {
    fullBoard.tickParity = 0;
    if (pulseOn) StepPulseSource();
  }
  BoardDialog::OnTimer(id);
}

// A 1 Hz square wave on P3.4 at two steps a second, counting its falling
// edges. P3.4 is also the keypad's bottom row line.
void FullBoardDialog::StepPulseSource() {
  pulseLevel = !pulseLevel;
  if (pulseLevel == 0) ++pulseCount;
  RefreshPicture();
  hostApi.AgsiWriteSFR(kSfrP3, pulseLevel == 0 ? 0 : 0xFF, kPulseMask);
}
