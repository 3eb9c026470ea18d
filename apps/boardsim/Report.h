// A plain-text account of what the loaded plug-ins registered with the host.
#pragma once

#include <cstdio>

#include "HostSimulator.h"

void PrintRegistrations(const HostSimulator& host, FILE* out);
