// The plug-in's binding of the host's services, looked up by name at
// initialisation, and the plug-in's copy of the host configuration.
#pragma once

#include "AgsiContract.h"

struct HostApi {
#define AGSI_SERVICE_SLOT(name, type) type name;
  AGSI_SERVICES(AGSI_SERVICE_SLOT)
#undef AGSI_SERVICE_SLOT
};

extern HostApi hostApi;
extern HostConfig hostConfig;

// Looks up all 26 services in the host module; true only if every one exists.
// A module that lacks any leaves the binding as it was, so that callbacks
// registered by an earlier initialise never call through a missing service.
bool ResolveHostApi(HMODULE hostModule);
