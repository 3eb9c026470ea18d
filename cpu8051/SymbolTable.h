// A program's symbols, as its linker map gives them: names of addresses in
// code memory, internal RAM and external RAM, looked up either way.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

enum class SymbolSpace : uint8_t {
  kCode,
  kData,   // internal RAM, direct addresses 0x00-0xFF
  kXdata,  // external RAM
};

class SymbolTable {
 public:
  // A name given again in the same space keeps its first address.
  void Add(SymbolSpace space, const std::string& name, uint16_t address);

  // The names at an address, in the order they were added.
  const std::vector<std::string>& NamesAt(SymbolSpace space, uint16_t address) const;
  // The first name at an address, or null.
  const std::string* NameAt(SymbolSpace space, uint16_t address) const;
  // False when the space has no such name.
  bool Find(SymbolSpace space, const std::string& name, uint16_t& address) const;

  bool Empty() const { return byName.empty(); }

 private:
  using Place = std::pair<SymbolSpace, uint16_t>;
  std::map<Place, std::vector<std::string>> byAddress;
  std::map<std::pair<SymbolSpace, std::string>, uint16_t> byName;
};
