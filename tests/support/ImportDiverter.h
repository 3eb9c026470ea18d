// Replaces one imported function of a loaded module, for the life of the
// object: a test sees the module's real calls (ShellExecuteA, MessageBoxA)
// without letting them open a browser or a modal box.
#pragma once

#include <windows.h>

class ImportDiverter {
 public:
  ImportDiverter(HMODULE module, const char* dll, const char* function, void* replacement);
  ~ImportDiverter();
  ImportDiverter(const ImportDiverter&) = delete;
  ImportDiverter& operator=(const ImportDiverter&) = delete;

  bool Active() const { return slot != nullptr; }

 private:
  void Write(void* value);

  void** slot = nullptr;
  void* original = nullptr;
};
