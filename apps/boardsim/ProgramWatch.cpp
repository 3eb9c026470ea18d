/*
 * Compares hash, size and existence of the watched file with the stamp last accepted. Watch sets
 * that stamp; Changed must then be called repeatedly, as a new stamp is held as pending until a
 * second call finds it again.
 */
#include "ProgramWatch.h"

#include <fstream>

void ProgramWatch::Watch(const std::filesystem::path& watched) {
  file = watched;
  seen = Now();
  changing = false;
}

// FNV-1a over the file's bytes.
ProgramWatch::Stamp ProgramWatch::Now() const {
  std::ifstream in(file, std::ios::binary);
  if (!in) return {};
  Stamp stamp;
  stamp.exists = true;
  stamp.hash = 14695981039346656037ull;
  char buffer[4096];
  // The last, partly filled read fails but still delivers bytes, so gcount is asked too: 5000
  // bytes come as 4096 and 904.
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    for (std::streamsize i = 0; i < in.gcount(); ++i) {
      stamp.hash = (stamp.hash ^ static_cast<unsigned char>(buffer[i])) * 1099511628211ull;
    }
    stamp.size += static_cast<std::uintmax_t>(in.gcount());
  }
  return stamp;
}

bool ProgramWatch::Changed() {
  if (file.empty()) return false;
  const Stamp now = Now();
  if (!now.exists || now == seen) {
    changing = false;
    return false;
  }
  if (!changing || !(now == pending)) {
    changing = true;
    pending = now;
    return false;
  }
  seen = now;
  changing = false;
  return true;
}
