// Nothing of a board outlives its window: opened and closed many times,
// either board leaves the process with the GDI objects, type by type, and
// about the private memory it had.
#include <string>

#include "BoardFixture.h"
#include "ProcessResources.h"

namespace {

// A window that left one bitmap of the four-key board's schematic (7 KiB)
// behind each time shows as this many bitmaps and well over the bound.
constexpr int kCycles = 40;
constexpr int kWarmUpCycles = 15;
constexpr size_t kMemoryBound = 64 * 1024;

class BoardResources : public BoardFixture, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    BoardFixture::SetUp();
    LoadBoard(GetParam());
  }

  // Open, painted, closed.
  void Cycle() {
    Toggle();
    Toggle();
  }
};

std::string Differences(const ProcessResources& before, const ProcessResources& after) {
  std::map<DWORD, int> change = after.gdiObjects;
  for (const auto& [type, count] : before.gdiObjects) change[type] -= count;
  std::string text;
  for (const auto& [type, count] : change) {
    if (count) text += " type " + std::to_string(type) + ": " + std::to_string(count);
  }
  return text;
}

// The census must see what it counts: a bitmap and a brush made here.
TEST(ProcessResourcesCensus, SeesObjectsComeAndGo) {
  const ProcessResources before = ProcessResources::Now();
  HBITMAP bitmap = CreateBitmap(8, 8, 1, 1, nullptr);
  HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
  const ProcessResources during = ProcessResources::Now();
  EXPECT_EQ(Differences(before, during), " type " + std::to_string(OBJ_BRUSH) + ": 1 type " +
                                             std::to_string(OBJ_BITMAP) + ": 1");
  DeleteObject(bitmap);
  DeleteObject(brush);
  EXPECT_EQ(Differences(before, ProcessResources::Now()), "");
}

TEST_P(BoardResources, OpeningAndClosingTheWindowLeavesNothingBehind) {
  // What is made once and kept for the process, such as Wine's caches of
  // fonts once used, fills in the first few windows.
  for (int i = 0; i < kWarmUpCycles; ++i) Cycle();
  const ProcessResources before = ProcessResources::Now();
  for (int i = 0; i < kCycles; ++i) Cycle();
  const ProcessResources after = ProcessResources::Now();
  EXPECT_EQ(Differences(before, after), "") << kCycles << " windows";
  EXPECT_LT(after.privateBytes, before.privateBytes + kMemoryBound)
      << "private memory grew by " << (after.privateBytes - before.privateBytes) << " bytes";
}

INSTANTIATE_TEST_SUITE_P(BothBoards, BoardResources,
                         ::testing::Values("Trevalon.dll", "Quennet.dll"));

}  // namespace
