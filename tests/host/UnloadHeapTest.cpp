// Loading and unloading a plug-in gives back the C runtime heap it took. The
// C++ runtime's emergency exception pool, 18.5 KiB, used to stay behind each
// time; the threads library still keeps about 350 bytes of its own per load.
#include <gtest/gtest.h>
#include <malloc.h>
#include <windows.h>

namespace {

long long CrtHeapInUse() {
  _HEAPINFO entry = {};
  long long used = 0;
  while (_heapwalk(&entry) == _HEAPOK)
    if (entry._useflag == _USEDENTRY) used += static_cast<long long>(entry._size);
  return used;
}

TEST(UnloadHeapTest, LoadsAndUnloadsOfEitherBoardKeepNoRuntimePool) {
  for (const char* dll : {"Trevalon.dll", "Quennet.dll"}) {
    SCOPED_TRACE(dll);
    ASSERT_EQ(GetModuleHandleA(dll), nullptr)
        << "still loaded by an earlier test: nothing to measure";
    constexpr int kLoads = 20;
    const long long before = CrtHeapInUse();
    for (int i = 0; i < kLoads; ++i) {
      HMODULE module = LoadLibraryA(dll);
      ASSERT_NE(module, nullptr);
      FreeLibrary(module);
    }
    const long long keptPerLoad = (CrtHeapInUse() - before) / kLoads;
    EXPECT_LT(keptPerLoad, 1024) << "bytes of heap kept by each load and unload";
  }
}

}  // namespace
