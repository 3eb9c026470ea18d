// Benchmark of the boards in the board simulator: the slowdown of a
// free-running simulation with each board open, what each board's repaints
// cost, and the same for the serial terminal. Prints figures and never
// judges them.
#include "Repaints.h"
#include "Slowdown.h"
#include "TerminalCost.h"

int main() { return PrintSlowdowns() && PrintRepaints() && PrintTerminalCost() ? 0 : 1; }
