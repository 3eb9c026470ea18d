#include "FourKeyPorts.h"

void OnP1Write() {}
void OnP3Read() {}
