#include "PluginEntry.h"

#include <cstring>

#include "ServiceBinding.h"

namespace {

enum EntryCode : int32_t { kCheckProcessor = 0, kInitialise = 1 };

bool DeclareInterrupt(const BoardDescription& board) {
  return !board.interrupt || hostApi.AgsiDeclareInterrupt(board.interrupt) != 0;
}

// Makes every registration of the list before judging any result; succeeds
// only if every one reported success in its lowest bit.
bool RegisterWatches(const BoardDescription& board) {
  uint32_t combined = 1;
  for (size_t i = 0; i < board.watchCount; ++i) {
    const WatchRegistration& watch = board.watches[i];
    combined &= hostApi.AgsiSetWatchOnSFR(watch.sfr, watch.callback, watch.kind);
  }
  return combined == 1;
}

bool Initialise(const BoardDescription& board, HostMenuEntry& menu, const HostConfig* config) {
  HostConfig copy;
  std::memcpy(&copy, config, sizeof copy);
  if (!ResolveHostApi(copy.hostModule)) return false;
  hostConfig = copy;
  if (!DeclareInterrupt(board) || !RegisterWatches(board)) return false;
  return hostApi.AgsiDefineMenuItem(&menu) != 0;
}

}  // namespace

int32_t AnswerEntry(const BoardDescription& board, HostMenuEntry& menu, int32_t code, void* data) {
  switch (code) {
    case kCheckProcessor:
      return *static_cast<const uint32_t*>(data) == kProcessor8051 ? 1 : 0;
    case kInitialise:
      return Initialise(board, menu, static_cast<const HostConfig*>(data)) ? 1 : 0;
    default:  // every other code, the host's own business, changes nothing
      return 1;
  }
}
