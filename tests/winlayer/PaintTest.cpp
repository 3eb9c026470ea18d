// A double-buffered paint through the GDI wrappers, read back from the
// window's own pixels.
#include <gtest/gtest.h>

#include <WinLayer.h>

#include "TestResources.h"

namespace {

constexpr COLORREF kFill = RGB(125, 125, 125);
constexpr COLORREF kBorder = RGB(0, 0, 255);
constexpr COLORREF kMark = RGB(255, 0, 0);
constexpr int kBorderWidth = 4;
// A triangle in the lower right quarter of a panel at least 40 x 40.
constexpr POINT kTriangle[] = {{30, 20}, {38, 38}, {22, 38}};

class BufferedPanel : public CStatic {
 public:
  int paints = 0;
  int erases = 0;

 protected:
  BOOL OnEraseBkgnd(CDC*) {
    ++erases;
    return TRUE;
  }
  // Composes off screen, copies in one blit and deletes in the boards'
  // order: context, bitmap, brushes, pens.
  void OnPaint() {
    ++paints;
    CPaintDC dc(this);
    CRect client;
    GetClientRect(client);
    CPen border, markPen;
    CBrush fill, markBrush;
    border.CreatePen(PS_SOLID, kBorderWidth, kBorder);
    markPen.CreatePen(PS_SOLID, 1, kMark);
    fill.CreateSolidBrush(kFill);
    markBrush.CreateSolidBrush(kMark);
    CDC memory;
    memory.CreateCompatibleDC(&dc);
    CBitmap buffer;
    buffer.CreateCompatibleBitmap(&dc, client.Width(), client.Height());
    memory.SelectObject(&buffer);
    memory.SelectObject(&border);
    memory.SelectObject(&fill);
    memory.Rectangle(0, 0, client.Width(), client.Height());
    memory.SelectObject(&markPen);
    memory.SelectObject(&markBrush);
    memory.Polygon(kTriangle, 3);
    dc.StretchBlt(0, 0, client.Width(), client.Height(), &memory, 0, 0, client.Width(),
                  client.Height(), SRCCOPY);
    memory.DeleteDC();
    buffer.DeleteObject();
    markBrush.DeleteObject();
    fill.DeleteObject();
    markPen.DeleteObject();
    border.DeleteObject();
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(BufferedPanel, CStatic)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

class PanelDialog : public CDialog {
 public:
  BufferedPanel panel;

 protected:
  void DoDataExchange(CDataExchange* dx) override { DDX_Control(dx, IDC_PANEL, panel); }
};

// The window's pixels as the screen holds them.
COLORREF PixelOf(HWND hwnd, int x, int y) {
  HDC window = GetDC(hwnd);
  HDC copy = CreateCompatibleDC(window);
  HBITMAP bitmap = CreateCompatibleBitmap(window, 1, 1);
  HGDIOBJ old = SelectObject(copy, bitmap);
  BitBlt(copy, 0, 0, 1, 1, window, x, y, SRCCOPY);
  const COLORREF color = GetPixel(copy, 0, 0);
  SelectObject(copy, old);
  DeleteObject(bitmap);
  DeleteDC(copy);
  ReleaseDC(hwnd, window);
  return color;
}

TEST(Paint, BufferedPanelReachesTheScreenInOneCopy) {
  PanelDialog dialog;
  ASSERT_TRUE(dialog.Create(IDD_PROBE));
  dialog.UpdateWindow();
  HWND panel = dialog.panel.m_hWnd;
  CRect client;
  GetClientRect(panel, client);
  ASSERT_GE(client.Width(), 40);
  ASSERT_GE(client.Height(), 40);
  EXPECT_GE(dialog.panel.paints, 1);

  EXPECT_EQ(PixelOf(panel, 1, 1), kBorder);
  EXPECT_EQ(PixelOf(panel, 10, 10), kFill);
  EXPECT_EQ(PixelOf(panel, 30, 34), kMark);
  EXPECT_EQ(PixelOf(panel, client.Width() - 10, client.Height() - 10), kFill);

  // A repaint without erasing never reaches the erase handler.
  const int erases = dialog.panel.erases;
  dialog.panel.InvalidateRect(nullptr, FALSE);
  dialog.panel.UpdateWindow();
  EXPECT_EQ(dialog.panel.erases, erases);
  EXPECT_EQ(PixelOf(panel, 10, 10), kFill);
}

// Repeated whole-area invalidations before a paint are one paint; after it,
// the next invalidation paints again, and partial or erasing ones always go
// through.
TEST(Paint, EveryInvalidationIsPaintedOnceAndNoneIsLost) {
  PanelDialog dialog;
  ASSERT_TRUE(dialog.Create(IDD_PROBE));
  dialog.UpdateWindow();
  BufferedPanel& panel = dialog.panel;
  struct Step {
    const RECT* rect;
    BOOL erase;
    int repeat;
  };
  const RECT corner = {0, 0, 5, 5};
  for (const Step& step : {Step{nullptr, FALSE, 50}, Step{nullptr, FALSE, 1},
                           Step{&corner, FALSE, 1}, Step{nullptr, TRUE, 2}}) {
    const int paints = panel.paints;
    for (int i = 0; i < step.repeat; ++i) panel.InvalidateRect(step.rect, step.erase);
    RECT pending = {};
    EXPECT_TRUE(GetUpdateRect(panel.m_hWnd, &pending, FALSE));
    panel.UpdateWindow();
    EXPECT_EQ(panel.paints, paints + 1);
    EXPECT_FALSE(GetUpdateRect(panel.m_hWnd, &pending, FALSE));
  }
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
