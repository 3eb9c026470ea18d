// The plug-in's one export. The host asks first whether the plug-in fits the
// simulated processor, then initialises it.
#include <cstring>

#include "BoardStartup.h"
#include "ServiceBinding.h"

namespace {

enum EntryCode : int32_t { kCheckProcessor = 0, kInitialise = 1 };

bool Initialise(const HostConfig* config) {
  std::memcpy(&hostConfig, config, sizeof hostConfig);
  if (!ResolveHostApi(hostConfig.hostModule)) return false;
  if (!RunBoardSteps()) return false;
  return hostApi.AgsiDefineMenuItem(&boardMenuEntry) != 0;
}

}  // namespace

extern "C" __declspec(dllexport) int32_t AgsiEntry(int32_t code, void* data) {
  switch (code) {
    case kCheckProcessor:
      return *static_cast<const uint32_t*>(data) == kProcessor8051 ? 1 : 0;
    case kInitialise:
      return Initialise(static_cast<const HostConfig*>(data)) ? 1 : 0;
    default:  // every other code, the host's own business, changes nothing
      return 1;
  }
}
