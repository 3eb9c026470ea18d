// The electrical side of the four-key board: P1 drives the LEDs and the keys
// pull P3.2..P3.5 low.
#pragma once

void OnP1Write();
void OnP3Read();
