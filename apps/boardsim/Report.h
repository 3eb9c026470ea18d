// Plain-text accounts of what the loaded plug-ins registered with the host.
#pragma once

#include <cstdio>

#include "HostSimulator.h"

void PrintRegistrations(const HostSimulator& host, FILE* out);

// One line for each port whose reads several plug-ins answer: each sets the
// port's lines as its own board stands, so the program may not see the
// other board at all.
void WarnOfSharedPorts(const HostSimulator& host, FILE* out);
