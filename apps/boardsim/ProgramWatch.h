// Notices that the program's file changed on disk, as when a student
// compiles again, so that the window can load it anew. A change counts once
// the file has stayed the same over two checks: a compiler still writing it
// is waited for. A missing file is no change (a build may remove it first).
// The file's bytes are compared, not its time: file systems keep times
// coarsely, and a program file is small.
#pragma once

#include <cstdint>
#include <filesystem>

class ProgramWatch {
 public:
  // From now on, changes to this file; its present state counts as seen.
  void Watch(const std::filesystem::path& file);
  // True once for each settled change since the last call that saw one.
  bool Changed();

 private:
  struct Stamp {
    std::uint64_t hash = 0;
    std::uintmax_t size = 0;
    bool exists = false;
    bool operator==(const Stamp& other) const {
      return hash == other.hash && size == other.size && exists == other.exists;
    }
  };
  Stamp Now() const;

  std::filesystem::path file;
  Stamp seen;
  Stamp pending;
  bool changing = false;
};
