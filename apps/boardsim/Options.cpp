/*
 * Reads the command line into BoardSimOptions and refuses combinations that make no sense. The
 * helpers each turn one option's text into a value and return an error text, which is empty on
 * success. ReadOptions hands them to CommandLine as callbacks, then checks the options against
 * each other once all are read, because they may come in any order.
 */
#include "Options.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "BoardKeys.h"
#include "CommandLine.h"

namespace {

// from_chars, unlike strtod, reads the same whatever the C locale says.
bool ParseSeconds(const std::string& text, double& seconds) {
  const char* end = text.data() + text.size();
  const std::from_chars_result result = std::from_chars(text.data(), end, seconds);
  // The whole text must be used up, so "5s" is refused. from_chars also reads "inf" and "nan",
  // which isfinite turns away. Zero passes, as a press may start at 0; TakeRunFor excludes it for
  // itself.
  return !text.empty() && result.ec == std::errc() && result.ptr == end && std::isfinite(seconds) &&
         seconds >= 0 && seconds < 1e6;
}

std::string Seconds(double seconds) {
  char text[32];
  // %g drops trailing zeros, so 2.0 reads "2 s" and 1.5 reads "1.5 s".
  std::snprintf(text, sizeof text, "%g s", seconds);
  return text;
}

std::string TakeRunFor(const std::string& option, const std::string& text, double& runFor) {
  if (!ParseSeconds(text, runFor) || runFor <= 0) {
    return option + " wants a positive number of seconds, got '" + text + "'";
  }
  return "";
}

std::string TakePress(const std::string& option, const std::string& text,
                      std::vector<KeyPress>& presses) {
  // In "5:0.1:0.2" the colons are at 1 and 5, which gives the key "5", DOWN "0.1" and UP "0.2". A
  // third colon would stay in the UP text and make ParseSeconds fail.
  size_t first = text.find(':');
  // Without a first colon the search must not go on: npos + 1 wraps to 0 and would start again at
  // the beginning.
  size_t second = first == std::string::npos ? first : text.find(':', first + 1);
  if (second == std::string::npos) return option + " wants KEY:DOWN:UP, got '" + text + "'";
  KeyPress press;
  press.key = text.substr(0, first);
  if (!IsKeyLabel(press.key)) {
    return option + ": no board has a key labelled '" + press.key +
           "' (keys: 0..F and PULSE, P3.2..P3.5)";
  }
  if (!ParseSeconds(text.substr(first + 1, second - first - 1), press.down) ||
      !ParseSeconds(text.substr(second + 1), press.up) || press.up < press.down) {
    return option + " " + text + ": DOWN and UP must be seconds with DOWN <= UP";
  }
  // The press is added after every check has passed, so a refused text leaves the list unchanged.
  presses.push_back(press);
  return "";
}

std::string TakeSpeed(const std::string& option, const std::string& text, CommandId& speed) {
  std::string names;
  for (const SpeedSetting& setting : kSpeedSettings) {
    if (text == setting.name) {
      speed = setting.command;
      return "";
    }
    // The names are gathered on the way; they are complete when no setting matched, which is when
    // the message needs them.
    names += (names.empty() ? "" : ", ") + std::string(setting.name);
  }
  return option + " wants one of " + names + ", got '" + text + "'";
}

}  // namespace

std::optional<int> ReadOptions(int argc, char** argv, BoardSimOptions& options) {
  // Records that --run-for was given, so the check below can pair it with --headless. The callback
  // holds it by reference, so it must outlive the reading.
  bool runForGiven = false;
  const CommandLine line(
      "boardsim", "Runs an 8051 program on the boards of the plug-ins, in a window or headless.",
      {
          {"--plugin", "DLL", "a DLL path",
           "loads the plug-in, opens its board; may repeat (default Trevalon.dll, on the 8051)",
           CommandLine::Texts(options.plugins), CommandLine::kRepeats},
          CpuOption(options.machine),
          {"--headless", nullptr, nullptr,
           "runs without a display, in virtual time (needs --run-for)",
           CommandLine::Flag(options.headless)},
          {"--run-for", "SECONDS", "a number of seconds",
           "how many simulated seconds a headless run lasts",
           [&](const std::string& option, const std::string& text) {
             runForGiven = true;
             return TakeRunFor(option, text, options.runFor);
           }},
          {"--snapshot", "FILE.png", "a file name",
           "writes the boards as PNG after the run (FILE-Board.png with several)",
           CommandLine::Text(options.snapshot)},
          {"--press", "KEY:DOWN:UP", "KEY:DOWN:UP",
           "presses a board key at second DOWN, lets go at UP; may repeat",
           [&](const std::string& option, const std::string& text) {
             return TakePress(option, text, options.presses);
           },
           CommandLine::kRepeats},
          {"--free-run", nullptr, nullptr, "starts the window free-running, not paced to 12 MHz",
           [&](const std::string&, const std::string&) {
             // Writes the same field as --speed, so when both are given the one handled later
             // decides.
             options.speed = kFreeRunCommand;
             return std::string();
           }},
          {"--speed", "PACE", "a speed",
           "starts the window at 1/1000, 1/100, 1/10 of real time, 1 (real time) or free",
           [&](const std::string& option, const std::string& text) {
             return TakeSpeed(option, text, options.speed);
           }},
          {"--machine-window", nullptr, nullptr,
           "opens the machine window (registers, memory, code) with the boards",
           CommandLine::Flag(options.machineWindow)},
          {"--report", nullptr, nullptr, "prints what the plug-ins registered with the host, exits",
           CommandLine::Flag(options.report)},
          BreakOption(options.machine),
          SerialInOption(options.machine),
          SerialOutOption(options.machine),
          TraceOption(options.trace),
          TraceLimitOption(options.trace),
      },
      {"PROGRAM.hex", "program", false, CommandLine::Text(options.program)},
      {"Without a program, the demo program of the first board runs.",
       "Keys: 0..F and PULSE on the full board, P3.2..P3.5 on the four-key board.",
       "The boards are for the 8051: with --cpu 8052 none is loaded unless named, and one",
       "that refuses the 8052 ends a headless run; a window run goes on without it.",
       "A break ends a headless run early, snapshots still written; in a window it stops",
       "the run and shows the machine window. --serial-in and --serial-out are for headless",
       "runs. With --serial-out -, the simulator's own lines (snapshots, where it stopped)",
       "go to standard error."});
  // A value here means the run is over before it began, and the checks below are skipped.
  if (std::optional<int> exitCode = line.Read(argc, argv)) return exitCode;
  // Unequal means one was given without the other: a headless run needs an end, and a window run
  // takes none.
  if (options.headless != runForGiven) {
    return line.Refuse("--headless and --run-for SECONDS go together");
  }
  if (!options.headless && (!options.snapshot.empty() || !options.presses.empty())) {
    return line.Refuse("--snapshot and --press need --headless");
  }
  const MachineSettings& machine = options.machine;
  if (!options.headless && (!machine.serialIn.empty() || !machine.serialOut.empty())) {
    return line.Refuse("--serial-in and --serial-out need --headless");
  }
  // A press at or after the end would never happen, and no one would know.
  for (const KeyPress& press : options.presses) {
    // Any press left at this point belongs to a headless run, so runFor has been set. With
    // --run-for 2, a press at 2:3 is refused, while 1:3 passes although its UP lies after the end.
    if (press.down >= options.runFor) {
      return line.Refuse("--press " + press.key + ": DOWN " + Seconds(press.down) +
                         " is not before the end of the run, at " + Seconds(options.runFor));
    }
  }
  // An empty text means the trace options agree with each other.
  const std::string traceMistake = TraceOptionsMistake(options.trace);
  if (!traceMistake.empty()) return line.Refuse(traceMistake);
  return std::nullopt;
}
