// Message maps: routing to handlers, chaining to the base map, default
// processing reaching the window's original procedure, and the end of a
// routed window.
#include <gtest/gtest.h>

#include <WinLayer.h>

#include <cstring>
#include <new>
#include <string>
#include <vector>

namespace {

constexpr UINT kProbeMessage = WM_APP + 1;
constexpr LRESULT kProbeAnswer = 1234;

// Shared by the window procedure and the handlers, so its order shows the route a message took;
// SetUp empties it for each test.
std::vector<std::string> journal;

// Entry("original", kProbeMessage, 7, 8) gives "original 32769 7 8", as WM_APP is 32768.
std::string Entry(const char* who, UINT message, WPARAM wParam, LPARAM lParam) {
  return std::string(who) + " " + std::to_string(message) + " " + std::to_string(wParam) + " " +
         std::to_string(lParam);
}

// The window's own procedure: notes what reaches it, answers the probe, and
// destroys nothing on WM_CLOSE.
LRESULT CALLBACK OriginalProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // Only the messages under test are noted, which keeps creation traffic out of the journal. The
  // noted ones return here without reaching DefWindowProcA.
  switch (message) {
    case kProbeMessage:
      journal.push_back(Entry("original", message, wParam, lParam));
      return kProbeAnswer;
    case WM_LBUTTONDOWN:
    case WM_TIMER:
    case WM_CLOSE:
    case WM_NCDESTROY:
      journal.push_back(Entry("original", message, wParam, lParam));
      return 0;
  }
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

HWND CreateProbeWindow() {
  // Registered on the first call only; a second registration of the same class name would fail, so
  // later calls reuse the atom.
  static const ATOM atom = [] {
    WNDCLASSA wc = {};
    wc.lpfnWndProc = OriginalProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "WinLayerRoutingProbe";
    return RegisterClassA(&wc);
  }();
  return CreateWindowExA(0, MAKEINTATOM(atom), "", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr,
                         GetModuleHandleA(nullptr), nullptr);
}

class BaseProbe : public CWnd {
 protected:
  void OnTimer(UINT_PTR id) {
    journal.push_back("base timer " + std::to_string(id));
    // Passes the current message on to the original procedure, which adds its own entry after this
    // one.
    CWnd::OnTimer(id);
  }
  void OnLButtonDown(UINT flags, CPoint point) {
    journal.push_back("base lbutton " + std::to_string(point.x));
    CWnd::OnLButtonDown(flags, point);
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(BaseProbe, CWnd)
ON_WM_TIMER()
ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

class DerivedProbe : public BaseProbe {
 protected:
  // Sends another message before passing its own on, so default processing
  // must still know which message it belongs to.
  void OnLButtonDown(UINT flags, CPoint point) {
    journal.push_back("derived lbutton " + std::to_string(flags) + " " + std::to_string(point.x) +
                      " " + std::to_string(point.y));
    // This nested call finishes before the next line. The click must then still reach the original
    // with its own parameters, not with 7 and 8.
    SendMessage(kProbeMessage, 7, 8);
    BaseProbe::OnLButtonDown(flags, point);
  }
  // Does not call the base, so the message ends here.
  void OnClose() { journal.push_back("derived close"); }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(DerivedProbe, BaseProbe)
ON_WM_LBUTTONDOWN()
ON_WM_CLOSE()
END_MESSAGE_MAP()

class Routing : public ::testing::Test {
 protected:
  void SetUp() override {
    journal.clear();
    hwnd = CreateProbeWindow();
    ASSERT_NE(hwnd, nullptr);
  }
  void TearDown() override {
    // A test may have destroyed the window already.
    if (IsWindow(hwnd)) DestroyWindow(hwnd);
  }
  HWND hwnd = nullptr;
};

TEST_F(Routing, DerivedHandlerPassesOnThroughBaseToTheOriginalProcedure) {
  DerivedProbe probe;
  ASSERT_TRUE(probe.SubclassWindow(hwnd));
  // A negative x checks sign extension: the low word 0xFFFB has to arrive as -5, not 65531.
  const LPARAM at = MAKELPARAM(-5, 40);
  SendMessageA(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, at);
  // The nested probe comes second because it is sent before the derived handler calls its base.
  const std::vector<std::string> expected = {
      "derived lbutton 1 -5 40",
      Entry("original", kProbeMessage, 7, 8),
      "base lbutton -5",
      Entry("original", WM_LBUTTONDOWN, MK_LBUTTON, at),
  };
  EXPECT_EQ(journal, expected);
}

TEST_F(Routing, BaseEntriesServeDerivedObjectsAndUnmappedMessagesGoStraightThrough) {
  DerivedProbe probe;
  ASSERT_TRUE(probe.SubclassWindow(hwnd));
  // Sent directly, with no real timer. DerivedProbe's map has no timer entry, so the search goes
  // on to BaseProbe's.
  SendMessageA(hwnd, WM_TIMER, 42, 0);
  // The original's return value has to come back through the routing unchanged.
  EXPECT_EQ(SendMessageA(hwnd, kProbeMessage, 1, 2), kProbeAnswer);
  SendMessageA(hwnd, WM_CLOSE, 0, 0);
  const std::vector<std::string> expected = {
      "base timer 42", Entry("original", WM_TIMER, 42, 0), Entry("original", kProbeMessage, 1, 2),
      "derived close",  // a handler that does not pass on keeps it from the original
  };
  EXPECT_EQ(journal, expected);
}

// Deletes itself in PostNcDestroy by overwriting its own storage, so any
// later write to the object shows in the pattern.
class SelfErasingProbe : public CWnd {
 public:
  static constexpr unsigned char kErased = 0xA5;

 protected:
  void OnDestroy() {
    journal.push_back("destroy");
    CWnd::OnDestroy();
  }
  void PostNcDestroy() override {
    // The handle must already be cleared by now; "post with handle" would fail the comparison.
    journal.push_back(m_hWnd ? "post with handle" : "post");
    // After the explicit destructor call only this raw pointer is used. The bytes belong to the
    // test, so nothing is freed.
    void* storage = this;
    this->~SelfErasingProbe();
    std::memset(storage, kErased, sizeof(SelfErasingProbe));
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(SelfErasingProbe, CWnd)
ON_WM_DESTROY()
END_MESSAGE_MAP()

TEST_F(Routing, PostNcDestroyComesLastAndNothingTouchesTheObjectAfterIt) {
  // Placement new into a local buffer keeps the bytes readable after the object has ended. The
  // test makes no destructor call, since PostNcDestroy does that.
  alignas(SelfErasingProbe) unsigned char storage[sizeof(SelfErasingProbe)];
  auto* probe = new (storage) SelfErasingProbe;
  ASSERT_TRUE(probe->SubclassWindow(hwnd));
  DestroyWindow(hwnd);
  // The original sees WM_NCDESTROY before PostNcDestroy runs, because afterwards there is no
  // object left to route through.
  const std::vector<std::string> expected = {"destroy", Entry("original", WM_NCDESTROY, 0, 0),
                                             "post"};
  EXPECT_EQ(journal, expected);
  // A late write, such as clearing a member, would replace a pattern byte.
  for (unsigned char byte : storage) ASSERT_EQ(byte, SelfErasingProbe::kErased);
}

TEST_F(Routing, ReleasedObjectHandsTheWindowBackToItsOriginalProcedure) {
  {
    DerivedProbe probe;
    ASSERT_TRUE(probe.SubclassWindow(hwnd));
    EXPECT_EQ(CWnd::FromHandlePermanent(hwnd), &probe);
    // Refused, and destroyed before probe; neither may disturb the first routing.
    DerivedProbe second;
    EXPECT_FALSE(second.SubclassWindow(hwnd)) << "a routed window is taken only once";
  }
  EXPECT_TRUE(IsWindow(hwnd)) << "a subclassed window belongs to its owner";
  EXPECT_EQ(CWnd::FromHandlePermanent(hwnd), nullptr);
  // Compares the procedure itself: the class was registered with the ANSI call, so the ANSI query
  // returns the plain address.
  EXPECT_EQ(GetWindowLongPtrA(hwnd, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(&OriginalProc));
  // With the routing gone there is no "derived close", only the original's entry.
  SendMessageA(hwnd, WM_CLOSE, 0, 0);
  EXPECT_EQ(journal, std::vector<std::string>{Entry("original", WM_CLOSE, 0, 0)});
}

}  // namespace
