// The counting that every timer of the chip shares.
#pragma once

// Adds increments to a counter that wraps at modulus and starts again at
// reload. Returns the increment (from 1) that overflowed first, or 0.
inline unsigned Count(unsigned& value, unsigned modulus, unsigned reload, unsigned increments) {
  const unsigned toOverflow = modulus - value;
  if (increments < toOverflow) {
    value += increments;
    return 0;
  }
  value = reload + (increments - toOverflow) % (modulus - reload);
  return toOverflow;
}
