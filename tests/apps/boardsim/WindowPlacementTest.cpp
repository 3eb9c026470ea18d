// Where a run's windows open: inside the work area, beside other runs while
// there is room, cascaded when there is none, never exactly on top of
// another window; and the settings that remember them, ignored if damaged.
#include <gtest/gtest.h>

#include <cstdio>

#include "Settings.h"
#include "WindowPlacement.h"

namespace {

// A 1366 x 768 screen; host windows and boards as they come out under Wine.
constexpr RECT kScreen = {0, 0, 1366, 768};
constexpr SIZE kHost = {420, 120};
constexpr SIZE kFullBoard = {452, 475};
constexpr SIZE kFourKeyBoard = {360, 293};

RECT At(POINT place, SIZE size) { return {place.x, place.y, place.x + size.cx, place.y + size.cy}; }

bool Inside(const RECT& inner, const RECT& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

bool Overlap(const RECT& a, const RECT& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The windows of a run placed, as rectangles.
std::vector<RECT> Place(const RECT& work, const std::vector<SIZE>& sizes,
                        const std::vector<RECT>& taken) {
  const std::vector<POINT> places = PlaceRun(work, sizes, taken);
  std::vector<RECT> rects;
  for (size_t i = 0; i < sizes.size(); ++i) rects.push_back(At(places[i], sizes[i]));
  return rects;
}

// What every placement keeps: each window inside the work area, and no two
// windows with the same top-left corner.
void ExpectOnScreenAndUnstacked(const RECT& work, std::vector<RECT> windows) {
  for (size_t i = 0; i < windows.size(); ++i) {
    EXPECT_TRUE(Inside(windows[i], work))
        << "window " << i << " at " << windows[i].left << "," << windows[i].top;
    for (size_t j = 0; j < i; ++j) {
      EXPECT_FALSE(windows[i].left == windows[j].left && windows[i].top == windows[j].top)
          << "windows " << j << " and " << i << " stacked at " << windows[i].left << ","
          << windows[i].top;
    }
  }
}

TEST(WindowPlacement, ARunOpensAtTheWorkAreasCornerWithItsBoardsBeneathTheHostWindow) {
  const RECT work = {60, 0, 1366, 740};  // a task bar on the left
  const std::vector<RECT> run = Place(work, {kHost, kFullBoard, kFourKeyBoard}, {});
  EXPECT_EQ(run[0].left, 60);
  EXPECT_EQ(run[0].top, 0);
  EXPECT_EQ(run[1].left, 60);
  EXPECT_EQ(run[1].top, kHost.cy);
  EXPECT_EQ(run[2].left, run[1].right);
  EXPECT_EQ(run[2].top, kHost.cy);
  ExpectOnScreenAndUnstacked(work, run);
}

// The two runs of the demo, one board each, started one after the other.
TEST(WindowPlacement, ASecondRunOpensBesideTheFirst) {
  const std::vector<RECT> first = Place(kScreen, {kHost, kFullBoard}, {});
  const std::vector<RECT> second = Place(kScreen, {kHost, kFourKeyBoard}, first);
  for (const RECT& mine : second) {
    for (const RECT& other : first) EXPECT_FALSE(Overlap(mine, other));
  }
  EXPECT_EQ(second[0].left, first[1].right);
  EXPECT_EQ(second[0].top, 0);
  EXPECT_EQ(second[1].left, second[0].left);
  std::vector<RECT> all = first;
  all.insert(all.end(), second.begin(), second.end());
  ExpectOnScreenAndUnstacked(kScreen, all);
}

TEST(WindowPlacement, RunsWithoutRoomCascadeAndNeverStack) {
  std::vector<RECT> all;
  for (int run = 0; run < 6; ++run) {
    const std::vector<RECT> windows = Place(kScreen, {kHost, kFullBoard}, all);
    all.insert(all.end(), windows.begin(), windows.end());
  }
  ExpectOnScreenAndUnstacked(kScreen, all);
}

TEST(WindowPlacement, ARunWiderThanTheScreenStaysOnIt) {
  const RECT small = {0, 0, 800, 600};
  ExpectOnScreenAndUnstacked(small,
                             Place(small, {kHost, kFullBoard, kFullBoard, kFourKeyBoard}, {}));
}

TEST(WindowPlacement, ARememberedPlaceComesBackOnScreenAndOffOtherWindows) {
  const struct {
    POINT remembered;
    std::vector<RECT> others;
    POINT kept;
  } cases[] = {
      {{100, 50}, {}, {100, 50}},
      {{5000, 3000}, {}, {1366 - kFullBoard.cx, 768 - kFullBoard.cy}},
      {{-400, -20}, {}, {0, 0}},
      {{100, 50}, {{100, 50, 500, 300}}, {130, 80}},
      // At the bottom right corner a step down and right is off screen: up and left.
      {{914, 293}, {{914, 293, 1366, 768}}, {884, 263}},
  };
  for (const auto& c : cases) {
    const POINT kept = KeepOnScreen(c.remembered, kFullBoard, kScreen, c.others);
    EXPECT_EQ(kept.x, c.kept.x) << c.remembered.x << "," << c.remembered.y;
    EXPECT_EQ(kept.y, c.kept.y) << c.remembered.x << "," << c.remembered.y;
  }
}

TEST(Settings, KeepPlacesAndRecentProgramsThroughTheirFile) {
  Settings settings;
  settings.places[{"Trevalon", "host"}] = {10, 20, 430, 140};
  settings.places[{"Trevalon+Quennet", "Quennet.dll"}] = {-5, 140, 355, 433};
  settings.recent = {L"C:\\labs\\第一次实验.ihx", L"Z:\\tmp\\blink.ihx"};
  const std::optional<Settings> read = ParseSettings(FormatSettings(settings));
  ASSERT_TRUE(read.has_value());
  ASSERT_EQ(read->places.size(), 2u);
  const RECT& place = read->places.at({"Trevalon+Quennet", "Quennet.dll"});
  EXPECT_EQ(place.left, -5);
  EXPECT_EQ(place.bottom, 433);
  EXPECT_EQ(read->recent, settings.recent);
}

TEST(Settings, ADamagedFileCountsForNothing) {
  const std::string header = "boardsim settings 1\n";
  const char* damaged[] = {
      "",
      "boardsim settings 2\n",
      "place\tTrevalon\thost\t1\t2\t3\t4\n",
      "boardsim settings 1\nplace\tTrevalon\thost\t1\t2\t3\n",
      "boardsim settings 1\nplace\tTrevalon\thost\t1\t2\tx\t4\n",
      "boardsim settings 1\nplace\tTrevalon\thost\t10\t2\t3\t4\n",
      "boardsim settings 1\nplace\t\thost\t1\t2\t3\t4\n",
      "boardsim settings 1\nrecent\n",
      "boardsim settings 1\ncolour\tred\n",
      "\x89PNG\r\n\x1a\n",
  };
  for (const char* text : damaged) EXPECT_FALSE(ParseSettings(text).has_value()) << text;
  EXPECT_TRUE(ParseSettings(header).has_value());
}

TEST(Settings, AreMadeOnFirstUseAndAMissingOrDamagedFileGivesNone) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / L"boardsim-settings-test";
  std::filesystem::remove_all(folder);
  const std::filesystem::path file = folder / L"nested" / L"boardsim.ini";
  EXPECT_TRUE(LoadSettings(file).places.empty());
  Settings settings;
  settings.places[{"Quennet", "host"}] = {1, 2, 3, 4};
  ASSERT_TRUE(SaveSettings(file, settings));
  EXPECT_EQ(LoadSettings(file).places.size(), 1u);
  {
    std::FILE* out = _wfopen(file.c_str(), L"ab");
    std::fputs("garbage\n", out);
    std::fclose(out);
  }
  EXPECT_TRUE(LoadSettings(file).places.empty());
  std::filesystem::remove_all(folder);
}

// Two runs that end one after the other each keep what they noted; the
// later one's programs come first.
TEST(Settings, RunsEndingTogetherKeepWhatEachNoted) {
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / L"boardsim-settings-runs" / L"boardsim.ini";
  std::filesystem::remove_all(file.parent_path());
  const std::filesystem::path a = L"C:\\a.ihx", b = L"C:\\b.ihx", c = L"C:\\c.ihx";
  ASSERT_TRUE(UpdateSettings(file, [&](Settings& s) {
    s.places[{"Quennet", "host"}] = {0, 0, 420, 120};
    s.recent = {a, b};
  }));
  ASSERT_TRUE(UpdateSettings(file, [&](Settings& s) {
    s.places[{"Trevalon", "host"}] = {420, 0, 872, 120};
    PutFirst(s.recent, c);
    PutFirst(s.recent, L"c:\\B.IHX");
  }));
  const Settings both = LoadSettings(file);
  EXPECT_EQ(both.places.size(), 2u);
  EXPECT_EQ(both.recent, (std::vector<std::filesystem::path>{L"c:\\B.IHX", c, a}));
  std::filesystem::remove_all(file.parent_path());
}

}  // namespace
