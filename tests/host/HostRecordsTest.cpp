// The records a plug-in hands to the host, as the host receives them.
#include "BoardResources.h"
#include "HostFixture.h"

namespace {

// Asks the loader which module's address range holds the address. The unchanged-refcount flag
// means the lookup takes no reference, so there is nothing to free. When the address is in no
// module, such as the heap or stack, owner stays null and the result is false for a loaded
// plug-in.
bool InModule(const void* address, HMODULE module) {
  HMODULE owner = nullptr;
  GetModuleHandleExA(
      GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
      static_cast<LPCSTR>(address), &owner);
  return owner == module;
}

struct Board {
  const char* dll;
  const wchar_t* menuText;
};

class HostRecords : public HostFixture, public ::testing::WithParamInterface<Board> {};

TEST_P(HostRecords, MenuEntryAndDialogRecordAreTheBoardsStaticData) {
  Load(GetParam().dll);
  HMODULE plugin = host.Plugins().Module(0);
  const HostMenuEntry* entry = host.Registrations().MenuEntry(0);
  EXPECT_EQ(entry->delimiter, 1u);
  // The menu text is compared as bytes: the wide literal is converted to GBK first, since the
  // record holds a narrow string.
  EXPECT_EQ(std::string(entry->text), Gbk(GetParam().menuText));
  EXPECT_EQ(entry->id, 0u);
  EXPECT_EQ(entry->dialogTemplateId, static_cast<uint32_t>(IDD_BOARD));
  EXPECT_TRUE(InModule(reinterpret_cast<const void*>(entry->toggle), plugin));
  // An address inside the module shows that the host kept the plug-in's own record and not a copy
  // of it.
  EXPECT_TRUE(InModule(entry, plugin));

  const HostDialogRecord* record = entry->dialog;
  // Fatal on a mismatch, because the checks below read through this pointer.
  ASSERT_EQ(record, host.Registrations().DialogRecord(0));
  EXPECT_TRUE(InModule(record, plugin));
  EXPECT_EQ(record->openFlag, 0u);
  EXPECT_EQ(record->window, nullptr);
  EXPECT_EQ(record->dialogProc, nullptr);
  EXPECT_EQ(record->savedRect.left, -1);
  EXPECT_EQ(record->savedRect.top, -1);
  EXPECT_EQ(record->savedRect.right, -1);
  EXPECT_EQ(record->savedRect.bottom, -1);
  EXPECT_TRUE(InModule(reinterpret_cast<const void*>(record->update), plugin));
  EXPECT_TRUE(InModule(reinterpret_cast<const void*>(record->kill), plugin));
}

// The first seven characters become the test name, which leaves out the dot that GoogleTest does
// not allow: "Trevalon.dll" gives "Trevalo".
INSTANTIATE_TEST_SUITE_P(BothBoards, HostRecords,
                         ::testing::Values(Board{"Trevalon.dll", L"&51实验仿真板"},
                                           Board{"Quennet.dll", L"键盘LED仿真板(&K)"}),
                         [](const auto& info) { return std::string(info.param.dll).substr(0, 7); });

TEST_F(HostFixture, FullBoardDeclaresTheConverterInterrupt) {
  Load("Trevalon.dll");
  ASSERT_EQ(host.Registrations().InterruptCount(), 1u);
  const HostInterruptRecord* record = host.Registrations().Interrupt(0);
  // 8051 vectors lie at 8 * n + 3, so 0x33 is interrupt number 6.
  EXPECT_EQ(record->vector, 0x33u);
  EXPECT_STREQ(record->name, "A/D Converter");
  struct Bit {
    // Refers into the plug-in's record, so it is valid only while the plug-in stays loaded.
    const HostSfrBit& bit;
    uint32_t sfr, mask;
    const char* name;
  };
  // Each row pairs an SFR address with a one-bit mask: 0xA8 with 0x40 is bit 6 of IE. The unused
  // entry is all zero with an empty name, not a null one.
  for (const Bit& expected :
       {Bit{record->unused, 0x00, 0x00, ""}, Bit{record->request, 0xD8, 0x80, "ADCI"},
        Bit{record->enable, 0xA8, 0x40, "EADC"}, Bit{record->priority, 0xB8, 0x40, "Pri"}}) {
    EXPECT_EQ(expected.bit.sfr, expected.sfr);
    EXPECT_EQ(expected.bit.mask, expected.mask);
    EXPECT_STREQ(expected.bit.name, expected.name);
  }
  EXPECT_EQ(record->hostWord56, 0u);
  EXPECT_EQ(record->hostHalf60, 0u);
  EXPECT_EQ(record->hostHalf62, 7u);
  EXPECT_EQ(record->hostWord64, 1u);
}

TEST_F(HostFixture, FourKeyBoardDeclaresNoInterrupt) {
  Load("Quennet.dll");
  EXPECT_EQ(host.Registrations().InterruptCount(), 0u);
}

}  // namespace
