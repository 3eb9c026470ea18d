// The plug-ins' entry point and start-up, as our host sees them.
#include <cstring>
#include <tuple>
#include <type_traits>

#include "BoardFixture.h"
#include "BoardResources.h"
#include "FourKeyLayout.h"
#include "FullBoardLayout.h"

namespace {

const std::string kMenuItemLine = "AgsiDefineMenuItem(" + std::to_string(IDD_BOARD) + ")";

struct Plugin {
  const char* dll;
  std::vector<std::string> startup;  // the registration calls, in order
};

const Plugin kFullBoard = {
    "Trevalon.dll",
    {"AgsiDeclareInterrupt(0x33, \"A/D Converter\")", "AgsiSetWatchOnSFR(0x90, 2)",
     "AgsiSetWatchOnSFR(0xA0, 2)", "AgsiSetWatchOnSFR(0x80, 2)", "AgsiSetWatchOnSFR(0xB0, 0)",
     kMenuItemLine}};
const Plugin kFourKey = {
    "Quennet.dll", {"AgsiSetWatchOnSFR(0x90, 2)", "AgsiSetWatchOnSFR(0xB0, 0)", kMenuItemLine}};

using Entry = int32_t (*)(int32_t, void*);

// The entry of a plug-in that is loaded but not initialised.
class RawEntry {
 public:
  explicit RawEntry(const char* dll) : module(LoadLibraryA(dll)) {
    entry =
        reinterpret_cast<Entry>(reinterpret_cast<void (*)()>(GetProcAddress(module, "AgsiEntry")));
  }
  ~RawEntry() { FreeLibrary(module); }
  int32_t Check(uint32_t processor) { return entry(0, &processor); }
  int32_t Call(int32_t code) { return entry(code, nullptr); }

  HMODULE module;
  Entry entry;
};

class PluginEntry : public HostFixture, public ::testing::WithParamInterface<Plugin> {};

TEST_P(PluginEntry, ChecksTheWholeProcessorWordAndAnswersOtherCodesWithOne) {
  RawEntry plugin(GetParam().dll);
  ASSERT_NE(plugin.entry, nullptr);
  EXPECT_EQ(plugin.Check(8051), 1);
  for (uint32_t other : {8052u, 51u, 0u, 0x10000u + 8051u})
    EXPECT_EQ(plugin.Check(other), 0) << other;
  for (int32_t code : {2, 3, 4, -1}) EXPECT_EQ(plugin.Call(code), 1) << code;
  EXPECT_TRUE(CallLog().empty());
}

TEST_P(PluginEntry, RegistersItsBoardInOrder) {
  Load(GetParam().dll);
  EXPECT_EQ(CallLog(), GetParam().startup);
  EXPECT_EQ(host.Registrations().MenuEntryCount(), 1u);
  EXPECT_EQ(host.Registrations().DialogRecordCount(), 1u);
}

TEST_P(PluginEntry, InitialisingTwiceRegistersEverythingAgain) {
  Load(GetParam().dll);
  HostConfig config = {GetModuleHandleA("AgsiHost.dll"), {}};
  EXPECT_EQ(host.Plugins().CallEntry(0, 1, &config), 1);
  std::vector<std::string> twice = GetParam().startup;
  twice.insert(twice.end(), GetParam().startup.begin(), GetParam().startup.end());
  EXPECT_EQ(CallLog(), twice);
  EXPECT_EQ(host.Registrations().MenuEntryCount(), 2u);
}

TEST_P(PluginEntry, FirstWatchFailingStillMakesTheOthersButDefinesNoMenu) {
  hooks.FailRegistration("AgsiSetWatchOnSFR", 0x90);
  EXPECT_FALSE(host.Plugins().Load(GetParam().dll));
  std::vector<std::string> expected = GetParam().startup;
  expected.pop_back();  // everything but the menu item
  EXPECT_EQ(CallLog(), expected);
}

TEST_P(PluginEntry, FailingMenuItemRefusesTheInitialisation) {
  hooks.FailRegistration("AgsiDefineMenuItem");
  EXPECT_FALSE(host.Plugins().Load(GetParam().dll));
  EXPECT_STREQ(host.Plugins().LastError(),
               (std::string(GetParam().dll) + ": the plug-in refused to initialise").c_str());
  EXPECT_EQ(CallLog(), GetParam().startup);
}

TEST_P(PluginEntry, AnswersStayTheSameAfterAFailedInitialisation) {
  hooks.FailRegistration("AgsiDefineMenuItem");
  RawEntry plugin(GetParam().dll);
  HostConfig config = {GetModuleHandleA("AgsiHost.dll"), {}};
  EXPECT_EQ(plugin.entry(1, &config), 0);
  EXPECT_EQ(plugin.Check(8051), 1);
  EXPECT_EQ(plugin.Check(8052), 0);
  EXPECT_EQ(plugin.Call(3), 1);
}

// The host names the processor it simulates; for an 8052 the boards say no
// before anything is registered.
TEST_P(PluginEntry, HostRunningAn8052IsRefused) {
  host.Plugins().SetProcessor(8052);
  EXPECT_FALSE(host.Plugins().Load(GetParam().dll));
  EXPECT_STREQ(host.Plugins().LastError(),
               (std::string(GetParam().dll) + ": the plug-in does not support the 8052").c_str());
  EXPECT_TRUE(CallLog().empty());
  EXPECT_EQ(host.Plugins().Count(), 0u);
}

INSTANTIATE_TEST_SUITE_P(BothBoards, PluginEntry, ::testing::Values(kFullBoard, kFourKey),
                         [](const auto& info) { return std::string(info.param.dll).substr(0, 7); });

TEST_F(HostFixture, FullBoardDeclaringNoInterruptRegistersNothingElse) {
  hooks.FailRegistration("AgsiDeclareInterrupt");
  EXPECT_FALSE(host.Plugins().Load("Trevalon.dll"));
  EXPECT_EQ(CallLog(), std::vector<std::string>{"AgsiDeclareInterrupt(0x33, \"A/D Converter\")"});
}

// A host that lacks any one of the 26 services is refused before anything
// is registered, including the services a plug-in never calls.
class WithheldService : public HostFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(WithheldService, IsRefusedWithNothingRegistered) {
  for (const char* dll : {"Trevalon.dll", "Quennet.dll"}) {
    EXPECT_FALSE(host.Plugins().Load(dll, GetParam())) << dll;
    EXPECT_TRUE(CallLog().empty()) << dll;
    EXPECT_EQ(host.Registrations().MenuEntryCount(), 0u);
  }
}

#define AGSI_SERVICE_NAME(name, type) #name,
const char* const kServices[] = {AGSI_SERVICES(AGSI_SERVICE_NAME)};
#undef AGSI_SERVICE_NAME

INSTANTIATE_TEST_SUITE_P(EachOfTheServices, WithheldService, ::testing::ValuesIn(kServices),
                         [](const auto& info) { return std::string(info.param); });

// The services a plug-in calls, as the contract's signatures tell them apart
// from the ones it only looks up.
std::vector<const char*> CalledServices() {
  std::vector<const char*> called;
#define AGSI_CALLED_SERVICE(name, type) \
  if (!std::is_same<type, AgsiUncalledFn>::value) called.push_back(#name);
  AGSI_SERVICES(AGSI_CALLED_SERVICE)
#undef AGSI_CALLED_SERVICE
  return called;
}

// A board in use: its first key held, and what the program then reads on
// P3's key lines after driving P3.
struct BoardInUse {
  const char* dll;
  POINT key;
  uint8_t driven, lines, read;
};

const BoardInUse kBoardsInUse[] = {
    {"Trevalon.dll", fullboard::kKeys[0].centre, 0x7F, 0xFF, 0x77},  // "F": row P3.7, column P3.3
    {"Quennet.dll", fourkey::kKeys[0].centre, 0xFF, 0x3C, 0x38},     // P3.2
};

class RefusedReinitialise
    : public BoardFixture,
      public ::testing::WithParamInterface<std::tuple<BoardInUse, const char*>> {};

// After a good initialise, a second one from a host module that lacks a
// service is refused; the board goes on with the services it had, through
// every path that reaches the host.
TEST_P(RefusedReinitialise, LeavesTheBoardOnTheServicesItHad) {
  const BoardInUse& board = std::get<0>(GetParam());
  const std::string withheld = std::get<1>(GetParam());
  LoadBoard(board.dll);
  HMODULE lacking = LoadLibraryA(("withheld\\no-" + withheld + ".dll").c_str());
  ASSERT_NE(lacking, nullptr);
  HostConfig config = {lacking, {}};
  EXPECT_EQ(host.Plugins().CallEntry(0, 1, &config), 0);
  hooks.ClearCallLog();

  HWND window = Toggle();
  ASSERT_TRUE(IsWindow(window));
  SendMessageA(window, WM_ACTIVATE, WA_ACTIVE, 0);
  EXPECT_EQ(host.Boards().FocusWindow(), window);
  Tick();  // the clock stands still: a refresh is asked for
  host.ProgramWrite(0x90, 0x55);
  Press(board.key.x, board.key.y);
  host.ProgramWrite(0xB0, board.driven);
  EXPECT_EQ(host.ProgramRead(0xB0) & board.lines, board.read);
  for (const char* used :
       {"AgsiHandleFocus", "AgsiGetClock", "AgsiUpdateWindows", "AgsiReadSFR", "AgsiWriteSFR"}) {
    EXPECT_FALSE(CallsOf(used).empty()) << used;
  }
  Toggle();
  EXPECT_FALSE(IsWindow(window));
  FreeLibrary(lacking);
}

INSTANTIATE_TEST_SUITE_P(BothBoards, RefusedReinitialise,
                         ::testing::Combine(::testing::ValuesIn(kBoardsInUse),
                                            ::testing::ValuesIn(CalledServices())),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).dll).substr(0, 7) + "_" +
                                  std::get<1>(info.param);
                         });

TEST_F(HostFixture, ReportsFilesThatAreNoPlugin) {
  EXPECT_FALSE(host.Plugins().Load("Missing.dll"));
  EXPECT_STREQ(host.Plugins().LastError(), "Missing.dll: no such file");
  EXPECT_FALSE(host.Plugins().Load("AgsiHost.dll"));
  EXPECT_STREQ(host.Plugins().LastError(), "AgsiHost.dll: not a plug-in (it exports no AgsiEntry)");
  EXPECT_FALSE(host.Plugins().Load("smoke_test.exe"));
}

}  // namespace
