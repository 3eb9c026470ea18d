#include "WallClockRun.h"

#include <algorithm>

#include "WallClock.h"

namespace {

// Slices short enough for input to be handled on time at any speed.
constexpr uint64_t kSliceCycles = 20000;
constexpr double kInputSeconds = 0.01;
constexpr double kRefreshSeconds = 1.0 / 30;
constexpr double kSpeedSeconds = 0.5;
// More time owed than this means the thread had no chance to run for a
// while: the debt is let go rather than paid in a burst.
constexpr double kMostOwedSeconds = 0.1;
// While another loop runs, the timer takes the turns: as often as Windows
// lets it, each with enough slices to keep pace, or when free-running to
// go on at a good part of the speed.
constexpr UINT kTimerMilliseconds = USER_TIMER_MINIMUM;
constexpr double kTimerSeconds = kTimerMilliseconds / 1000.0;
constexpr int kTimerSlices = 5;
const char kTimerClass[] = "BoardSimulatorPacer";

}  // namespace

WallClockRun::WallClockRun(HostSimulator& host, Simulation& simulation)
    : WallClockRun(host, simulation, WallSeconds) {}

WallClockRun::WallClockRun(HostSimulator& host, Simulation& simulation, Clock clock)
    : host(host), simulation(simulation), clock(std::move(clock)) {
  const double now = this->clock();
  lastAdvance = now;
  RestartPacing(now);
  RestartSpeed(now);
  WNDCLASSA windowClass = {};
  windowClass.lpfnWndProc = TimerProcedure;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.lpszClassName = kTimerClass;
  RegisterClassA(&windowClass);  // fails harmlessly for a second run in one process
  timerWindow = CreateWindowExA(0, kTimerClass, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                windowClass.hInstance, this);
  SetTimer(timerWindow, 1, kTimerMilliseconds, nullptr);
}

// The timer goes with its window.
WallClockRun::~WallClockRun() { DestroyWindow(timerWindow); }

LRESULT CALLBACK WallClockRun::TimerProcedure(HWND window, UINT message, WPARAM wParam,
                                              LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTA*>(lParam);
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  if (message == WM_TIMER) {
    auto* self = reinterpret_cast<WallClockRun*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (self) self->OnTimer();
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

// A new pace counts from now: the time gone by was run at the old one.
void WallClockRun::SetPace(double simulatedPerWallSecond) {
  if (simulatedPerWallSecond == pace) return;
  pace = simulatedPerWallSecond;
  const double now = clock();
  RestartPacing(now);
  RestartSpeed(now);
}

void WallClockRun::RestartPacing(double now) {
  paceStart = now;
  paceCycles = simulation.Cycles();
}

void WallClockRun::RestartSpeed(double now) {
  speedStart = now;
  speedCycles = simulation.Cycles();
}

// Runs what is due now, in at most the given number of slices; false when
// nothing was (stopped, ahead of real time, or just back from a stall).
bool WallClockRun::Advance(double now, int slices) {
  lastAdvance = now;
  if (!simulation.Running()) {
    wasRunning = false;
    return false;
  }
  if (!wasRunning || FreeRunning()) RestartPacing(now);
  wasRunning = true;

  const uint64_t cycles = simulation.Cycles();
  const uint64_t most = cycles + kSliceCycles * slices;
  uint64_t until = most;
  if (!FreeRunning()) {
    const double cyclesPerWallSecond = pace * Simulation::kCyclesPerSecond;
    const uint64_t due = paceCycles + uint64_t((now - paceStart) * cyclesPerWallSecond);
    if (due > cycles + uint64_t(kMostOwedSeconds * cyclesPerWallSecond) + 1) {
      RestartPacing(now);
      RestartSpeed(now);
      return false;
    }
    if (due <= cycles) return false;
    until = std::min(due, most);
  }
  if (!simulation.RunUntil(until)) {
    simulation.SetRunning(false);
    if (runEnded) runEnded();
  }
  return true;
}

void WallClockRun::Refresh(double now) {
  host.Boards().UpdateWindows();
  if (refreshed) refreshed();
  nextRefresh = now + kRefreshSeconds;
}

void WallClockRun::Measure(double now) {
  const bool running = simulation.Running();
  if (running != measuredRunning) {
    measuredRunning = running;
    speed.reset();
    RestartSpeed(now);
  } else if (running && now - speedStart >= kSpeedSeconds) {
    speed = double(simulation.Cycles() - speedCycles) / Simulation::kCyclesPerSecond /
            (now - speedStart);
    RestartSpeed(now);
  } else {
    return;
  }
  if (speedMeasured) speedMeasured();
}

bool WallClockRun::Turn() {
  double now = clock();
  if (!simulation.Running()) {
    Advance(now, 1);
    Measure(now);
    if (!host.Boards().PumpMessages()) return false;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
    return true;
  }
  if (!Advance(now, 1)) MsgWaitForMultipleObjects(0, nullptr, FALSE, 1, QS_ALLINPUT);

  now = clock();
  if (now >= nextRefresh) {
    Refresh(now);
    nextInput = now + kInputSeconds;
    if (!host.Boards().PumpMessages()) return false;
  } else if (now >= nextInput) {
    nextInput = now + kInputSeconds;
    if (!host.Boards().PumpInput()) return false;
  }
  Measure(now);
  return true;
}

// Our own loop turns far more often than the timer ticks: a tick that finds
// no turn since the last one comes from inside another loop, which paints
// and handles input itself.
void WallClockRun::OnTimer() {
  const double now = clock();
  if (now - lastAdvance < kTimerSeconds) return;
  Advance(now, kTimerSlices);
  if (simulation.Running() && now >= nextRefresh) Refresh(now);
  Measure(now);
}
