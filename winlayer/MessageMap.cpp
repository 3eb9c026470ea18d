/*
 * Supplies the empty map at the root of a chain and scans the maps in order, so the first match
 * wins.
 */
#include "MessageMap.h"

const MessageMap* CCmdTarget::GetMessageMap() const {
  static const MessageMapEntry noEntries[] = {{0, nullptr}};
  static const MessageMap map = {nullptr, noEntries};
  return &map;
}

const MessageMapEntry* CCmdTarget::FindMessageEntry(UINT message) const {
  for (const MessageMap* map = GetMessageMap(); map; map = map->base) {
    // The null handler ends the list, not message 0, so an entry for WM_NULL can still be found.
    for (const MessageMapEntry* entry = map->entries; entry->handler; ++entry) {
      if (entry->message == message) return entry;
    }
  }
  return nullptr;
}
