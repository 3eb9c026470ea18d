// Double buffering as the layer's service: a panel that supplies only its
// drawing, read back from the screen and through WM_PRINTCLIENT; what it
// keeps and when it is made and released; invalidations; the GDI wrappers.
#include <gtest/gtest.h>

#include <WinLayer.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "TestResources.h"

namespace {

constexpr COLORREF kFill = RGB(125, 125, 125);
constexpr COLORREF kBorder = RGB(0, 0, 255);
constexpr COLORREF kMark = RGB(255, 0, 0);
constexpr int kBorderWidth = 4;
// A triangle in the lower right quarter of a panel at least 40 x 40, and the
// part of the panel it lies in.
constexpr POINT kTriangle[] = {{30, 20}, {38, 38}, {22, 38}};
constexpr RECT kMarkArea = {20, 18, 40, 40};

// Two layers, plain and marked; the paint copies the mark's area from the
// one its state asks for.
class BufferedPanel : public CBufferedWnd<CStatic> {
 public:
  bool marked = true;
  int layersDrawn = 0;
  int paints = 0;
  int fullPaints = 0;

  HDC BufferDc() { return Buffer().Dc().GetSafeHdc(); }
  HDC LayerDc(int layer) { return Layer(layer).GetSafeHdc(); }

 protected:
  int LayerCount() const override { return 2; }
  void DrawLayer(CDC& dc, int layer) override {
    ++layersDrawn;
    CRect client;
    GetClientRect(client);
    dc.SelectObject(&Kit().Pen(PS_SOLID, kBorderWidth, kBorder));
    dc.SelectObject(&Kit().Brush(kFill));
    dc.Rectangle(0, 0, client.Width(), client.Height());
    if (layer == 1) {
      dc.SelectObject(&Kit().Pen(PS_SOLID, 1, kMark));
      dc.SelectObject(&Kit().Brush(kMark));
      dc.Polygon(kTriangle, 3);
    }
  }
  void DoPaint(CDC& buffer, bool redrawAll) override {
    ++paints;
    fullPaints += redrawAll;
    const CRect area(kMarkArea);
    buffer.BitBlt(area.left, area.top, area.Width(), area.Height(), &Layer(marked ? 1 : 0),
                  area.left, area.top, SRCCOPY);
  }
};

// Paints nothing of its own: it shows what the dialog's erase puts there.
class BufferedDialog : public CBufferedWnd<CDialog> {
 protected:
  void DoPaint(CDC&, bool) override {}
};

class PanelDialog : public CDialog {
 public:
  BufferedPanel panel;

 protected:
  void DoDataExchange(CDataExchange* dx) override { DDX_Control(dx, IDC_PANEL, panel); }
};

// The client area's pixels, 0x00RRGGBB: as the screen holds them, or as the
// window draws them on WM_PRINTCLIENT.
std::vector<uint32_t> ClientPixels(HWND hwnd, bool printed) {
  CRect client;
  GetClientRect(hwnd, client);
  CDC copy;
  copy.CreateCompatibleDC(nullptr);
  CBitmap bitmap;
  uint32_t* pixels = nullptr;
  bitmap.CreateTopDownDib(client.Width(), client.Height(), &pixels);
  copy.SelectObject(&bitmap);
  if (printed) {
    SendMessageA(hwnd, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(copy.GetSafeHdc()), PRF_CLIENT);
  } else {
    HDC window = GetDC(hwnd);
    BitBlt(copy, 0, 0, client.Width(), client.Height(), window, 0, 0, SRCCOPY);
    ReleaseDC(hwnd, window);
  }
  GdiFlush();
  std::vector<uint32_t> result(pixels, pixels + client.Width() * client.Height());
  for (uint32_t& pixel : result) pixel &= 0xFFFFFF;
  return result;
}

COLORREF PixelOf(HWND hwnd, int x, int y) {
  CRect client;
  GetClientRect(hwnd, client);
  const uint32_t pixel = ClientPixels(hwnd, false)[y * client.Width() + x];
  return RGB(pixel >> 16, (pixel >> 8) & 0xFF, pixel & 0xFF);
}

void Repaint(CWnd& wnd, const RECT* area = nullptr) {
  wnd.InvalidateRect(area, FALSE);
  wnd.UpdateWindow();
}

TEST(BufferedPaint, ShowsTheDrawingOnScreenAndTheSamePixelsWhenPrinted) {
  PanelDialog dialog;
  ASSERT_TRUE(dialog.Create(IDD_PROBE));
  dialog.UpdateWindow();
  HWND panel = dialog.panel.m_hWnd;
  CRect client;
  GetClientRect(panel, client);
  ASSERT_GE(client.Width(), 40);
  ASSERT_GE(client.Height(), 40);

  EXPECT_EQ(PixelOf(panel, 1, 1), kBorder);
  EXPECT_EQ(PixelOf(panel, 10, 10), kFill);
  EXPECT_EQ(PixelOf(panel, 30, 34), kMark);
  EXPECT_EQ(PixelOf(panel, client.Width() - 10, client.Height() - 10), kFill);
  EXPECT_EQ(ClientPixels(panel, true), ClientPixels(panel, false));

  dialog.panel.marked = false;
  Repaint(dialog.panel, &kMarkArea);
  EXPECT_EQ(PixelOf(panel, 30, 34), kFill);
  EXPECT_EQ(ClientPixels(panel, true), ClientPixels(panel, false));
}

// Layers and buffer are made by the first paint of each size; later paints
// bring the buffer up to date and copy it.
TEST(BufferedPaint, KeepsItsPicturesUntilTheSizeChanges) {
  PanelDialog dialog;
  ASSERT_TRUE(dialog.Create(IDD_PROBE));
  dialog.UpdateWindow();
  BufferedPanel& panel = dialog.panel;
  for (int i = 0; i < 5; ++i) Repaint(panel);
  EXPECT_EQ(panel.layersDrawn, 2);
  EXPECT_EQ(panel.fullPaints, 1);
  EXPECT_GE(panel.paints, 6);

  SetWindowPos(panel.m_hWnd, nullptr, 0, 0, 60, 50, SWP_NOMOVE | SWP_NOZORDER);
  Repaint(panel);
  Repaint(panel);
  EXPECT_EQ(panel.layersDrawn, 4);
  EXPECT_EQ(panel.fullPaints, 2);
  EXPECT_EQ(PixelOf(panel.m_hWnd, 59 - 10, 49 - 10), kFill) << "layers of the new size";
  EXPECT_EQ(PixelOf(panel.m_hWnd, 30, 34), kMark);
}

TEST(BufferedPaint, WhatTheWindowKeptGoesWithTheWindow) {
  PanelDialog dialog;
  ASSERT_TRUE(dialog.Create(IDD_PROBE));
  dialog.UpdateWindow();
  const HDC buffer = dialog.panel.BufferDc();
  const HDC layer = dialog.panel.LayerDc(1);
  ASSERT_EQ(GetObjectType(buffer), static_cast<DWORD>(OBJ_MEMDC));
  const HGDIOBJ kept[] = {GetCurrentObject(buffer, OBJ_BITMAP), GetCurrentObject(layer, OBJ_BITMAP),
                          GetCurrentObject(layer, OBJ_PEN), GetCurrentObject(layer, OBJ_BRUSH)};
  for (HGDIOBJ object : kept) ASSERT_NE(GetObjectType(object), 0u);
  dialog.DestroyWindow();
  EXPECT_EQ(GetObjectType(buffer), 0u);
  EXPECT_EQ(GetObjectType(layer), 0u);
  for (HGDIOBJ object : kept) EXPECT_EQ(GetObjectType(object), 0u);
}

// Where the drawing leaves the buffer alone, a buffered dialog shows what its
// own erase would have put on the screen.
TEST(BufferedPaint, ShowsTheWindowsOwnBackgroundWhereItDrawsNothing) {
  CDialog plain;
  ASSERT_TRUE(plain.Create(IDD_PROBE));
  plain.UpdateWindow();
  BufferedDialog buffered;
  ASSERT_TRUE(buffered.Create(IDD_PROBE));
  buffered.UpdateWindow();
  CRect client;
  GetClientRect(buffered.m_hWnd, client);
  const POINT outsidePanel = {client.right - 5, client.bottom - 5};
  EXPECT_EQ(PixelOf(buffered.m_hWnd, outsidePanel.x, outsidePanel.y),
            PixelOf(plain.m_hWnd, outsidePanel.x, outsidePanel.y));
}

// A kept static shows the pixels the control itself draws, from the first
// paint on and in every repaint after.
TEST(BufferedPaint, AKeptStaticShowsWhatTheControlDraws) {
  auto makeStatic = [] {
    return CreateWindowExA(0, "Static", "Probe 8051", WS_POPUP | WS_VISIBLE | SS_CENTER, 0, 0, 90,
                           30, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
  };
  HWND plain = makeStatic();
  HWND kept = makeStatic();
  CBufferedStatic keeper;
  ASSERT_TRUE(keeper.SubclassWindow(kept));
  for (int paint = 0; paint < 2; ++paint) {
    UpdateWindow(plain);
    UpdateWindow(kept);
    const std::vector<uint32_t> wanted = ClientPixels(plain, false);
    EXPECT_EQ(ClientPixels(kept, false), wanted) << "paint " << paint;
    EXPECT_NE(std::count(wanted.begin(), wanted.end(), wanted.front()),
              static_cast<long>(wanted.size()))
        << "the text shows";
    InvalidateRect(plain, nullptr, FALSE);
    InvalidateRect(kept, nullptr, FALSE);
  }
  DestroyWindow(kept);
  DestroyWindow(plain);
}

// Repeated invalidations of an area that waits for its paint are one paint;
// after it, the next invalidation paints again; an area outside what waits,
// or an erasing one, always goes through.
TEST(BufferedPaint, EveryInvalidationIsPaintedOnceAndNoneIsLost) {
  PanelDialog dialog;
  ASSERT_TRUE(dialog.Create(IDD_PROBE));
  dialog.UpdateWindow();
  BufferedPanel& panel = dialog.panel;
  const RECT corner = {0, 0, 5, 5};
  const RECT inCorner = {1, 1, 3, 3};
  const RECT farCorner = {30, 30, 35, 35};
  struct Step {
    std::vector<const RECT*> areas;
    BOOL erase;
    POINT mustBePending;
  };
  const Step steps[] = {
      {std::vector<const RECT*>(50, nullptr), FALSE, {20, 20}},
      {{nullptr}, FALSE, {20, 20}},
      {{&corner}, FALSE, {2, 2}},
      {{&corner, &inCorner, &corner, &farCorner}, FALSE, {32, 32}},
      {{nullptr, nullptr}, TRUE, {20, 20}},
  };
  for (const Step& step : steps) {
    const int paints = panel.paints;
    for (const RECT* area : step.areas) panel.InvalidateRect(area, step.erase);
    HRGN pending = CreateRectRgn(0, 0, 0, 0);
    EXPECT_NE(GetUpdateRgn(panel.m_hWnd, pending, FALSE), NULLREGION);
    EXPECT_TRUE(PtInRegion(pending, step.mustBePending.x, step.mustBePending.y));
    DeleteObject(pending);
    panel.UpdateWindow();
    EXPECT_EQ(panel.paints, paints + 1);
    RECT left = {};
    EXPECT_FALSE(GetUpdateRect(panel.m_hWnd, &left, FALSE));
  }
}

TEST(PaintKit, HandsOutOneObjectPerLookAndReleasesPicturesBeforeThem) {
  PaintKit kit;
  CPen& pen = kit.Pen(PS_SOLID, 2, kMark);
  EXPECT_EQ(&kit.Pen(PS_SOLID, 2, kMark), &pen);
  EXPECT_NE(&kit.Pen(PS_SOLID, 3, kMark), &pen);
  CBrush& brush = kit.Brush(kFill);
  EXPECT_EQ(&kit.Brush(kFill), &brush);
  LOGFONTA look = {};
  look.lfHeight = 12;
  CFont& font = kit.Font(look);
  EXPECT_EQ(&kit.Font(look), &font);

  KeptPicture& picture = kit.Picture(0);
  EXPECT_TRUE(picture.Fit(8, 4));
  EXPECT_FALSE(picture.Fit(8, 4)) << "already that size";
  ASSERT_NE(picture.Pixels(), nullptr);
  picture.Dc().SelectObject(&pen);
  picture.Dc().SelectObject(&brush);
  picture.Dc().SelectObject(&font);
  const HDC dc = picture.Dc().GetSafeHdc();
  const HGDIOBJ bitmap = GetCurrentObject(dc, OBJ_BITMAP);
  const HGDIOBJ objects[] = {pen.GetSafeHandle(), brush.GetSafeHandle(), font.GetSafeHandle(),
                             bitmap};
  kit.Release();
  EXPECT_EQ(GetObjectType(dc), 0u);
  for (HGDIOBJ object : objects) EXPECT_EQ(GetObjectType(object), 0u);
}

TEST(Paint, GdiObjectsAreDeletedOnceWhetherEarlyOrByTheDestructor) {
  CDC screen;
  ASSERT_TRUE(screen.CreateCompatibleDC(nullptr));
  HGDIOBJ early;
  HGDIOBJ late;
  {
    CPen pen;
    ASSERT_TRUE(pen.CreatePen(PS_SOLID, 1, kMark));
    EXPECT_FALSE(pen.CreatePen(PS_SOLID, 1, kMark)) << "a second object would leak the first";
    early = pen.GetSafeHandle();
    EXPECT_TRUE(pen.DeleteObject());
    EXPECT_FALSE(pen.DeleteObject());
    CBrush brush;
    ASSERT_TRUE(brush.CreateSolidBrush(kFill));
    late = brush.GetSafeHandle();
  }
  EXPECT_EQ(GetObjectType(early), 0u);
  EXPECT_EQ(GetObjectType(late), 0u) << "the destructor releases what is still owned";

  HDC borrowed = GetDC(nullptr);
  { CDC attached(borrowed); }
  EXPECT_EQ(GetObjectType(borrowed), static_cast<DWORD>(OBJ_DC)) << "a borrowed context stays";
  ReleaseDC(nullptr, borrowed);
}

}  // namespace
