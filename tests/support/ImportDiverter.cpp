/*
 * Walks the module's PE import table in memory to the slot that holds the named function's
 * address. The constructor saves that address and writes the replacement over it, and the
 * destructor puts it back. If nothing matches, the slot stays null and neither writes.
 */
#include "ImportDiverter.h"

#include <cstring>

namespace {

// In a loaded image an RVA is an offset from the module handle, which is the base address.
template <typename T>
T* At(HMODULE module, DWORD rva) {
  return reinterpret_cast<T*>(reinterpret_cast<BYTE*>(module) + rva);
}

}  // namespace

ImportDiverter::ImportDiverter(HMODULE module, const char* dll, const char* function,
                               void* replacement) {
  auto* dos = reinterpret_cast<IMAGE_DOS_HEADER*>(module);
  auto* nt = At<IMAGE_NT_HEADERS32>(module, dos->e_lfanew);
  const IMAGE_DATA_DIRECTORY& imports =
      nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  if (!imports.VirtualAddress) return;
  for (auto* import = At<IMAGE_IMPORT_DESCRIPTOR>(module, imports.VirtualAddress); import->Name;
       ++import) {
    if (_stricmp(At<char>(module, import->Name), dll) != 0) continue;
    // The two arrays run in step: entry i of the first names the function whose address is in
    // entry i of the second.
    auto* names = At<IMAGE_THUNK_DATA32>(module, import->OriginalFirstThunk);
    auto* bound = At<IMAGE_THUNK_DATA32>(module, import->FirstThunk);
    for (; names->u1.AddressOfData; ++names, ++bound) {
      // An import by ordinal has no name to compare.
      if (IMAGE_SNAP_BY_ORDINAL32(names->u1.Ordinal)) continue;
      auto* byName = At<IMAGE_IMPORT_BY_NAME>(module, names->u1.AddressOfData);
      if (std::strcmp(reinterpret_cast<const char*>(byName->Name), function) != 0) continue;
      slot = reinterpret_cast<void**>(&bound->u1.Function);
      original = *slot;
      Write(replacement);
      return;
    }
  }
}

ImportDiverter::~ImportDiverter() {
  if (slot) Write(original);
}

void ImportDiverter::Write(void* value) {
  DWORD protection;
  // The slot's page may be read-only, so it is opened just for the write.
  VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &protection);
  *slot = value;
  VirtualProtect(slot, sizeof *slot, protection, &protection);
}
