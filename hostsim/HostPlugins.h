// Loading plug-ins the way a simulator host does, and the plug-ins loaded.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>

#include "HostExport.h"

class AGSIHOST_API HostPlugins {
 public:
  HostPlugins(const HostPlugins&) = delete;
  HostPlugins& operator=(const HostPlugins&) = delete;

  // The processor that code 0 names to plug-ins loaded from now on, by its
  // number: 8051 (the default) or 8052.
  void SetProcessor(uint32_t number);
  // Loads a plug-in, checks it with code 0 and the processor and initialises
  // it with code 1. With a withheld service, the plug-in is offered a host
  // module that lacks that one export. On failure the plug-in is unloaded
  // again and LastError() says why.
  bool Load(const char* path, const char* withheldService = nullptr);
  const char* LastError() const;
  size_t Count() const;
  HMODULE Module(size_t index) const;
  const char* Name(size_t index) const;  // file name without folder
  // Calls the plug-in's entry directly with any code (for checking answers).
  int32_t CallEntry(size_t plugin, int32_t code, void* data);

 private:
  friend class HostSimulator;
  explicit HostPlugins(HostState& state) : state(state) {}
  HostState& state;
};
