/*
 * Turns text into an address by its first character: a letter, _, . or $ sends it to the symbol
 * table, anything else is read as a number. A number must pass the digit check, then the leading
 * zero check, then the limit of its space, and the first failure sets the message.
 */
#include "AddressParser.h"

#include <cctype>

namespace {

bool IsNameStart(char c) {
  return std::isalpha(static_cast<unsigned char>(c)) || c == '_' || c == '.' || c == '$';
}

int DigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  // 16 is no digit in either base, so the caller's digit >= base test refuses it.
  return 16;
}

// False on anything but digits of the base; stops counting past the limit.
bool ReadDigits(const std::string& digits, int base, unsigned long limit, unsigned long& value) {
  value = 0;
  for (char c : digits) {
    const int digit = DigitValue(c);
    if (digit >= base) return false;
    // Holding the value once it passes the limit keeps a long number from wrapping back into
    // range: with limit 0xFFFF, 700000 stays at 70000 and is still refused.
    if (value <= limit) value = value * base + digit;
  }
  return !digits.empty();
}

}  // namespace

bool ParseAddress(const std::string& text, const SymbolTable& symbols, SymbolSpace space,
                  uint16_t& address, std::string& error) {
  if (!text.empty() && IsNameStart(text[0])) {
    if (symbols.Find(space, text, address)) return true;
    error = symbols.Empty() ? text + ": no symbols (no .map file beside the program)"
                            : "unknown symbol " + text;
    return false;
  }
  const bool hex = text.size() > 1 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
  const unsigned long limit = space == SymbolSpace::kData ? 0xFF : 0xFFFF;
  unsigned long value;
  if (!ReadDigits(hex ? text.substr(2) : text, hex ? 16 : 10, limit, value)) {
    error = "not an address: " + text + " (hexadecimal with 0x, decimal, or a symbol)";
    return false;
  }
  // A lone 0 passes, but 0030 stops here; 0A has already failed as decimal digits.
  if (!hex && text.size() > 1 && text[0] == '0') {
    error = text + ": write hexadecimal with 0x (0x" + text + "), decimal without leading zeros";
    return false;
  }
  if (value > limit) {
    error = text + ": beyond the last address, " + (limit == 0xFF ? "0xFF" : "0xFFFF");
    return false;
  }
  address = static_cast<uint16_t>(value);
  return true;
}
