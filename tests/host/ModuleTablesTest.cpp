// What each plug-in DLL exports and imports, read from its loaded image.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

namespace {

class Image {
 public:
  // A failed load leaves module null, so callers must check it before reading any table.
  explicit Image(const char* dll) : module(LoadLibraryA(dll)) {}
  ~Image() { FreeLibrary(module); }

  std::vector<std::string> Exports() const {
    std::vector<std::string> names;
    auto* directory = Directory<IMAGE_EXPORT_DIRECTORY>(IMAGE_DIRECTORY_ENTRY_EXPORT);
    if (!directory) return names;
    auto* nameTable = At<DWORD>(directory->AddressOfNames);
    // AddressOfNames leads to an array of RVAs, each of which leads to a name, hence the two At
    // steps.
    for (DWORD i = 0; i < directory->NumberOfNames; ++i) names.push_back(At<char>(nameTable[i]));
    // A function exported by ordinal alone has no name and would be missing from the list; equal
    // counts rule that out.
    EXPECT_EQ(directory->NumberOfFunctions, directory->NumberOfNames);
    return names;
  }

  std::vector<std::string> ImportedDlls() const {
    std::vector<std::string> dlls;
    auto* import = Directory<IMAGE_IMPORT_DESCRIPTOR>(IMAGE_DIRECTORY_ENTRY_IMPORT);
    // The descriptor array has no count; an entry with a zero Name ends it. A missing directory
    // gives null and skips the loop.
    for (; import && import->Name; ++import) {
      std::string name = At<char>(import->Name);
      // Windows ignores case in DLL names, so they are folded to match the upper-case set.
      std::transform(name.begin(), name.end(), name.begin(), ::toupper);
      dlls.push_back(name);
    }
    return dlls;
  }

  HMODULE module;

 private:
  template <typename T>
  T* At(DWORD rva) const {
    // An HMODULE is the address where the image is mapped, so base plus RVA is a usable pointer.
    return reinterpret_cast<T*>(reinterpret_cast<BYTE*>(module) + rva);
  }
  template <typename T>
  T* Directory(int entry) const {
    auto* dos = reinterpret_cast<IMAGE_DOS_HEADER*>(module);
    // The 32-bit header layout is assumed, which fits only a 32-bit image.
    auto* nt = At<IMAGE_NT_HEADERS32>(dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& directory = nt->OptionalHeader.DataDirectory[entry];
    return directory.VirtualAddress ? At<T>(directory.VirtualAddress) : nullptr;
  }
};

const std::set<std::string> kSystemDlls = {"KERNEL32.DLL", "USER32.DLL", "GDI32.DLL", "SHELL32.DLL",
                                           "MSVCRT.DLL"};

class ModuleTables : public ::testing::TestWithParam<const char*> {};

TEST_P(ModuleTables, ExportsOnlyTheEntryAndImportsOnlySystemDlls) {
  Image image(GetParam());
  // Must stop here on a failed load, since the table readers would otherwise start from a null
  // base.
  ASSERT_NE(image.module, nullptr);
  EXPECT_EQ(image.Exports(), std::vector<std::string>{"AgsiEntry"});
  std::vector<std::string> imports = image.ImportedDlls();
  // With an empty list the loop below would pass without checking anything.
  EXPECT_FALSE(imports.empty());
  for (const std::string& dll : imports) EXPECT_TRUE(kSystemDlls.count(dll)) << dll;
}

INSTANTIATE_TEST_SUITE_P(BothBoards, ModuleTables, ::testing::Values("Trevalon.dll", "Quennet.dll"),
                         [](const auto& info) { return std::string(info.param).substr(0, 7); });

}  // namespace
