#include "ProcessResources.h"

#include <psapi.h>

#include <cstdint>

namespace {

// One entry of the handle table: Wine's GDI_HANDLE_ENTRY, 24 bytes whatever
// the pointer size. A handle is its index with the entry's Unique word above.
struct HandleEntry {
  uint64_t object;
  uint32_t owner;
  uint16_t unique;
  uint8_t type;
  uint8_t flags;
  uint64_t userPointer;
};
static_assert(sizeof(HandleEntry) == 24, "Wine's handle table entry");
constexpr int kHandleCount = 0x10000;

// Where Wine's gdi32 finds the table: through the 64-bit TEB and PEB that a
// 32-bit process has beside its own (their address in the TEB's
// GdiBatchCount), or else in the 32-bit PEB.
constexpr size_t kTebGdiBatchCount = 0xF70;
constexpr size_t kTeb64Peb = 0x60;
constexpr size_t kPeb64HandleTable = 0xF8;
constexpr size_t kPebHandleTable = 0x94;

template <typename Field>
Field Read(const uint8_t* base, size_t offset) {
  return *reinterpret_cast<const Field*>(base + offset);
}

const HandleEntry* HandleTable() {
  using CurrentTeb = const uint8_t*(WINAPI*)();
  const auto currentTeb = reinterpret_cast<CurrentTeb>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("ntdll.dll"), "NtCurrentTeb")));
  if (!currentTeb) return nullptr;
  const uint8_t* teb = currentTeb();
  if (const uint32_t teb64 = Read<uint32_t>(teb, kTebGdiBatchCount)) {
    const auto* peb64 = reinterpret_cast<const uint8_t*>(
        static_cast<uintptr_t>(Read<uint64_t>(reinterpret_cast<const uint8_t*>(teb64), kTeb64Peb)));
    return reinterpret_cast<const HandleEntry*>(
        static_cast<uintptr_t>(Read<uint64_t>(peb64, kPeb64HandleTable)));
  }
  const auto* peb = Read<const uint8_t*>(teb, 0x30);
  return Read<const HandleEntry*>(peb, kPebHandleTable);
}

std::map<DWORD, int> CountGdiObjects() {
  std::map<DWORD, int> counts;
  const HandleEntry* table = HandleTable();
  if (!table) return counts;
  for (int index = 0; index < kHandleCount; ++index) {
    if (!table[index].type) continue;
    const auto handle =
        reinterpret_cast<HGDIOBJ>(static_cast<uintptr_t>(index | (table[index].unique << 16)));
    if (const DWORD type = GetObjectType(handle)) ++counts[type];
  }
  return counts;
}

size_t CountPrivateBytes() {
  PROCESS_MEMORY_COUNTERS counters = {};
  counters.cb = sizeof counters;
  return GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters)
             ? counters.PagefileUsage
             : 0;
}

}  // namespace

ProcessResources ProcessResources::Now() { return {CountGdiObjects(), CountPrivateBytes()}; }
