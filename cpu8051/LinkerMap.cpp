#include "LinkerMap.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <utility>
#include <vector>

namespace {

std::vector<std::string> Words(const std::string& line) {
  std::istringstream stream(line);
  std::vector<std::string> words;
  for (std::string word; stream >> word;) words.push_back(word);
  return words;
}

// A value column: eight hexadecimal digits.
bool ParseValue(const std::string& word, unsigned long& value) {
  if (word.size() != 8) return false;
  for (char c : word) {
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  }
  value = std::stoul(word, nullptr, 16);
  return true;
}

bool HasAttribute(const std::string& attributes, const char* attribute) {
  std::istringstream list(attributes);
  for (std::string item; std::getline(list, item, ',');) {
    if (item == attribute) return true;
  }
  return false;
}

// An area's heading, "NAME  ADDR  SIZE =  N. bytes (ATTRIBUTES)"; the
// absolute area is written ".  .ABS.". Gives the attributes.
bool ParseAreaLine(const std::vector<std::string>& words, std::string& attributes) {
  if (words.size() < 7) return false;
  const std::string& last = words.back();
  if (words[words.size() - 2] != "bytes" || last.front() != '(' || last.back() != ')') return false;
  attributes = last.substr(1, last.size() - 2);
  return true;
}

struct MapSymbol {
  std::string name;
  unsigned long value = 0;
  std::string prefix;  // "C:" code, "D:" external data, or none
  bool hasModule = false;
};

// "[C:|D:] VALUE NAME [MODULE]", one symbol on its line.
bool ParseSymbolLine(const std::vector<std::string>& words, MapSymbol& symbol) {
  size_t at = 0;
  if (!words.empty() && (words[0] == "C:" || words[0] == "D:")) symbol.prefix = words[at++];
  const size_t rest = words.size() - at;
  if (rest < 2 || rest > 3 || !ParseValue(words[at], symbol.value)) return false;
  symbol.name = words[at + 1];
  symbol.hasModule = rest == 3;
  return true;
}

// The space a symbol lives in, from its prefix or else its area. Absolute
// symbols without a prefix are left out: they are the SFR and bit
// declarations of the headers, and variables placed with __at, whose space
// the map does not say. So are bits, and the linker's own s_AREA and
// l_AREA symbols.
bool SpaceOf(const MapSymbol& symbol, const std::string& attributes, SymbolSpace& space) {
  const bool linkerMade =
      !symbol.hasModule && (symbol.name.rfind("s_", 0) == 0 || symbol.name.rfind("l_", 0) == 0);
  if (linkerMade) return false;
  if (symbol.prefix == "C:" || (symbol.prefix.empty() && HasAttribute(attributes, "CODE"))) {
    space = SymbolSpace::kCode;
  } else if (symbol.prefix == "D:" || HasAttribute(attributes, "XDATA")) {
    space = SymbolSpace::kXdata;
  } else if (HasAttribute(attributes, "ABS") || HasAttribute(attributes, "BIT")) {
    return false;
  } else {
    space = SymbolSpace::kData;
  }
  const unsigned long limit = space == SymbolSpace::kData ? 0xFF : 0xFFFF;
  return symbol.value <= limit;
}

}  // namespace

bool ReadLinkerMap(std::istream& text, SymbolTable& symbols, std::string& message) {
  SymbolTable found;
  bool sawArea = false;
  std::string attributes;
  for (std::string line; std::getline(text, line);) {
    const std::vector<std::string> words = Words(line);
    MapSymbol symbol;
    SymbolSpace space;
    if (ParseAreaLine(words, attributes)) {
      sawArea = true;
    } else if (sawArea && ParseSymbolLine(words, symbol) && SpaceOf(symbol, attributes, space)) {
      found.Add(space, symbol.name, static_cast<uint16_t>(symbol.value));
    }
  }
  if (!sawArea) {
    message = "not a linker map";
    return false;
  }
  symbols = std::move(found);
  return true;
}

std::string MapPathFor(const std::string& programPath) {
  const size_t folder = programPath.find_last_of("/\\");
  const size_t dot = programPath.rfind('.');
  const bool hasExtension =
      dot != std::string::npos && (folder == std::string::npos || dot > folder);
  return (hasExtension ? programPath.substr(0, dot) : programPath) + ".map";
}

MapStatus LoadMapFor(const std::string& programPath, SymbolTable& symbols, std::string& message) {
  const std::string path = MapPathFor(programPath);
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) {
    if (errno == ENOENT) return MapStatus::kNone;
    message = path + ": " + std::strerror(errno);
    return MapStatus::kUnreadable;
  }
  std::string contents;
  char buffer[4096];
  for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, file)) > 0;) {
    contents.append(buffer, got);
  }
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  std::istringstream text(contents);
  std::string reason = "cannot be read";
  if (failed || !ReadLinkerMap(text, symbols, reason)) {
    message = path + ": " + reason;
    return MapStatus::kUnreadable;
  }
  return MapStatus::kLoaded;
}
