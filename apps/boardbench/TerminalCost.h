// What the serial terminal costs a free-running simulation: a program that
// never uses the serial port and one that sends as fast as mode 1 can, each
// with nothing on the line, with the terminal on it and its window hidden,
// and with the window shown (its refreshes and repaints); and the time one
// repaint of a full terminal window takes.
#pragma once

// Prints a line per program and one of the repaint; false if a program
// could not be loaded or the window not made.
bool PrintTerminalCost();
