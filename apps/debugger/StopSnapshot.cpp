/*
 * Copies the state and all 256 SFR bytes, so later running leaves them unchanged.
 */
#include "StopSnapshot.h"

#include <algorithm>

StopSnapshot::StopSnapshot() : kept(std::make_unique<MachineState>()) {}

void StopSnapshot::Take(const MachineState& state, const uint8_t* sfrs) {
  *kept = state;
  std::copy(sfrs, sfrs + sfr.size(), sfr.begin());
}
