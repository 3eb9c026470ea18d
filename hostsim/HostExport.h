// What AgsiHost.dll exports to programs and tests, beside the services.
#pragma once

#ifdef AGSIHOST_BUILD
#define AGSIHOST_API __declspec(dllexport)
#else
#define AGSIHOST_API __declspec(dllimport)
#endif

struct HostState;
