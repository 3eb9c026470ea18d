// The host's firing of SFR watches, as the program's accesses reach it: the
// watches of an SFR in the order they were set, whether it has one or
// several, and a watch that a callback sets on the same SFR in that access.
#include <vector>

#include "HostFixture.h"

namespace {

constexpr uint8_t kSfr = 0x90;

std::vector<char> calls;
AgsiSetWatchOnSFRFn setWatch;
bool cSet;

void WatchA() { calls.push_back('A'); }
void WatchB() { calls.push_back('B'); }
void WatchC() { calls.push_back('C'); }
// Sets watch C for writes and reads the first time it runs.
void WatchSettingC() {
  calls.push_back('S');
  if (!cSet) cSet = setWatch(kSfr, WatchC, kWatchWrite) && setWatch(kSfr, WatchC, kWatchRead);
}

class WatchFiring : public HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    setWatch = reinterpret_cast<AgsiSetWatchOnSFRFn>(reinterpret_cast<void (*)()>(
        GetProcAddress(GetModuleHandleA("AgsiHost.dll"), "AgsiSetWatchOnSFR")));
    ASSERT_NE(setWatch, nullptr);
    calls.clear();
  }

  void Set(const std::vector<WatchCallback>& watches) {
    host.Reset();
    cSet = false;
    for (WatchCallback watch : watches) {
      ASSERT_EQ(setWatch(kSfr, watch, kWatchWrite), 1u);
      ASSERT_EQ(setWatch(kSfr, watch, kWatchRead), 1u);
    }
  }

  // What one write and then one read of the SFR called.
  std::vector<char> WriteThenRead() {
    calls.clear();
    host.ProgramWrite(kSfr, 0x12);
    calls.push_back('|');
    host.ProgramRead(kSfr);
    return calls;
  }
};

TEST_F(WatchFiring, WatchesRunInTheOrderTheyWereSet) {
  const struct {
    std::vector<WatchCallback> watches;
    std::vector<char> calls;
  } cases[] = {
      {{WatchA}, {'A', '|', 'A'}},
      {{WatchB, WatchA}, {'B', 'A', '|', 'B', 'A'}},
      {{WatchA, WatchB, WatchC}, {'A', 'B', 'C', '|', 'A', 'B', 'C'}},
  };
  for (const auto& c : cases) {
    Set(c.watches);
    EXPECT_EQ(WriteThenRead(), c.calls) << c.watches.size() << " watches";
    EXPECT_TRUE(host.Bus().writeWatched[kSfr] && host.Bus().readWatched[kSfr]);
  }
}

// As through a list, whether the SFR had one watch or more.
TEST_F(WatchFiring, AWatchSetByACallbackRunsInTheSameAccess) {
  const struct {
    std::vector<WatchCallback> watches;
    std::vector<char> calls;
  } cases[] = {
      {{WatchSettingC}, {'S', 'C', '|', 'S', 'C'}},
      {{WatchA, WatchSettingC}, {'A', 'S', 'C', '|', 'A', 'S', 'C'}},
  };
  for (const auto& c : cases) {
    Set(c.watches);
    EXPECT_EQ(WriteThenRead(), c.calls) << c.watches.size() << " watches, the first access";
    EXPECT_EQ(WriteThenRead(), c.calls) << c.watches.size() << " watches, the next";
  }
}

}  // namespace
