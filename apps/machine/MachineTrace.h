// A run's trace for a waveform viewer, in a Value Change Dump whose time
// unit is one machine cycle: each port P0..P3 as an 8-bit vector holding
// what a read of it returns, the boards' writes included; and the serial
// line as two 8-bit vectors, SerialOut and SerialIn, each holding the byte
// of the frame on its way and no value (z) between frames.
#pragma once

#include <array>
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>

#include "SfrBus.h"
#include "SerialTap.h"
#include "SfrMap.h"
#include "TraceOptions.h"
#include "VcdWriter.h"

class MachineTrace : public SerialTap {
 public:
  // program names the messages: "<program>: <cause>".
  explicit MachineTrace(const char* program) : program(program) {}

  // Creates the file and records the ports as they are on the bus at its
  // clock. On failure, message says why.
  bool Open(const TraceSettings& settings, const SfrBus& bus, std::string& message);
  bool Recording() const { return writer && !writer->LimitReached(); }

  // Records the ports that changed since the last look, at `cycle`. Runs
  // after every instruction while tracing, so the look is inline.
  void LookAtPorts(uint64_t cycle) {
    for (size_t i = 0; i < kPorts.size(); ++i) {
      if (bus->sfr[kPorts[i]] != ports[i]) PortChanged(i, cycle);
    }
  }

  // Ends the dump at the bus's clock, with a last look at the ports. False,
  // with the message, when the file could not be written whole.
  bool Finish(std::string& message);

 private:
  static constexpr std::array<uint8_t, 4> kPorts = {sfr::P0, sfr::P1, sfr::P2, sfr::P3};
  // The vectors after the ports', by line.
  static constexpr size_t kSerialVectors = kPorts.size();

  void PortChanged(size_t index, uint64_t cycle);
  void FrameBegins(Line line, uint8_t byte, uint64_t cycle) override;
  void FrameEnds(Line line, uint64_t cycle) override;
  void Record(bool written, uint64_t cycle);

  const char* program;
  std::string path;
  uint64_t limitMb = 0;
  const SfrBus* bus = nullptr;
  std::ofstream file;
  std::unique_ptr<VcdWriter> writer;
  std::array<uint8_t, 4> ports{};
  std::array<bool, 2> frameOnLine{};
};
