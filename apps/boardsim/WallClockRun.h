// Runs the simulation against the wall clock, as the board simulator's
// window does: paced to real time for a 12 MHz crystal, or free-running as
// fast as the machine goes. Input is handled about a hundred times a second;
// the host's windows are refreshed and repainted about thirty times a second.
#pragma once

#include "HostSimulator.h"
#include "Simulation.h"

class WallClockRun {
 public:
  WallClockRun(HostSimulator& host, Simulation& simulation);

  void SetFreeRunning(bool on) { freeRunning = on; }
  // One turn of the loop: a slice of the program, or a short wait when the
  // simulation is ahead of real time or stopped, then whatever is due.
  // False once the thread is asked to quit.
  bool Turn();
  // Simulated seconds per wall second, over the last half second.
  double Speed() const { return speed; }

 private:
  void RestartPacing(double now);

  HostSimulator& host;
  Simulation& simulation;
  bool freeRunning = false;
  bool wasRunning = false;
  double paceStart = 0;
  uint64_t paceCycles = 0;
  double nextInput = 0;
  double nextRefresh = 0;
  double speedStart = 0;
  uint64_t speedCycles = 0;
  double speed = 0;
};
