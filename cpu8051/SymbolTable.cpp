/*
 * Keeps two maps in step, name to address and address to names, both keyed by space as well.
 */
#include "SymbolTable.h"

void SymbolTable::Add(SymbolSpace space, const std::string& name, uint16_t address) {
  // A repeated name stops here, before the second map, so it is never listed twice or at another
  // address.
  if (!byName.emplace(std::make_pair(space, name), address).second) return;
  byAddress[{space, address}].push_back(name);
}

const std::vector<std::string>& SymbolTable::NamesAt(SymbolSpace space, uint16_t address) const {
  // Static, so that the reference returned for an unnamed address stays valid.
  static const std::vector<std::string> kNone;
  const auto found = byAddress.find({space, address});
  return found == byAddress.end() ? kNone : found->second;
}

const std::string* SymbolTable::NameAt(SymbolSpace space, uint16_t address) const {
  const std::vector<std::string>& names = NamesAt(space, address);
  return names.empty() ? nullptr : &names.front();
}

bool SymbolTable::Find(SymbolSpace space, const std::string& name, uint16_t& address) const {
  const auto found = byName.find({space, name});
  if (found == byName.end()) return false;
  address = found->second;
  return true;
}
