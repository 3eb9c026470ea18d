/*
 * Holds what plug-ins register and keeps the tables used on the access path in step with it. A
 * change to the watch lists is followed by Refresh, which rebuilds the SFR's direct callback and
 * its two flags on the bus. Registrations carry their plug-in's index, by which Forget finds and
 * drops them.
 */
#include "HostState.h"

namespace {

template <typename T>
void DropOwnedBy(std::vector<T>& items, int owner) {
  std::vector<T> kept;
  for (const T& item : items) {
    if (item.owner != owner) kept.push_back(item);
  }
  items.swap(kept);
}

template <typename T>
bool Contains(const std::vector<T>& items, const T& wanted) {
  for (const T& item : items) {
    if (item == wanted) return true;
  }
  return false;
}

}  // namespace

// The SFR indexes a table of 256 unchecked, so callers must keep it below that. A kind other than
// exactly one of the two is refused before anything changes.
bool WatchLists::Add(SfrBus& bus, uint32_t sfr, uint32_t kind, WatchCallback callback, int owner) {
  if (kind != kWatchRead && kind != kWatchWrite) return false;
  lists[kind == kWatchRead ? kWatchedRead : kWatchedWrite][sfr].push_back({callback, owner});
  Refresh(bus, static_cast<int>(sfr));
  return true;
}

// An index loop: a callback may register further watches while it runs.
void WatchLists::Fire(WatchAccess access, uint8_t sfr, size_t from) const {
  const std::vector<Watch>& watches = lists[access][sfr];
  for (size_t i = from; i < watches.size(); ++i) watches[i].callback();
}

bool WatchLists::WatchesReads(uint8_t sfr, int owner) const {
  for (const Watch& watch : lists[kWatchedRead][sfr]) {
    if (watch.owner == owner) return true;
  }
  return false;
}

void WatchLists::Forget(SfrBus& bus, int owner) {
  for (int sfr = 0; sfr < 256; ++sfr) {
    for (auto& list : lists) DropOwnedBy(list[sfr], owner);
    Refresh(bus, sfr);
  }
}

void WatchLists::Refresh(SfrBus& bus, int sfr) {
  for (int access = 0; access < kWatchAccessCount; ++access) {
    const std::vector<Watch>& watches = lists[access][sfr];
    // With two watches the entry is null, so the host walks the list; with one it calls the watch
    // directly.
    only[access][sfr] = watches.size() == 1 ? watches[0].callback : nullptr;
  }
  bus.readWatched[sfr] = !lists[kWatchedRead][sfr].empty();
  bus.writeWatched[sfr] = !lists[kWatchedWrite][sfr].empty();
}

void TestSettings::Record(const char* format, ...) {
  va_list args;
  va_start(args, format);
  // A line longer than 511 characters is cut by FormatV.
  log.push_back(FormatV(format, args));
  va_end(args);
}

bool TestSettings::Fails(const char* service) const {
  return Contains(failingServices, std::string(service));
}

bool TestSettings::WatchFails(uint32_t sfr) const { return Contains(failingWatches, sfr); }

HostState& HostState::Instance() {
  static HostState state;
  return state;
}

bool HostState::IsBoardWindow(HWND window) const {
  for (const Owned<HostDialogRecord>& record : records) {
    // A closed board's window is null and must not match a null argument.
    if (record.item->window && record.item->window == window) return true;
  }
  return false;
}

void HostState::UpdateWindows() {
  for (size_t i = 0; i < records.size(); ++i) {
    if (records[i].item->update) records[i].item->update();
  }
}

void HostState::Forget(int owner) {
  watches.Forget(bus, owner);
  DropOwnedBy(menu, owner);
  DropOwnedBy(records, owner);
  DropOwnedBy(interrupts, owner);
}
