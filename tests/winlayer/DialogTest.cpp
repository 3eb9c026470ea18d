// Modeless dialogs from the module's templates: WM_CREATE before
// OnInitDialog, DDX_Control binding, Enter and Esc, failed creation and
// self-deletion.
#include <gtest/gtest.h>

#include <WinLayer.h>

#include <string>
#include <vector>

#include "TestResources.h"

namespace {

class PanelProbe : public CStatic {
 public:
  // Must be set before the first WM_PAINT, because OnPaint uses it unchecked; ProbeDialog's
  // constructor does this.
  std::vector<std::string>* log = nullptr;

 protected:
  void OnPaint() {
    log->push_back("panel paint");
    CStatic::OnPaint();
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(PanelProbe, CStatic)
ON_WM_PAINT()
END_MESSAGE_MAP()

class ProbeDialog : public CDialog {
 public:
  // With 0 creation goes on; -1 makes OnCreate refuse the window.
  explicit ProbeDialog(int createResult = 0) : createResult(createResult) { panel.log = &log; }

  std::vector<std::string> log;
  PanelProbe panel;
  int createResult;

 protected:
  int OnCreate(LPCREATESTRUCT cs) {
    log.push_back("create");
    // A refusal by the base wins; otherwise createResult decides.
    if (CDialog::OnCreate(cs) == -1) return -1;
    return createResult;
  }
  void DoDataExchange(CDataExchange* dx) override {
    log.push_back("exchange");
    // From here on the static's messages go through PanelProbe's map.
    DDX_Control(dx, IDC_PANEL, panel);
  }
  BOOL OnInitDialog() override {
    // The base call runs DoDataExchange, so it has to come before the handle is examined.
    const BOOL result = CDialog::OnInitDialog();
    log.push_back(panel.m_hWnd ? "init, panel bound" : "init, panel unbound");
    return result;
  }
  // No base call, so Enter is noted and the window stays open for the Escape that follows.
  void OnOK() override { log.push_back("ok"); }
  void OnCancel() override {
    log.push_back("cancel");
    // The base destroys the window, which is why "post" follows "cancel" in the log.
    CDialog::OnCancel();
  }
  // Only notes the call: these dialogs live on the stack and must not delete themselves.
  void PostNcDestroy() override { log.push_back("post"); }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ProbeDialog, CDialog)
ON_WM_CREATE()
END_MESSAGE_MAP()

void PressKey(HWND dialog, WPARAM key) {
  // Handed straight to the dialog manager instead of being queued, so the handler has run when
  // PressKey returns.
  MSG msg = {dialog, WM_KEYDOWN, key, 0, 0, {0, 0}};
  IsDialogMessageA(dialog, &msg);
}

TEST(Dialog, CreationRoutesWmCreateBeforeInitDialogBindsTheControls) {
  ProbeDialog dialog;
  ASSERT_TRUE(dialog.Create(IDD_PROBE));
  const std::vector<std::string> expected = {"create", "exchange", "init, panel bound"};
  EXPECT_EQ(dialog.log, expected);
  EXPECT_EQ(dialog.panel.m_hWnd, GetDlgItem(dialog.m_hWnd, IDC_PANEL));
  EXPECT_TRUE(IsWindowVisible(dialog.m_hWnd));

  // Drops the creation entries, leaving only what UpdateWindow causes.
  dialog.log.clear();
  dialog.UpdateWindow();
  EXPECT_EQ(dialog.log, std::vector<std::string>{"panel paint"})
      << "the bound member handles the static's WM_PAINT";
}

TEST(Dialog, EnterReachesOnOkAndEscapeOnCancelWhichDestroysTheWindow) {
  ProbeDialog dialog;
  ASSERT_TRUE(dialog.Create(IDD_PROBE));
  // Kept separately because m_hWnd is null once the window is destroyed.
  HWND hwnd = dialog.m_hWnd;
  dialog.log.clear();

  PressKey(hwnd, VK_RETURN);
  EXPECT_EQ(dialog.log, std::vector<std::string>{"ok"});
  EXPECT_TRUE(IsWindow(hwnd));

  PressKey(hwnd, VK_ESCAPE);
  const std::vector<std::string> expected = {"ok", "cancel", "post"};
  EXPECT_EQ(dialog.log, expected);
  EXPECT_FALSE(IsWindow(hwnd));
  EXPECT_EQ(dialog.m_hWnd, nullptr);
  EXPECT_EQ(dialog.panel.m_hWnd, nullptr) << "the control went with the dialog";
}

TEST(Dialog, FailedCreationLeavesTheObjectToItsCreator) {
  struct Case {
    const char* name;
    UINT templateId;
    int createResult;
  };
  // The first case fails inside OnCreate, the second before any window exists, so its createResult
  // plays no part.
  const Case cases[] = {
      {"WM_CREATE refuses", IDD_PROBE, -1},
      {"no such template", IDD_MISSING, 0},
  };
  for (const Case& c : cases) {
    ProbeDialog dialog(c.createResult);
    EXPECT_FALSE(dialog.Create(c.templateId)) << c.name;
    EXPECT_EQ(dialog.m_hWnd, nullptr) << c.name;
    // A class that deletes itself in PostNcDestroy would otherwise be gone while its creator still
    // holds the pointer.
    for (const std::string& entry : dialog.log) EXPECT_NE(entry, "post") << c.name;
  }
}

// The boards' pattern: allocated, closed by the user, deleted by itself.
class SelfDeletingDialog : public CDialog {
 public:
  explicit SelfDeletingDialog(bool* deleted) : CDialog(IDD_PROBE), deleted(deleted) { Create(); }
  ~SelfDeletingDialog() override { *deleted = true; }

 protected:
  // Requires an object made with new, and nothing may touch its members afterwards.
  void PostNcDestroy() override { delete this; }

 private:
  // Points outside the object, so the flag can still be read after the deletion.
  bool* deleted;
};

TEST(Dialog, CloseBoxEndsInSelfDeletion) {
  bool deleted = false;
  auto* dialog = new SelfDeletingDialog(&deleted);
  HWND hwnd = dialog->m_hWnd;
  ASSERT_NE(hwnd, nullptr);
  // The dialog manager answers WM_CLOSE by posting IDCANCEL; OnCancel destroys.
  SendMessageA(hwnd, WM_CLOSE, 0, 0);
  // Delivers the posted command; until this loop runs, the window and the object still exist.
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
  EXPECT_FALSE(IsWindow(hwnd));
  EXPECT_TRUE(deleted);
}

TEST(Dialog, DestroyingTheObjectDestroysTheWindowItCreated) {
  // Declared outside the block so the handle can be tested after the dialog's destructor has run.
  HWND hwnd;
  {
    ProbeDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_PROBE));
    hwnd = dialog.m_hWnd;
  }
  EXPECT_FALSE(IsWindow(hwnd));
}

}  // namespace
