// The 8051 core wired to our host: it runs on the host's SFR space and
// clock, and the host's watch tables decide which SFR accesses reach the
// plug-ins' callbacks.
#pragma once

#include "Cpu8051.h"
#include "HostSimulator.h"

class HostCpu : private SfrObserver {
 public:
  explicit HostCpu(HostSimulator& simulator)
      : host(simulator),
        cpu(simulator.SfrSpace(), simulator.ClockCounter(),
            SfrWatches{simulator.ReadWatched(), simulator.WriteWatched(), this}) {}

  Cpu8051& Core() { return cpu; }

 private:
  void BeforeRead(uint8_t sfr) override { host.FireReadWatches(sfr); }
  void AfterWrite(uint8_t sfr) override { host.FireWriteWatches(sfr); }

  HostSimulator& host;
  Cpu8051 cpu;
};
