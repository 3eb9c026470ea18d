// A DLL that links the layer finds its resources and its name in itself,
// never in the program that loaded it.
#include <gtest/gtest.h>

#include <WinLayer.h>

#include <string>

#include "TestResources.h"

namespace {

class ProbeModule : public ::testing::Test {
 protected:
  void SetUp() override {
    module = LoadLibraryA("winlayer_probe.dll");
    ASSERT_NE(module, nullptr);
  }
  void TearDown() override { FreeLibrary(module); }

  template <typename Function>
  Function Export(const char* name) {
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
  }

  HMODULE module = nullptr;
};

TEST_F(ProbeModule, ResourcesAndWindowsComeFromTheDllItself) {
  EXPECT_EQ(Export<HINSTANCE (*)()>("ProbeResourceHandle")(), module);
  EXPECT_NE(AfxGetResourceHandle(), module);
  EXPECT_STREQ(Export<const char* (*)()>("ProbeAppName")(), "winlayer_probe")
      << "an application object with no name takes the module's base name";
  // Neither id exists in this program's resources.
  EXPECT_TRUE(Export<BOOL (*)()>("ProbeOpenDialog")());
  EXPECT_EQ(Export<LONG (*)()>("ProbeBitmapWidth")(), 3);
}

std::string boxCaption;

BOOL CALLBACK PressOkOnDialog(HWND hwnd, LPARAM) {
  char className[16] = "";
  GetClassNameA(hwnd, className, sizeof className);
  if (std::string(className) != "#32770") return TRUE;
  char caption[64] = "";
  GetWindowTextA(hwnd, caption, sizeof caption);
  boxCaption = caption;
  PostMessageA(hwnd, WM_COMMAND, IDOK, 0);
  return FALSE;
}

// Runs inside the message box's own loop: notes its caption and presses OK.
void CALLBACK AnswerMessageBox(HWND, UINT, UINT_PTR timer, DWORD) {
  EnumThreadWindows(GetCurrentThreadId(), PressOkOnDialog, 0);
  if (!boxCaption.empty()) KillTimer(nullptr, timer);
}

TEST_F(ProbeModule, MessageBoxIsCaptionedWithTheApplicationName) {
  boxCaption.clear();
  const UINT_PTR timer = SetTimer(nullptr, 0, 20, AnswerMessageBox);
  ASSERT_NE(timer, 0u);
  EXPECT_EQ(Export<int (*)(const char*)>("ProbeMessageBox")("hello"), IDOK);
  KillTimer(nullptr, timer);
  EXPECT_EQ(boxCaption, "winlayer_probe");
}

}  // namespace
