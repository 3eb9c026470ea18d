// Benchmark of the boards in the board simulator: the slowdown of a
// free-running simulation with each board open, and what each board's
// repaints cost. Prints figures and never judges them.
#include "Repaints.h"
#include "Slowdown.h"

int main() { return PrintSlowdowns() && PrintRepaints() ? 0 : 1; }
