// Runs the simulation against the wall clock, as the board simulator's
// window does: paced to real time for a 12 MHz crystal or a part of it (slow
// motion), or free-running as fast as the machine goes. Input is handled
// about a hundred times a second; the host's windows are refreshed and
// repainted about thirty times a second, at every pace.
//
// Menus, dialogs, message boxes and window moves run message loops of their
// own, which dispatch every window's messages but never come back to ours;
// a timer keeps the simulation at its pace through them. Time the thread
// could not use at all (a stall) is let go: the simulation resumes at the
// present rather than catching up in a burst.
#pragma once

#include <windows.h>

#include <functional>
#include <optional>

#include "HostSimulator.h"
#include "Simulation.h"

class WallClockRun {
 public:
  using Clock = std::function<double()>;  // wall seconds, monotonic

  WallClockRun(HostSimulator& host, Simulation& simulation, Clock clock);
  WallClockRun(HostSimulator& host, Simulation& simulation);
  ~WallClockRun();
  WallClockRun(const WallClockRun&) = delete;
  WallClockRun& operator=(const WallClockRun&) = delete;

  // Simulated seconds per wall second: 1 for real time, 0.001 for slow
  // motion at 1/1000, 0 for free-running.
  void SetPace(double simulatedPerWallSecond);
  // One turn of the loop: a slice of the program, or a short wait when the
  // simulation is ahead of real time or stopped, then whatever is due.
  // False once the thread is asked to quit.
  bool Turn();
  // Simulated seconds per wall second over the last half second (0 when the
  // simulated clock stood still); nothing while stopped and in the first
  // half second after a start.
  std::optional<double> Speed() const { return speed; }
  // Called with every new measure of the speed and whenever the simulation
  // starts or stops, from our loop or from another's.
  void OnSpeedMeasured(std::function<void()> listener) { speedMeasured = std::move(listener); }
  // Called after each refresh of the host's windows while running.
  void OnRefresh(std::function<void()> listener) { refreshed = std::move(listener); }
  // Called when a run ended by itself, at the goal the simulation was
  // given; the simulation is stopped by then.
  void OnRunEnded(std::function<void()> listener) { runEnded = std::move(listener); }

 private:
  static LRESULT CALLBACK TimerProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void OnTimer();
  bool Advance(double now, int slices);
  void Measure(double now);
  void RestartPacing(double now);
  void RestartSpeed(double now);
  void Refresh(double now);
  bool FreeRunning() const { return pace == 0; }

  HostSimulator& host;
  Simulation& simulation;
  Clock clock;
  HWND timerWindow = nullptr;
  double pace = 1;
  bool wasRunning = false;
  double lastAdvance = 0;
  double paceStart = 0;
  uint64_t paceCycles = 0;
  double nextInput = 0;
  double nextRefresh = 0;
  double speedStart = 0;
  uint64_t speedCycles = 0;
  std::optional<double> speed;
  bool measuredRunning = false;
  std::function<void()> speedMeasured;
  std::function<void()> refreshed;
  std::function<void()> runEnded;
};
