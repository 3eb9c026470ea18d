#include "SerialTerminal.h"

SerialTerminal::SerialTerminal(const TerminalScreen::LeadBytes& leads,
                               std::function<void()> inputArrived)
    : screen(leads), inputArrived(std::move(inputArrived)) {}

void SerialTerminal::Type(const std::string& bytes) {
  if (bytes.empty()) return;
  const bool wasIdle = typed.empty();
  typed.insert(typed.end(), bytes.begin(), bytes.end());
  if (wasIdle && inputArrived) inputArrived();
}

void SerialTerminal::Transmitted(uint16_t frame) {
  ++received;
  screen.Put(static_cast<uint8_t>(frame & 0xFF));
}

// A terminal sends 8 data bits and a stop bit, which mode 1 and the ninth
// bit of modes 2 and 3 take as a 1.
bool SerialTerminal::NextFrame(uint16_t& frame) {
  if (typed.empty()) return false;
  frame = static_cast<uint16_t>(typed.front() | kNinthBit);
  typed.pop_front();
  return true;
}
