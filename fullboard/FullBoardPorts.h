// The electrical side of the full experiment board: what the program drives
// onto P0..P3 and what the board's keypad pulls low.
#pragma once

void OnP1Write();
void OnP2Write();
void OnP0Write();
void OnP3Read();
