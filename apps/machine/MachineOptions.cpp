/*
 * Builds the option rows, whose handlers write into the caller's MachineSettings as the command
 * line is read, so the settings must outlive the rows. A handler answers with an empty string when
 * it takes a value and with the complaint when it does not.
 */
#include "MachineOptions.h"

CommandLine::Option CpuOption(MachineSettings& settings) {
  return {"--cpu", "8051|8052", "8051 or 8052",
          "the chip: an 8051 (the default) or an 8052, with 256 bytes of internal RAM and timer 2",
          [&settings](const std::string& option, const std::string& value) {
            // Checked before anything is stored: a refused value such as 8031 leaves the chip as
            // it was.
            if (value != "8051" && value != "8052") {
              return option + " wants 8051 or 8052, got '" + value + "'";
            }
            settings.chip = value == "8052" ? kChip8052 : kChip8051;
            return std::string();
          }};
}

CommandLine::Option SerialInOption(MachineSettings& settings) {
  return {"--serial-in", "FILE", "a file name",
          "feeds the file's bytes to the serial receiver, each as the program can take it "
          "(- for standard input)",
          CommandLine::Text(settings.serialIn)};
}

CommandLine::Option SerialOutOption(MachineSettings& settings) {
  return {"--serial-out", "FILE", "a file name",
          "writes every byte the program sends on the serial port, raw (- for standard output)",
          CommandLine::Text(settings.serialOut)};
}

CommandLine::Option BreakOption(MachineSettings& settings) {
  return {"--break", "WHERE", "a place to stop",
          "ends the run before the instruction at code address WHERE, or after one that makes "
          "the access xdata|iram|sfr:ADDR:r|w|rw; may be given more than once",
          CommandLine::Texts(settings.breaks), CommandLine::kRepeats};
}

// Whatever is not kChip8052 gets 8051, the same default the settings start with.
uint32_t ProcessorNumber(Chip chip) { return chip == kChip8052 ? 8052 : 8051; }
