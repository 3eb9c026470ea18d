// The machine window as a user drives it: the step commands on a table of
// instruction cases, what the boxes show and what stands out after a step,
// editing a register and memory while the simulation stands.
#include <functional>

#include "AnsiPath.h"
#include "KeyboardRouting.h"
#include "MachineWindowFixture.h"
#include "SfrMap.h"

namespace {

// A program laid out for the cases: a routine at 0x0200 that increments A
// and returns, an interrupt routine for INT0 that increments B.
constexpr uint16_t kStart = 0x0100;
constexpr uint16_t kRoutine = 0x0200;

struct StepCase {
  const char* name;
  std::vector<uint8_t> atStart;  // the instruction stepped, at kStart
  CommandId command;
  bool interruptDue;  // INT0 latched, to be taken after the first instruction
  int stepsFirst;     // instructions run before, from an LCALL of the routine at kStart
  const char* pc;     // shown afterwards
  const char* sp;
  const char* a;
  const char* b;
};

constexpr uint8_t kLcallRoutine[] = {0x12, 0x02, 0x00};  // lcall 0x0200

const StepCase kStepCases[] = {
    {"plain, into", {0x74, 0x12}, kStepIntoCommand, false, 0, "0102", "07", "12", "00"},
    {"plain, over", {0x74, 0x12}, kStepOverCommand, false, 0, "0102", "07", "12", "00"},
    {"lcall, into", {0x12, 0x02, 0x00}, kStepIntoCommand, false, 0, "0200", "09", "00", "00"},
    {"lcall, over", {0x12, 0x02, 0x00}, kStepOverCommand, false, 0, "0103", "07", "01", "00"},
    {"acall, over", {0x51, 0x00}, kStepOverCommand, false, 0, "0102", "07", "01", "00"},
    {"sjmp, over", {0x80, 0x10}, kStepOverCommand, false, 0, "0112", "07", "00", "00"},
    {"ljmp, into", {0x02, 0x03, 0x00}, kStepIntoCommand, false, 0, "0300", "07", "00", "00"},
    {"ret, into", {}, kStepIntoCommand, false, 2, "0103", "07", "01", "00"},
    {"ret, over", {}, kStepOverCommand, false, 2, "0103", "07", "01", "00"},
    {"routine, out", {}, kStepOutCommand, false, 1, "0103", "07", "01", "00"},
    // The interrupt is taken after the instruction: into goes to its vector,
    // over and out run it to its return.
    {"nop, interrupt, into", {0x00}, kStepIntoCommand, true, 0, "0003", "09", "00", "00"},
    {"nop, interrupt, over", {0x00}, kStepOverCommand, true, 0, "0101", "07", "00", "01"},
    {"lcall, interrupt, over",
     {0x12, 0x02, 0x00},
     kStepOverCommand,
     true,
     0,
     "0103",
     "07",
     "01",
     "01"},
    {"routine, interrupt, out", {}, kStepOutCommand, true, 1, "0103", "07", "01", "01"},
};

class MachineWindowTest : public MachineWindowFixture {};

TEST_F(MachineWindowTest, StepsOnATableOfInstructions) {
  OpenWindows();
  for (const StepCase& c : kStepCases) {
    simulation->Reset();
    Place(kRoutine, {0x04, 0x22});      // inc a; ret
    Place(0x0003, {0x05, 0xF0, 0x32});  // inc B; reti
    Place(kStart, c.atStart);
    MachineState& state = simulation->Core().State();
    uint8_t* sfr = simulation->Core().Sfr();
    state.pc = kStart;
    if (c.stepsFirst) Place(kStart, {kLcallRoutine, kLcallRoutine + 3});
    for (int step = 0; step < c.stepsFirst; ++step) simulation->Step();
    if (c.interruptDue) {
      sfr[sfr::IE] = ie::EA | 0x01;  // EX0
      sfr[sfr::TCON] = tcon::IT0 | tcon::IE0;
      state.sampledRequests = irq::EXT0;
    }
    debugger->ProgramLoaded();
    Command(c.command);
    EXPECT_FALSE(simulation->Running()) << c.name;
    EXPECT_EQ(Shown("PC"), c.pc) << c.name;
    EXPECT_EQ(Shown("SP"), c.sp) << c.name;
    EXPECT_EQ(Shown("A"), c.a) << c.name;
    EXPECT_EQ(Shown("B"), c.b) << c.name;
  }
}

// A value typed into a box goes into the machine while it stands; an SFR
// as the program would write it, so the boards show it. What is no value
// for the box is refused and said on the status line.
TEST_F(MachineWindowTest, EditsRegistersAndSfrsWhileStopped) {
  LoadBoard("Quennet.dll");
  Toggle();
  OpenWindows();
  const uint8_t* sfr = simulation->Core().Sfr();

  Type(machine->FieldBox("A"), "5b");
  EXPECT_EQ(sfr[sfr::ACC], 0x5B);
  EXPECT_EQ(Shown("A"), "5B");
  EXPECT_EQ(SendMessageW(machine->FieldBox("P"), BM_GETCHECK, 0, 0), BST_CHECKED)
      << "P follows the parity of A";

  Type(machine->FieldBox("P1"), "0x0F");
  EXPECT_EQ(Shown("P1"), "0F");
  EXPECT_EQ(sfr[sfr::P1], 0x0F);
  EXPECT_EQ(LedsShown(), 0x0F);

  Type(machine->FieldBox("PC"), "0200");
  EXPECT_EQ(simulation->Core().State().pc, 0x0200);
  SendMessageW(machine->FieldBox("CY"), BM_CLICK, 0, 0);
  EXPECT_EQ(sfr[sfr::PSW] & psw::CY, psw::CY);

  for (const char* wrong : {"XY", "123", ""}) {
    Type(machine->FieldBox("B"), wrong);
    EXPECT_EQ(sfr[sfr::B], 0x00) << wrong;
    EXPECT_EQ(Shown("B"), "00") << wrong;
  }
  EXPECT_NE(StatusLine().find(L"B"), std::wstring::npos) << "the complaint names the box";

  SendMessageW(window->Handle(), WM_COMMAND, kRunCommand, 0);
  machine->Refresh();
  EXPECT_TRUE(GetWindowLongW(machine->FieldBox("A"), GWL_STYLE) & ES_READONLY);
  EXPECT_FALSE(IsWindowEnabled(machine->FieldBox("CY")));
  SendMessageW(window->Handle(), WM_COMMAND, kStopCommand, 0);
  EXPECT_FALSE(GetWindowLongW(machine->FieldBox("A"), GWL_STYLE) & ES_READONLY);
}

// What a step changed is red until the next step leaves it as it is.
TEST_F(MachineWindowTest, WhatChangedSinceTheLastStopStandsOut) {
  Place(0, {0x74, 0x13, 0x00});  // mov a,#0x13; nop
  OpenWindows();
  const COLORREF plain = TextColour(machine->FieldBox("B"));
  Command(kStepIntoCommand);
  EXPECT_NE(TextColour(machine->FieldBox("A")), plain);
  EXPECT_NE(TextColour(machine->FieldBox("PC")), plain);
  EXPECT_NE(TextColour(machine->FieldBox("P")), plain) << "0x13 has odd parity";
  EXPECT_EQ(TextColour(machine->FieldBox("B")), plain);
  Command(kStepIntoCommand);
  EXPECT_EQ(TextColour(machine->FieldBox("A")), plain);
  EXPECT_NE(TextColour(machine->FieldBox("PC")), plain);
}

// A click selects a byte and two digits typed replace it; a go-to takes an
// address, or says why the text is none.
TEST_F(MachineWindowTest, EditsMemoryAndGoesToAnAddress) {
  OpenWindows();
  const MachineState& state = simulation->Core().State();
  HexView& iram = machine->Iram();
  const RECT byte = iram.ByteRect(0x31);
  SendMessageW(iram.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(byte.left + 2, byte.top + 2));
  for (char c : {'a', '5'}) PostMessageW(iram.Handle(), WM_CHAR, c, 1);
  Pump();
  EXPECT_EQ(state.iram[0x31], 0xA5);
  EXPECT_EQ(iram.RowText(3).substr(0, 10), L"30  00 A5 ");
  EXPECT_EQ(iram.Selected(), 0x32u) << "on to the next byte";

  Type(machine->XramGoTo(), "0x1234");
  HexView& xram = machine->Xram();
  EXPECT_EQ(xram.FirstAddress(), 0x1230u);
  EXPECT_EQ(xram.Selected(), 0x1234u);
  for (char c : {'7', 'E'}) PostMessageW(xram.Handle(), WM_CHAR, c, 1);
  Pump();
  EXPECT_EQ(state.xram[0x1234], 0x7E);

  Type(machine->CodeGoTo(), "0x0040");
  EXPECT_EQ(machine->Code().SelectedAddress(), 0x0040);
  Type(machine->XramGoTo(), "nowhere");
  EXPECT_EQ(xram.FirstAddress(), 0x1230u);
  EXPECT_NE(StatusLine().find(L"nowhere"), std::wstring::npos);
}

// The step keys work wherever the focus is: the machine window, the host
// window (F10 comes as a system key) or a board.
TEST_F(MachineWindowTest, StepKeysWorkWhereverTheFocusIs) {
  LoadBoard("Quennet.dll");
  Toggle();
  OpenWindows();
  KeyboardRouting keys(host, window->Handle());
  const MachineState& state = simulation->Core().State();
  const struct {
    HWND focus;
    UINT message;
    UINT key;
  } presses[] = {
      {machine->FieldBox("A"), WM_KEYDOWN, VK_F11},
      {window->Handle(), WM_SYSKEYDOWN, VK_F10},
      {record->window, WM_KEYDOWN, VK_F11},
  };
  uint16_t pc = state.pc;
  for (const auto& press : presses) {
    PostMessageW(press.focus, press.message, press.key, 1);
    Pump();
    EXPECT_EQ(state.pc, ++pc) << press.key;  // a NOP each
  }
}

// The program with a symbol in every space, built by SDCC with its map.
class BreakpointTest : public MachineWindowFixture {
 protected:
  void SetUp() override {
    MachineWindowFixture::SetUp();
    std::string message;
    ASSERT_TRUE(simulation->LoadProgram(COUNTER_HEX, message)) << message;
    OpenWindows();
  }

  uint16_t Symbol(const char* name, SymbolSpace space = SymbolSpace::kCode) {
    uint16_t address = 0;
    EXPECT_TRUE(debugger->Symbols().Find(space, name, address)) << name;
    return address;
  }

  std::vector<std::wstring> Listed() {
    std::vector<std::wstring> rows;
    HWND list = machine->BreakList();
    for (LRESULT i = 0; i < SendMessageW(list, LB_GETCOUNT, 0, 0); ++i) {
      wchar_t text[64] = L"";
      SendMessageW(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text));
      rows.push_back(text);
    }
    return rows;
  }

  void Remove(int row) {
    SendMessageW(machine->BreakList(), LB_SETCURSEL, row, 0);
    SendMessageW(machine->RemoveBreakButton(), BM_CLICK, 0, 0);
    Pump();
  }
};

// Each kind --break takes, typed into the window: the run stops there and
// both status lines say which; removed, the list is empty again.
TEST_F(BreakpointTest, StopsAtEachKindAndSaysWhich) {
  const MachineState& state = simulation->Core().State();
  const uint8_t* sfr = simulation->Core().Sfr();
  uint8_t p1Before = 0;
  const struct {
    const char* where;
    std::function<bool()> stoppedRight;
  } cases[] = {
      {"_main", [&] { return state.pc == Symbol("_main"); }},
      {"xdata:_buffer:w",
       [&] { return state.code[uint16_t(state.pc - 1)] == 0xF0; }},  // after movx @dptr,a
      {"iram:_counter:r",
       [&] {  // its direct address among the last instruction's bytes
         const uint8_t counter = static_cast<uint8_t>(Symbol("_counter", SymbolSpace::kData));
         return state.code[uint16_t(state.pc - 1)] == counter ||
                state.code[uint16_t(state.pc - 2)] == counter;
       }},
      {"sfr:P1:w", [&] { return sfr[sfr::P1] != p1Before; }},
  };
  for (const auto& c : cases) {
    p1Before = sfr[sfr::P1];
    Type(machine->BreakEntry(), c.where);
    EXPECT_EQ(Listed(), std::vector<std::wstring>{WideFromAnsi(c.where)});
    Command(kRunCommand);
    EXPECT_FALSE(simulation->Running()) << c.where;
    EXPECT_TRUE(c.stoppedRight()) << c.where;
    ASSERT_NE(debugger->StoppedAtBreak(), nullptr) << c.where;
    EXPECT_EQ(*debugger->StoppedAtBreak(), c.where);
    EXPECT_NE(StatusLine().find(WideFromAnsi(c.where)), std::wstring::npos) << c.where;
    Remove(0);
    EXPECT_TRUE(Listed().empty()) << c.where;
  }
  Type(machine->BreakEntry(), "xdata:_nothing:w");
  EXPECT_TRUE(Listed().empty());
  EXPECT_NE(StatusLine().find(L"_nothing"), std::wstring::npos);
}

// F9's command on the selected line sets a breakpoint there and takes it
// away; a run leaves the breakpoint it stopped at and meets it again.
TEST_F(BreakpointTest, TogglesOnTheSelectedLineAndRunsOnFromIt) {
  const MachineState& state = simulation->Core().State();
  const uint16_t delay = Symbol("_delay");
  Type(machine->CodeGoTo(), "_delay");
  ASSERT_EQ(machine->SelectedAddress(), delay);
  Command(kToggleBreakCommand);
  EXPECT_EQ(Listed(), std::vector<std::wstring>{L"_delay"});
  const int row = machine->Code().RowOf(delay);
  ASSERT_GE(row, 0);
  EXPECT_TRUE(machine->Code().MarksOf(row) & CodeList::kBreak);

  Command(kRunCommand);
  EXPECT_EQ(state.pc, delay);
  const uint64_t first = simulation->Cycles();
  Command(kRunCommand);
  EXPECT_EQ(state.pc, delay);
  EXPECT_GT(simulation->Cycles(), first + 1000) << "once round the main loop";
  EXPECT_TRUE(machine->Code().MarksOf(machine->Code().RowOf(delay)) & CodeList::kCurrent);

  SendMessageW(machine->Code().Handle(), LB_SETCURSEL, machine->Code().RowOf(delay), 0);
  Command(kToggleBreakCommand);
  EXPECT_TRUE(Listed().empty());
  EXPECT_FALSE(machine->Code().MarksOf(machine->Code().RowOf(delay)) & CodeList::kBreak);
}

// Run to cursor stops before the selected line's instruction; step out
// of the routine comes back to the caller, after its call.
TEST_F(BreakpointTest, RunsToTheCursorAndStepsOut) {
  const MachineState& state = simulation->Core().State();
  Type(machine->CodeGoTo(), "_delay");
  Command(kRunToCursorCommand);
  EXPECT_EQ(state.pc, Symbol("_delay"));
  EXPECT_EQ(debugger->StoppedAtBreak(), nullptr);
  Command(kStepOutCommand);
  EXPECT_GT(state.pc, Symbol("_main"));
  EXPECT_EQ(state.code[uint16_t(state.pc - 3)], 0x12) << "just after an lcall";
}

}  // namespace
