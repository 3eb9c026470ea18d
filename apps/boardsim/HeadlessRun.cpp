/*
 * Runs the simulation in slices on its own clock, doing between slices what a user and a live host
 * would do. RunHeadless prepares the breaks, the serial files and the key presses, and any of them
 * failing ends it before the first cycle. RunSlices then advances to the nearest due moment, pumps
 * messages and delivers the mouse events, refreshes and ticks that have come due. Snapshots come
 * last, from the boards' windows as the run left them.
 */
#include "HeadlessRun.h"

#include <algorithm>
#include <cstdio>

#include "AnsiPath.h"
#include "BoardKeys.h"
#include "ConsoleText.h"
#include "OpenBoardList.h"
#include "SerialFiles.h"
#include "StopConditions.h"
#include "WindowPixels.h"

namespace {

constexpr uint64_t kBoardTickCycles = Simulation::kCyclesPerSecond / 4;  // the boards' 250 ms
constexpr uint64_t kRefreshCycles = Simulation::kCyclesPerSecond / 30;   // as a host refreshes

struct MouseEvent {
  uint64_t cycle;
  KeyPlace place;
  bool down;
};

// A host's refreshes follow its wall clock and never keep step with a
// program's loop. Fixed jitter keeps the virtual-time refreshes from locking
// onto one phase of a display scan, and runs still repeat exactly.
class RefreshClock {
 public:
  explicit RefreshClock(uint64_t start) : next(start + kRefreshCycles) {}
  uint64_t Next() const { return next; }
  void Advance() {
    // The sequence starts from a fixed seed, which makes runs repeat.
    seed = seed * 1103515245u + 12345u;
    // The gap runs from three quarters to just under five quarters of the period, so it averages
    // about one period. Were the period 1000 cycles, gaps would be 750 to 1249.
    next += kRefreshCycles * 3 / 4 + (seed >> 8) % (kRefreshCycles / 2);
  }

 private:
  uint64_t next;
  uint32_t seed = 1;
};

uint64_t ToCycles(double seconds) {
  // Adding one half rounds to the nearest cycle instead of cutting the fraction off.
  return static_cast<uint64_t>(seconds * Simulation::kCyclesPerSecond + 0.5);
}

// Press times count from the start of the run. Every key is found before
// the run starts, so that a key no open board has fails it at once.
bool Schedule(const HostSimulator& host, const std::vector<KeyPress>& presses, uint64_t start,
              std::vector<MouseEvent>& events) {
  for (const KeyPress& press : presses) {
    KeyPlace place;
    if (!FindKey(host, press.key, place)) {
      PrintF(stderr, "boardsim: --press: no open board has the key '%s'\n", press.key.c_str());
      return false;
    }
    events.push_back({start + ToCycles(press.down), place, true});
    events.push_back({start + ToCycles(press.up), place, false});
  }
  // A stable sort keeps events of the same cycle in the order they were added, so a press with
  // equal down and up times still goes down first.
  std::stable_sort(events.begin(), events.end(),
                   [](const MouseEvent& a, const MouseEvent& b) { return a.cycle < b.cycle; });
  return true;
}

void Deliver(const MouseEvent& event) {
  // SendMessage returns after the board has handled the click, so the simulation does not move on
  // before that.
  SendMessageA(event.place.board, event.down ? WM_LBUTTONDOWN : WM_LBUTTONUP,
               event.down ? MK_LBUTTON : 0, MAKELPARAM(event.place.point.x, event.place.point.y));
}

bool WriteSnapshots(const HostSimulator& host, const std::string& path, std::FILE* info) {
  std::vector<OpenBoard> boards = ListOpenBoards(host);
  for (const OpenBoard& board : boards) {
    const std::filesystem::path file =
        SnapshotPath(PathFromAnsi(path), board.pluginFile, boards.size() > 1);
    if (!WindowPixels(board.window).SavePng(file)) {
      PrintF(stderr, "boardsim: cannot write %s\n", AnsiFromPath(file).c_str());
      return false;
    }
    PrintF(info, "snapshot: %s\n", AnsiFromPath(file).c_str());
  }
  return true;
}

// The run's slices between the boards' ticks, the host's refreshes and the
// key presses; false when a break ended it before its time.
bool RunSlices(HostSimulator& host, Simulation& simulation, const std::vector<MouseEvent>& events,
               double runFor) {
  size_t nextEvent = 0;
  // Counted from the current cycle, as the simulation may have run already.
  uint64_t end = simulation.Cycles() + ToCycles(runFor);
  uint64_t nextTick = simulation.Cycles() + kBoardTickCycles;
  RefreshClock refresh(simulation.Cycles());
  simulation.SetRunning(true);
  host.Boards().PumpMessages();
  bool stopped = false;
  while (!stopped && simulation.Cycles() < end) {
    // The slice ends at whichever comes first. With the end at 900, a tick at 250, a refresh at 33
    // and a press at 20, it runs to 20.
    uint64_t until = std::min({end, nextTick, refresh.Next()});
    if (nextEvent < events.size()) until = std::min(until, events[nextEvent].cycle);
    // False means a break. The rest of this pass still runs, so what is due by then is delivered
    // before the loop ends.
    stopped = !simulation.RunUntil(until);
    host.Boards().PumpMessages();
    uint64_t now = simulation.Cycles();
    // Several events can fall due in one slice. Those later than the end of the run are not
    // delivered.
    for (; nextEvent < events.size() && events[nextEvent].cycle <= now; ++nextEvent) {
      Deliver(events[nextEvent]);
    }
    if (now >= refresh.Next()) {
      host.Boards().UpdateWindows();
      refresh.Advance();
    }
    if (now >= nextTick) {
      host.Boards().Tick(1);
      // Steps from the planned time, not from the current cycle, so that ticks do not drift.
      nextTick += kBoardTickCycles;
    }
  }
  simulation.SetRunning(false);
  host.Boards().PumpMessages();
  return !stopped;
}

}  // namespace

std::filesystem::path SnapshotPath(const std::filesystem::path& path, const char* pluginFile,
                                   bool severalBoards) {
  if (!severalBoards) return path;
  std::filesystem::path name = path.stem();
  name += "-";
  name += PathFromAnsi(pluginFile).stem();
  name += path.extension();
  // Replacing just the file name keeps the directory: shots/out.png stays in shots.
  return std::filesystem::path(path).replace_filename(name);
}

int RunHeadless(HostSimulator& host, Simulation& simulation, const BoardSimOptions& options) {
  const MachineSettings& machine = options.machine;
  StopConditions stops;
  std::string message;
  if (!ReadBreaks(machine.breaks, simulation.ProgramPath(), "boardsim", machine.chip, stops,
                  message)) {
    PrintF(stderr, "boardsim: %s (see --help)\n", message.c_str());
    // A break that cannot be read gives exit code 2; the other failures here give 1.
    return 2;
  }
  SerialFiles serial;
  if (!serial.Open(machine.serialIn, machine.serialOut, message)) {
    PrintF(stderr, "boardsim: %s\n", message.c_str());
    return 1;
  }
  // Serial bytes on standard output keep it to themselves.
  std::FILE* info = machine.serialOut == "-" ? stderr : stdout;
  // Set before the run so that the boards' ticks come from RunSlices.
  host.Boards().SetVirtualTimers(true);
  std::vector<MouseEvent> events;
  if (!Schedule(host, options.presses, simulation.Cycles(), events)) return 1;
  simulation.AttachSerial(&serial);
  simulation.AttachStops(&stops);
  const bool stopped = !RunSlices(host, simulation, events, options.runFor);
  // Both objects are locals of this function, so the simulation must let go of them before it
  // returns.
  simulation.AttachStops(nullptr);
  simulation.AttachSerial(nullptr);
  if (!serial.Finish(message)) {
    PrintF(stderr, "boardsim: %s\n", message.c_str());
    return 1;
  }
  // A break is no failure: it is reported, the snapshots are still written and the exit code stays
  // 0.
  if (stopped) {
    PrintF(info, "stopped: break %s, at PC=%04X after %llu cycles\n", stops.Hit()->c_str(),
           simulation.Core().State().pc, static_cast<unsigned long long>(simulation.Cycles()));
  }
  if (!options.snapshot.empty() && !WriteSnapshots(host, options.snapshot, info)) return 1;
  return 0;
}
