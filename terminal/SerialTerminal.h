// The far end of the serial line as a terminal: each byte the program sends
// goes to the screen as its TI rises, and the bytes typed wait here, in
// order, until the receiver takes them one after the other. However fast
// one types or pastes, nothing is lost: the next byte starts arriving only
// once the receiver is enabled and the program has taken the one before.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>

#include "SerialLink.h"
#include "TerminalScreen.h"

class SerialTerminal : public SerialLink {
 public:
  // inputArrived is called when typed bytes come while none were waiting:
  // the core asks for input again only once it is told of it.
  SerialTerminal(const TerminalScreen::LeadBytes& leads, std::function<void()> inputArrived);

  TerminalScreen& Screen() { return screen; }
  const TerminalScreen& Screen() const { return screen; }
  // Bytes in the ANSI code page, as the keyboard gives them.
  void Type(const std::string& bytes);
  size_t Waiting() const { return typed.size(); }
  // Counts the bytes the program has sent.
  uint64_t Received() const { return received; }

  void Transmitted(uint16_t frame) override;
  bool NextFrame(uint16_t& frame) override;

 private:
  TerminalScreen screen;
  std::deque<uint8_t> typed;
  std::function<void()> inputArrived;
  uint64_t received = 0;
};
