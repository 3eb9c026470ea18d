#include "FullBoardPorts.h"

void OnP1Write() {}
void OnP2Write() {}
void OnP0Write() {}
void OnP3Read() {}
